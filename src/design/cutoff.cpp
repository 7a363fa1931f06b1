#include "design/cutoff.h"

namespace ok {

void ShowCutoffRC(Program& p) {
    (void)p;
}
void ShowCutoffRL(Program& p) {
    (void)p;
}
void ConfirmOrMenu(Program& p, float x, float y) {
    (void)p;
    (void)x;
    (void)y;
}

}  // namespace ok
