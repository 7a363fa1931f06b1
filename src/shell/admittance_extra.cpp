/*
 * Lets the user pick one of six circuits on a reworked main menu picture, then runs that circuit's
 * usual sequence with an admittance screen as its last step. Each pass of the loop redraws the
 * picture and waits for a key or a click, which arrives as the same kind of key string. Esc
 * returns at once, and a finished sequence returns too.
 */
#include "shell/admittance_extra.h"

#include <vector>

#include "locus/locus_descriptor.h"
#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "shell/circuit_sequences.h"
#include "shell/main_menu.h"

namespace ok {

namespace {

using Screen = void (*)(Program&);

struct AdmittanceChoice {
    CircuitKind circuit;
    // Must not be null: RunSteps would then keep the sequence's own impedance screen.
    Screen locus;
};

// The Wien network has no row, as kSequences holds no steps for it either.
constexpr AdmittanceChoice kChoices[] = {
    {CircuitKind::RcParallel, ShowAdmittanceLocus<CircuitKind::RcParallel>},
    {CircuitKind::RlParallel, ShowAdmittanceLocus<CircuitKind::RlParallel>},
    {CircuitKind::RcSeries, ShowAdmittanceLocus<CircuitKind::RcSeries>},
    {CircuitKind::RlSeries, ShowAdmittanceLocus<CircuitKind::RlSeries>},
    {CircuitKind::RlcParallel, ShowAdmittanceLocus<CircuitKind::RlcParallel>},
    {CircuitKind::RlcSeries, ShowAdmittanceLocus<CircuitKind::RlcSeries>},
};

// The menu's picture with only the six circuits on it: its other lines erased, the title and
// the legend of this choice.
void DrawChoice(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    DrawMainMenu(p);
    m.SetKeyTrap(trap::F1, false);
    m.SetKeyTrap(trap::F2, false);
    m.FillBox(1, 1, 638, 15, c.titleBarColor);
    Text(p, 70, 0, c.titleTextColor, font::kMenuTitle, 1,
         ">>>>>          Admittanz-Ortskurve Y = 1/Z          <<<<< ");
    // Clears y 20 to 49 before the two lines at y 23 and 37 are written there.
    m.FillBox(30, 20, 240, 49, c.backgroundColor);
    m.FillBox(30, 134, 240, 160, c.backgroundColor);
    Erase(p, kLowerPanelText);
    Text(p, 38, 23, c.frameColor, font::kScreen, 1, "Schaltung wählen:");
    Text(p, 38, 37, c.frameColor, font::kScreen, 1, "Esc = zurück");
}

}  // namespace

void RunAdmittanceExtra(Program& p) {
    std::vector<PointerRegion> regions(CircuitLineRegions().begin(), CircuitLineRegions().end());
    // A click on the "Esc = zurück" line gives the Esc key.
    regions.push_back({30, 36, 240, 49, "\x1b"});
    for (;;) {
        DrawChoice(p);
        KeyString key;
        {
            const PointerOffer offer(p, regions);
            key = BlinkPrompt(p, 265, 98, p.colours.promptColor);
        }
        if (key == "\x1b") return;
        const CircuitKind circuit = CircuitForKey(key);
        // A circuit without a row, such as Wien, falls through, and the choice is drawn and asked
        // again.
        for (const AdmittanceChoice& choice : kChoices) {
            if (choice.circuit != circuit) continue;
            Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0, KeyEchoText(key));
            p.circuit = circuit;
            p.m.SetColors(p.colours.frameColor);
            RunCircuitSequence(p, circuit, choice.locus);
            return;
        }
    }
}

}  // namespace ok
