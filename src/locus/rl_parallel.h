// R/L parallel: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRlParallelLocus(Program& p);

}  // namespace ok
