#include "locus/rc_series.h"

namespace ok {

void ShowRcSeriesLocus(Program& p) {
    (void)p;
}

}  // namespace ok
