#include "shell/main_menu.h"

#include <iterator>
#include <string_view>

#include "entry/value_input.h"
#include "platform/table_check.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "shell/circuit_sequences.h"
#include "shell/exit.h"
#include "shell/explanations.h"
#include "shell/info_pages.h"
#include "shell/overview.h"
#include "shell/startup.h"

namespace ok {

namespace {

// The choices of the menu, each entry text at x 38 followed by its key legend at x 200.
// clang-format off
constexpr TextLine kMenuLines[] = {
    {38, 23, "Was sind Ortskurven ?"}, {200, 23, "= w"},
    {38, 37, "alle Schaltungen"}, {200, 37, "= a"},
    {38, 51, "R/C   parallel"}, {200, 51, "= 1"},
    {38, 65, "R/L   parallel"}, {200, 65, "= 2"},
    {38, 79, "R/C   in Reihe"}, {200, 79, "= 3"},
    {38, 93, "R/L   in Reihe"}, {200, 93, "= 4"},
    {38, 107, "R/L/C parallel"}, {200, 107, "= 5"},
    {38, 121, "R/L/C in Reihe"}, {200, 121, "= 6"},
    {38, 135, "Wienglied"}, {200, 135, "= 7"},
    {200, 149, "= 8"},
    {38, 190, "Farbauswahl          "}, {200, 190, "= f"},
    {38, 204, "Hinweise zum Programm"}, {200, 204, "= F1"},
    {38, 218, "Hinweise zum Drucken "}, {200, 218, "= F2"},
    {38, 232, "Programmende         "}, {200, 232, "="},  // followed by the Enter symbol
};
// clang-format on

// The menu's choices for the pointer: each line from its entry to its key legend (the line of
// "= 8", without an entry, offers nothing).
constexpr PointerRegion kMenuRegions[] = {
    {30, 22, 240, 35, "w"},
    {30, 36, 240, 49, "a"},
    {30, 50, 240, 63, "1"},
    {30, 64, 240, 77, "2"},
    {30, 78, 240, 91, "3"},
    {30, 92, 240, 105, "4"},
    {30, 106, 240, 119, "5"},
    {30, 120, 240, 133, "6"},
    {30, 134, 240, 147, "7"},
    {30, 189, 240, 202, "f"},
    {30, 203, 240, 216, kScanKeyView<scan::F1>},
    {30, 217, 240, 230, kScanKeyView<scan::F1 + 1>},
    {30, 231, 240, 244, "\r"},
};
OK_TABLE_CHECK(OffersEveryCircuit(kMenuRegions), "a circuit without its menu line");

// The colour selection's lines, drawn in frameColor.

constexpr TextLine kColourChoices[] = {
    {30, 360, "* Farbdarstellung in vollen Farben"},
    {30, 375, "* farbig - Hintergrund weiß"},
    {30, 390, "* farbig - Hintergrund schwarz"},
    {30, 405, "* schwarz - weiß => schwarz auf Hintergrund weiß"},
    {30, 420, "* weiß - schwarz => weiß auf Hintergrund schwarz"},
    {470, 360, "=  RETURN = "},  // followed by the Enter symbol
    {470, 375, "=  c "},
    {470, 390, "=  f "},
    {470, 405, "=  s "},
    {470, 420, "=  w "},
};

// Each line of the colour selection, from its text to its key legend.
constexpr PointerRegion kColourRegions[] = {
    {25, 358, 600, 372, "\r"}, {25, 373, 600, 387, "c"}, {25, 388, 600, 402, "f"},
    {25, 403, 600, 417, "s"},  {25, 418, 600, 432, "w"},
};

struct SchemeKey {
    std::string_view key;
    SchemeId scheme;
};

constexpr SchemeKey kSchemeKeys[] = {
    {"\r", SchemeId::FullColour},  {"c", SchemeId::ColourOnWhite}, {"f", SchemeId::ColourOnBlack},
    {"s", SchemeId::BlackOnWhite}, {"w", SchemeId::WhiteOnBlack},
};

// What a reader hears first of the menu and of its colour selection.
constexpr std::string_view kMenuSummary =
    "Hauptmenü. Ziffer 1 bis 7 wählt eine Schaltung, a zeigt alle Schaltungen, w erklärt "
    "Ortskurven, f wählt die Farben, F1 und F2 geben Hinweise, Enter beendet das Programm.";
constexpr std::string_view kColourSummary =
    "Farbauswahl. Enter: volle Farben, c: farbig auf Weiß, f: farbig auf Schwarz, s: Schwarz "
    "auf Weiß, w: Weiß auf Schwarz.";

// Keys that may show a menu choice while the menu waits, and those that must be ordinary keys.
constexpr int kTrapsOn[] = {trap::F1, trap::F2};
constexpr int kTrapsOff[] = {5,        6,          7,           8,          9,        10,
                             trap::Up, trap::Left, trap::Right, trap::Down, trap::F12};

}  // namespace

void DrawMenuFrame(Program& p, std::string_view title, bool brandLine) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    m.ClearScreen();
    m.SetColors(c.frameColor, c.backgroundColor);
    p.sweepDelaySeconds = 0;
    ReportNoSweepScreen(p);

