#include "design/hints.h"

namespace ok {

void ShowCHintCutoff(Program& p) {
    (void)p;
}
void ShowLHintCutoff(Program& p) {
    (void)p;
}
void ShowRHintParallel(Program& p) {
    (void)p;
}
void ShowRHintSeries(Program& p) {
    (void)p;
}
void ShowLHintResonance(Program& p) {
    (void)p;
}
void ShowCHintResonance(Program& p) {
    (void)p;
}

}  // namespace ok
