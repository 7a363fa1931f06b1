// The pass band of the Wien network as a Bode diagram: U2 and its phase over 10 Hz … 100 kHz on
// a logarithmic axis, below the design screen.
#pragma once

#include "program/program.h"

namespace ok {

void ShowWienPassBand(Program& p);

// The pixels per volt of the U2-axis set that fits U2o.
float BodeVoltsScale(float U2o);

// Screen points of the diagram: x of the frequency f, y of a voltage, y of a phase in degrees.
float BodeX(float f);
float BodePhaseY(float degrees);

}  // namespace ok
