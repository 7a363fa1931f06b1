// R/L in series: locus screen.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowRlSeriesLocus(Program& p);

}  // namespace ok
