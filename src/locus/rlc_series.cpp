#include "locus/rlc_series.h"

namespace ok {

void ShowRlcSeriesLocus(Program& p) {
    (void)p;
}

}  // namespace ok
