// The pass band of the Wien network as a Bode diagram: U2 and its phase over 10 Hz … 100 kHz on
// a logarithmic axis, below the design screen.
#pragma once

#include "program/program.h"

namespace ok {

void ShowWienPassBand(Program& p);

// Draws the U2-axis labels of the set that fits U2o.
void ChooseVoltsAxis(Program& p);
// The pixels per volt of the set that fits U2o, the scale of BodeVoltsY.
float BodeVoltsScale(float U2o);

// The fo line with its label, the U2o label and the circle at the maximum.
void MarkWienFo(Program& p);

// Screen points of the diagram: x of the frequency f, y of a voltage, y of a phase in degrees.
float BodeX(float f);
float BodeVoltsY(const Program& p, float U2);
float BodePhaseY(float degrees);

}  // namespace ok
