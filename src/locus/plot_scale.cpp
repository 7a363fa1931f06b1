#include "locus/plot_scale.h"

namespace ok {

void ChoosePlotScale(Program& p) {
    (void)p;
}

}  // namespace ok
