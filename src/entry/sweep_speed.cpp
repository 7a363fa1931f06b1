/*
 * Three functions that take the program and return without touching it.
 */
#include "entry/sweep_speed.h"

namespace ok {

void ChooseSweepSpeed(Program& p) {
    (void)p;
}
void SlowSweepKey(Program& p) {
    (void)p;
}
void FastSweepKey(Program& p) {
    (void)p;
}

}  // namespace ok
