#include "locus/rl_parallel.h"

namespace ok {

void ShowRlParallelLocus(Program& p) {
    (void)p;
}

}  // namespace ok
