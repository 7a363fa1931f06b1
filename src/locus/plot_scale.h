// The scale of the impedance plots, chosen from R at the end of every R entry.
#pragma once

#include "program/program.h"

namespace ok {

// Sets scaleIndex and ohmsPerPixel from R.
void ChoosePlotScale(Program& p);

}  // namespace ok
