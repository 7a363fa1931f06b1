#include "wien/wien_sequence.h"

namespace ok {

void DrawWienSchematic(Program& p) {
    (void)p;
}
void RunWienSequence(Program& p) {
    (void)p;
}

}  // namespace ok
