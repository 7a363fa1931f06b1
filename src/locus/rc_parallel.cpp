#include "locus/rc_parallel.h"

namespace ok {

void ShowRcParallelLocus(Program& p) {
    (void)p;
}

}  // namespace ok
