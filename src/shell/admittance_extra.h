// The extras menu's admittance locus: the circuits 1 to 6 offered on the main menu's picture,
// then the chosen circuit's own sequence (entries, hints, design screen, speed choice) ending in
// its admittance screen instead of its impedance screen.
#pragma once

#include "program/program.h"

namespace ok {

// Waits for the circuit (1 to 6, a click on its line) and runs its sequence; Esc goes back.
void RunAdmittanceExtra(Program& p);

}  // namespace ok
