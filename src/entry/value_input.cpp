#include "entry/value_input.h"

namespace ok {

void EnterResistance(Program& p) {
    (void)p;
}
void EnterInductance(Program& p) {
    (void)p;
}
void EnterCapacitance(Program& p) {
    (void)p;
}
void EnterVoltageU1(Program& p) {
    (void)p;
}

}  // namespace ok
