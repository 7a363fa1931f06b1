// Pieces the two R/L/C locus screens share: the three phasor diagrams below, at and above
// resonance, and the list of the current values beside the plane.
#pragma once

#include <string>
#include <string_view>

#include "shell/program.h"

namespace ok {

// The three diagrams with their origins at (480, originY), (530, originY) and (580, originY):
// the real part to the right (resistanceColor), the capacitive part up (triangleColor), the
// inductive part down (curveColor; drawn once more from the capacitive part's tip) and their sum
// (resultColor; none at resonance, where it equals the real part). The parallel screen shows
// admittances (G, Bc, BL, Y), the series screen the impedances (R, XL, Xc, Z) 30 pixels lower.
void DrawResonancePhasorDiagrams(Program& p, int originY);

struct ResonanceValueTexts {
    std::string fres, Q, b, fgu, fgo, Zg;
};

// "aktuelle Werte:" at (460, top) and the values at x = 540: fres, Q, b, then fgu with its
// impedance and phase phiU, then fgo with its impedance and phase phiO; font 32, frameColor.
void DrawResonanceValueList(Program& p, float top, const ResonanceValueTexts& t,
                            std::string_view phiU, std::string_view phiO);

}  // namespace ok
