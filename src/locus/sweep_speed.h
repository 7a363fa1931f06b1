// The choice of the sweep speed and the F11/F12 handlers that switch it during a sweep.
#pragma once

#include "program/program.h"

namespace ok {

void ChooseSweepSpeed(Program& p);
void SlowSweepKey(Program& p);
void FastSweepKey(Program& p);

}  // namespace ok
