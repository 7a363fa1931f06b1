// R/L/C parallel: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRlcParallelLocus(Program& p);

}  // namespace ok
