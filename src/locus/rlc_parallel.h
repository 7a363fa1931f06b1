// R/L/C parallel: the values, point formula and markers of its locus screen. The impedance runs on
// a circle of diameter R through the origin and R: above the axis (inductive) below resonance,
// below it (capacitive) above resonance.
#pragma once

#include <string>

#include "locus/plot_frame.h"
#include "locus/rlc_locus.h"
#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// What the screen works out from R, L and C, with the texts it shows.
struct RlcParallelValues : ResonanceValues {
    float G = 0;
    float fstart = 0, fend = 0;  // fres ∓ 6 b, the start raised to 10 Hz
    std::string fstartText, fendText;
};
RlcParallelValues ComputeRlcParallelValues(const Program& p);

// The sweep's one band: ⌊fstart⌋ ... ⌊fend⌋ with the step that fits fres and Q.
SweepBand RlcParallelBand(const RlcParallelValues& v);

// The screen point of the impedance at f, on the given side of the axis.
Point RlcParallelPointOn(const Program& p, float f, Reactance side);
// The point as the sweep plots it: above the axis below resonance, below it from fres on.
Point RlcParallelPoint(const Program& p, float fres, float f);

// The half-power points, resonance and the two ends of the band.
void DrawRlcParallelMarkers(Program& p, const RlcParallelValues& v);

}  // namespace ok
