// R/L/C in series: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRlcSeriesLocus(Program& p);

}  // namespace ok
