// Pieces the two R/L/C locus screens share: the three phasor diagrams below, at and above
// resonance, and the list of the current values beside the plane.
#pragma once

#include <string>
#include <string_view>

#include "program/program.h"

namespace ok {

// The three diagrams with their origins at (480, originY), (530, originY) and (580, originY):
// the real part to the right (resistanceColor), the capacitive part up (triangleColor), the
// inductive part down (curveColor; drawn once more from the capacitive part's tip) and their sum
// (resultColor; none at resonance, where it equals the real part). The parallel screen shows
// admittances (G, Bc, BL, Y), the series screen the impedances (R, XL, Xc, Z) 30 pixels lower.
void DrawResonancePhasorDiagrams(Program& p, int originY);

// What both screens work out and list: the resonance, its quality and bandwidth, the half-power
// frequencies and the impedance there, each with its text.
struct ResonanceValues {
    float fres = 0, Q = 0, b = 0, fgu = 0, fgo = 0, Zg = 0;
    std::string fresText, QText, bText, fguText, fgoText, ZgText;
};

// The texts of the six values: the frequencies as FrequencyText, Q with "###.#", Zg in kΩ with
// "###.##kΩ".
void SetResonanceTexts(ResonanceValues& v);

// "aktuelle Werte:" at (460, top) and the values at x = 540: fres, Q, b, then fgu with its
// impedance and phase phiU, then fgo with its impedance and phase phiO; font 32, frameColor.
void DrawResonanceValueList(Program& p, float top, const ResonanceValues& v, std::string_view phiU,
                            std::string_view phiO);

}  // namespace ok
