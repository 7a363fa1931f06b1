// The pass band of the Wien network as a Bode diagram: U2 and its phase over 10 Hz … 100 kHz on
// a logarithmic axis, below the design screen.
#pragma once

#include "locus/bode_diagram.h"
#include "program/program.h"

namespace ok {

void ShowWienPassBand(Program& p);

// The pixels per volt of the U2-axis set that fits U2o.
float BodeVoltsScale(float U2o);

// The diagram's x of a frequency and y of a phase are the Bode diagram's (locus/bode_diagram.h),
// its frequency axis starting at 10 Hz.

}  // namespace ok
