// The entries of R, L, C and U1 on the value panel and the status line.
#pragma once

#include "shell/program.h"

namespace ok {

void EnterResistance(Program& p);
void EnterInductance(Program& p);
void EnterCapacitance(Program& p);
void EnterVoltageU1(Program& p);

}  // namespace ok
