// The impedance plane: frame with its label sets, speed legend.
#pragma once

#include "shell/program.h"

namespace ok {

void DrawPlotFrame(Program& p);
void DrawSpeedLegend(Program& p);

}  // namespace ok
