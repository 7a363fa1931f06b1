// R/C parallel: locus screen.
#pragma once

#include "program/program.h"

namespace ok {

void ShowRcParallelLocus(Program& p);

}  // namespace ok
