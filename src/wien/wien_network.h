// The Wien network's electrical values: R1 and C1 in series, then R2 parallel to C2, fed with
// U1; U2 is taken across the parallel branch. Every screen of the circuit computes with these,
// in 32-bit float in the order written.
#pragma once

#include <string>

#include "program/program.h"

namespace ok {

// fo = 1 / (2·π·√(C1·R1·R2·C2)), the frequency at which U2 is largest.
float WienFo(float R1, float C1, float R2, float C2);

// U2 at the frequency f and its phase against U1.
struct WienResponse {
    float U2 = 0;   // volts peak-to-peak, as U1
    float psi = 0;  // radians; positive below fo (U2 leads), negative above
};
WienResponse WienAt(const WienValues& w, float U1, float f);

// Tells the sweep observer that a screen with a sweep of U2 starts, and U2 at any frequency as a
// student computes it from the entered values: U2 = U1 · Z2 / (Z1 + Z2) with Z1 = R1 + 1/(jωC1) and
// Z2 = R2 parallel to 1/(jωC2), complex and in double precision. `quantity` names the screen's
// curve: the locus of U2 or its pass band.
void ReportWienSweep(Program& p, SweptQuantity quantity);

// U2o as the screens show it: "#.##Vss" below 10 V, "##.#Vss" from there on.
std::string U2oText(float U2o);

}  // namespace ok
