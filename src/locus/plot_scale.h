// The scale of the impedance plots, chosen from R at the end of every R entry.
#pragma once

#include "program/program.h"

namespace ok {

// Sets scaleIndex and ohmsPerPixel from R.
void ChoosePlotScale(Program& p);
// The same from the ohms the plane's width has to hold (R for the classic screens).
void ChoosePlotScaleFor(Program& p, float R);

}  // namespace ok
