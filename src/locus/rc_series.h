// R/C in series: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRcSeriesLocus(Program& p);

}  // namespace ok
