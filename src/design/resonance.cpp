#include "design/resonance.h"

namespace ok {

void ShowResonanceParallel(Program& p) {
    (void)p;
}
void ShowResonanceSeries(Program& p) {
    (void)p;
}

}  // namespace ok
