#include "shell/main_menu.h"

#include <string_view>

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

// The choices of the menu: entry text at x 38, its key legend at x 200 (y is the top of both).
struct MenuLine {
    float y;
    std::string_view entry;
    std::string_view legend;
};

constexpr MenuLine kMenuLines[] = {
    {23, "Was sind Ortskurven ?", "= w"},
    {37, "alle Schaltungen", "= a"},
    {51, "R/C   parallel", "= 1"},
    {65, "R/L   parallel", "= 2"},
    {79, "R/C   in Reihe", "= 3"},
    {93, "R/L   in Reihe", "= 4"},
    {107, "R/L/C parallel", "= 5"},
    {121, "R/L/C in Reihe", "= 6"},
    {135, "Wienglied", "= 7"},
    {149, "", "= 8"},
    {190, "Farbauswahl          ", "= f"},
    {204, "Hinweise zum Programm", "= F1"},
    {218, "Hinweise zum Drucken ", "= F2"},
    {232, "Programmende         ", "="},  // followed by the Enter symbol
};

// The value panel the entries fill in, as text cells.
struct PanelLine {
    int row, column;
    std::string_view text;
};

constexpr PanelLine kValuePanel[] = {
    {4, 44, "R  =         Ω  (100Ω ... 10MΩ)"},
    {6, 44, "L  =         H  (0.1mH ... 1H)"},
    {8, 44, "C  =         F  (100p ... 1µF)"},
};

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

struct SchemeKey {
    std::string_view key;
    SchemeId scheme;
};

constexpr SchemeKey kSchemeKeys[] = {
    {"\r", SchemeId::FullColour},  {"c", SchemeId::ColourOnWhite}, {"f", SchemeId::ColourOnBlack},
    {"s", SchemeId::BlackOnWhite}, {"w", SchemeId::WhiteOnBlack},
};

// Keys that may show a menu choice while the menu waits, and those that must be ordinary keys.
constexpr int kTrapsOn[] = {trap::F1, trap::F2};
constexpr int kTrapsOff[] = {5,        6,          7,           8,          9,        10,
                             trap::Up, trap::Left, trap::Right, trap::Down, trap::F12};

void DrawMenu(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    for (int key : kTrapsOn) m.SetKeyTrap(key, true);
    for (int key : kTrapsOff) m.SetKeyTrap(key, false);

    m.ClearScreen();
    m.SetColors(c.frameColor, c.backgroundColor);
    p.sweepDelay = 0;

    m.FillBox(0, 0, 639, 16, c.titleBarColor);
    m.FillBox(0, 463, 639, 479, c.bottomBarColor);
    Text(p, 70, 0, c.titleTextColor, 34, 1,
         ">>>>>                  Ortskurven                   <<<<< ");

    DrawBrandLine(p);
    DrawVersionTag(p);

    m.DrawBox(0, 0, 639, 479, c.frameColor);
    m.DrawBox(0, 16, 639, 16, c.frameColor);
    m.DrawLine(0, 341, 639, 341, c.frameColor);
    m.DrawLine(0, 463, 639, 463, c.frameColor);

    for (const MenuLine& line : kMenuLines) {
        if (!line.entry.empty()) Text(p, 38, line.y, c.frameColor, 31, 1, line.entry);
        Text(p, 200, line.y, c.frameColor, 31, 1, line.legend);
    }
    DrawEnterSymbol(p, 213, 232, c.frameColor, 1);

    Text(p, 385, 23, c.frameColor, 31, 1, "Wert  Dimension: M - k - m - u - n - p");
    for (const PanelLine& line : kValuePanel) m.PrintAt(line.row, line.column, line.text);

    m.SetColors(c.promptColor);
    m.SetKeyHandler(trap::F1, [&p] { ShowProgramNotes(p); });
    m.SetKeyHandler(trap::F2, [&p] { ShowPrintingHints(p); });
    Text(p, 245, 84, c.promptColor, 31, 1, "Auswahl");
}

// The blinking wait for the menu key; F1 and F2 open their pages inside it. The key stays
// visible next to "Auswahl".
KeyString WaitForMenuKey(Program& p) {
    const KeyString key = BlinkPrompt(p, 265, 98, p.colours.promptColor);
    Text(p, 265, 98, p.colours.promptColor, 31, 0, KeyEchoText(key));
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

    const KeyString key = BlinkPrompt(p, 560, 390, p.colours.currentColor, p.colours.resultColor);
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
            DrawMenu(p);
            Dispatch(p, WaitForMenuKey(p));
        } catch (const BackToMenu&) {
        }
    }
}

}  // namespace ok
