// R/L parallel: locus screen.
#pragma once

#include "program/program.h"

namespace ok {

void ShowRlParallelLocus(Program& p);

}  // namespace ok
