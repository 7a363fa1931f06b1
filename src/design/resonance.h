// The resonance screens of the R/L/C circuits.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowResonanceParallel(Program& p);
void ShowResonanceSeries(Program& p);

}  // namespace ok
