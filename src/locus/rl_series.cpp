#include "locus/rl_series.h"

namespace ok {

void ShowRlSeriesLocus(Program& p) {
    (void)p;
}

}  // namespace ok
