// R/C parallel: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRcParallelLocus(Program& p);

}  // namespace ok