    m.FillBox(0, 0, 639, 16, c.titleBarColor);
    m.FillBox(0, 463, 639, 479, c.bottomBarColor);
    Text(p, 70, 0, c.titleTextColor, font::kMenuTitle, 1, title);

    if (brandLine) DrawBrandLine(p);
    DrawVersionTag(p);

    m.DrawBox(0, 0, 639, 479, c.frameColor);
    m.DrawBox(0, 16, 639, 16, c.frameColor);
    m.DrawLine(0, 341, 639, 341, c.frameColor);
    m.DrawLine(0, 463, 639, 463, c.frameColor);
}

void DrawMainMenu(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    for (int key : kTrapsOn) m.SetKeyTrap(key, true);
    for (int key : kTrapsOff) m.SetKeyTrap(key, false);

    DrawMenuFrame(p, ">>>>>                  Ortskurven                   <<<<< ", true);
    DrawTextLines(p, kMenuLines, {31, 1, role::kFrame});
    DrawEnterSymbol(p, 213, 232, c.frameColor, 1);

    DrawValuePanel(p);

    m.SetColors(c.promptColor);
    m.SetKeyHandler(trap::F1, [&p] { ShowProgramNotes(p); });
    m.SetKeyHandler(trap::F2, [&p] { ShowPrintingHints(p); });
    Text(p, 245, 84, c.promptColor, font::kScreen, 1, "Auswahl");
}

std::span<const PointerRegion> CircuitLineRegions() {
    return std::span(kMenuRegions).subspan(2, 6);
}

namespace {

// The blinking wait for the menu key; F1 and F2 open their pages inside it. The key stays
// visible next to "Auswahl".
KeyString WaitForMenuKey(Program& p) {
    const PointerOffer offer(p, kMenuRegions);
    Summarize(p, kMenuSummary);
    p.m.Hint(InLanguage(p, "Strg+E: Extras"));
    KeyString key = BlinkPrompt(p, 265, 98, p.colours.promptColor);
    p.m.Hint("");
    EndSummary(p);
    Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0, KeyEchoText(key));
    for (int trapKey : kTrapsOn) p.m.SetKeyTrap(trapKey, false);
    return key;
}

// Picks one of the five colour schemes; an unknown key keeps the current one. The menu is
// drawn again afterwards, in the chosen colours.
void ChooseColours(Program& p) {
    Machine& m = p.m;
    Erase(p, kLowerPanelText);
    DrawTextLines(p, kColourChoices, {31, 1, role::kFrame});
    DrawEnterSymbol(p, 558, 360, p.colours.frameColor, 1);
    m.DrawLine(0, 463, 639, 463, p.colours.frameColor);

    const PointerOffer offer(p, kColourRegions);
    Summarize(p, kColourSummary);
    const KeyString key = BlinkPrompt(p, 560, 390, p.colours.currentColor, p.colours.resultColor);
    EndSummary(p);
    m.PrintAt(27, 73, KeyEchoText(key));  // in the foreground the menu left
    for (const SchemeKey& choice : kSchemeKeys)
        if (key == choice.key) ApplyColorScheme(p, choice.scheme);
    Erase(p, kLowerPanelText);
}

// Any key without a choice of its own picks a circuit by its digit; the others (0, 8, 9,
// letters, function keys) lead to the colour selection.
void RunCircuitOrChooseColours(Program& p, const KeyString& key) {
    p.circuit = CircuitForKey(key);
    p.m.SetColors(p.colours.frameColor);
    Erase(p, kLowerPanelText);
    if (IsCircuit(p.circuit))
        RunCircuitSequence(p, p.circuit);
    else
        ChooseColours(p);
}

struct MenuChoice {
    std::string_view key;
    void (*run)(Program&);
};

constexpr MenuChoice kMenuChoices[] = {
    {"\r", ConfirmExit}, {"w", ShowExplanations}, {"W", ShowExplanations},
    {"a", ShowOverview}, {"f", ChooseColours},
};

void Dispatch(Program& p, const KeyString& key) {
    for (const MenuChoice& choice : kMenuChoices) {
        if (key == choice.key) {
            choice.run(p);
            return;
        }
    }
    RunCircuitOrChooseColours(p, key);
}

}  // namespace

void MainMenu(Program& p) {
    // Every path ends here and starts again from a freshly drawn menu.
    for (;;) {
        try {
            DrawMainMenu(p);
            Dispatch(p, WaitForMenuKey(p));
        } catch (const BackToMenu&) {
        }
    }
}

}  // namespace ok
