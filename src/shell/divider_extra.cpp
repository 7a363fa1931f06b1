/*
 * Lets the user pick one of four voltage dividers and runs its sequence on the shared Program. The
 * key becomes a DividerKind, which decides the second component asked for, the cutoff screen, the
 * Bode diagram and the locus. The entries come first because the later screens work on the values
 * they store. Leaving at the choice throws BackToMenu, so the sequence never starts without a
 * divider.
 */
#include "shell/divider_extra.h"

#include <optional>
#include <string_view>

#include "design/cutoff.h"
#include "design/hints.h"
#include "entry/value_input.h"
#include "locus/divider.h"
#include "locus/locus_descriptor.h"
#include "locus/sweep_speed.h"
#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "shell/main_menu.h"
#include "wien/wien_sequence.h"

namespace ok {

namespace {

// The choices, each entry text at x 38 followed by its key legend at x 200, as the main menu
// writes its circuits.
// clang-format off
constexpr TextLine kChoiceLines[] = {
    {38, 23, "R/C   Tiefpass"}, {200, 23, "= 1"},
    {38, 37, "R/C   Hochpass"}, {200, 37, "= 2"},
    {38, 51, "R/L   Tiefpass"}, {200, 51, "= 3"},
    {38, 65, "R/L   Hochpass"}, {200, 65, "= 4"},
    {38, 93, "zurück"},         {200, 93, "= Esc"},
};
// clang-format on

constexpr PointerRegion kChoiceRegions[] = {
    {30, 22, 240, 35, "1"}, {30, 36, 240, 49, "2"},     {30, 50, 240, 63, "3"},
    {30, 64, 240, 77, "4"}, {30, 92, 240, 105, "\x1b"}, {1, 464, 220, 478, "\x1b"},
};

constexpr TextLine kAbout[] = {
    {30, 360, "U2 wird am zweiten Bauteil abgegriffen: am C oder L beim Tiefpass, am R beim"},
    {30, 374, "Hochpass. Gezeigt werden das Bode-Diagramm von U2/U1 und die Ortskurve von"},
    {30, 388, "U2/U1, ein Halbkreis mit dem Durchmesser 1. Bei der Grenzfrequenz fg ist"},
    {30, 402, "|U2/U1| = 1/√2 (-3dB) und die Phase -45° (Tiefpass) oder +45° (Hochpass)."},
};

void DrawChoice(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    DrawMenuFrame(p, ">>>>>                Spannungsteiler                <<<<< ");
    DrawTextLines(p, kChoiceLines, {31, 1, role::kFrame});
    DrawValuePanel(p);
    DrawTextLines(p, kAbout, {32, 0, role::kFrame});
    Text(p, 5, 466, c.frameColor, font::kScreen, 1, "Esc = zurück zu den Extras");
    m.SetColors(c.promptColor);
    Text(p, 245, 84, c.promptColor, font::kScreen, 1, "Auswahl");
}

// The divider of a key, none for another key.
std::optional<DividerKind> DividerOfKey(std::string_view key) {
    // The digit's distance from 1 is taken as the enumerator's number, so key 3 becomes kind 2,
    // and DividerKind has to keep the order of the menu lines. The length test comes first so that
    // an empty key is not indexed.
    if (key.size() != 1 || key[0] < '1' || key[0] > '4') return std::nullopt;
    return static_cast<DividerKind>(key[0] - '1');
}

DividerKind ChooseDivider(Program& p) {
    for (;;) {
        std::string key;
        {
            const PointerOffer offer(p, kChoiceRegions);
            key = BlinkPrompt(p, 265, 98, p.colours.promptColor);
        }
        // RETURN leaves like Esc, as no divider is preselected for it to accept.
        if (key == "\x1b" || key == "\r") throw BackToMenu{};
        if (const std::optional<DividerKind> kind = DividerOfKey(key)) {
            Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0, KeyEchoText(key));
            return *kind;
        }
    }
}

bool HasCapacitor(DividerKind kind) {
    return kind == DividerKind::RcLowPass || kind == DividerKind::RcHighPass;
}

void RunDivider(Program& p, DividerKind kind) {
    const ColorScheme& c = p.colours;
    // One flag picks the C or the L variant at each later step, which keeps hint, entry, label and
    // cutoff screen matched.
    const bool rc = HasCapacitor(kind);
    p.m.SetKeyTrap(trap::F11, true);
    p.m.SetKeyTrap(trap::F12, true);
    // Set before the schematic is drawn, since the call passes no position.
    p.schematicOrigin = {30, 215};
    DrawDividerSchematic(p, kind);
    // The entries, hints and cutoff screen of the R/C and R/L circuits, as they are.
    EnterResistance(p);
    if (rc)
        ShowCHintCutoff(p);
    else
        ShowLHintCutoff(p);
    // Printed after the entry, so that the text is that of the value just typed.
    Text(p, 160, 210, c.frameColor, font::kSmall, 0, "R = " + p.values.RText);
    if (rc)
        EnterCapacitance(p);
    else
        EnterInductance(p);
    Text(p, 160, 222, c.frameColor, font::kSmall, 0,
         rc ? "C = " + p.values.CText : "L = " + p.values.LText);
    // The magnitude is the same for both passes, 20 * log10(0.707) being about -3 dB; the sign of
    // the phase depends on the kind.
    Text(p, 160, 297, c.frameColor, font::kSmall, 0,
         IsLowPass(kind) ? "Bei fg ist |U2/U1| = 1/√2 = 0.707 (-3dB), phi = -45°."
                         : "Bei fg ist |U2/U1| = 1/√2 = 0.707 (-3dB), phi = +45°.");
    if (rc)
        ShowCutoffRC(p);
    else
        ShowCutoffRL(p);
    // Asked once, ahead of both plots.
    ChooseSweepSpeed(p);
    ShowLocus(p, DividerBode(kind));
    AskForLocus(p);
    ShowLocus(p, DividerLocus(kind));
    CloseSequence(p);
}

}  // namespace

void RunDividerExtra(Program& p) {
    DrawChoice(p);
    RunDivider(p, ChooseDivider(p));
}

}  // namespace ok
