#include "locus/rlc_parallel.h"

namespace ok {

void ShowRlcParallelLocus(Program& p) {
    (void)p;
}

}  // namespace ok
