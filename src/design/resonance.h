// The resonance screens of the R/L/C circuits.
#pragma once

#include <string>

#include "program/confirmation.h"
#include "program/program.h"

namespace ok {

void ShowResonanceParallel(Program& p);
void ShowResonanceSeries(Program& p);
// The same screens with `note` drawn after the formulas.
void ShowResonanceParallelWithNote(Program& p, const DesignNote& note);
void ShowResonanceSeriesWithNote(Program& p, const DesignNote& note);

// The characteristic values of the circuit taken as a resonant circuit (32-bit float, in the
// order of the formulas): fres = 1 / (2·π·√(C·L)); Q = √(C/L)·R in parallel, √(L/C)·(1/R) in
// series; b = fres / Q.
struct Resonance {
    float fres, Q, b;
};
Resonance ResonanceParallel(float R, float L, float C);
Resonance ResonanceSeries(float R, float L, float C);

// Which warnings the values call for.
struct ResonanceWarnings {
    bool qAtMostOne;  // Q ≤ 1
    bool qAbove70;    // Q > 70
    bool wideBand;    // b / 2 ≥ fres
};
ResonanceWarnings WarningsFor(const Resonance& r);

}  // namespace ok
