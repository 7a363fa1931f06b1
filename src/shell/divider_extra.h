// Line 3 of the extras menu: the voltage dividers. The choice of R/C or R/L, low or high pass on
// a screen laid out as the main menu, then the divider's entries, the cutoff screen, the speed
// choice, its Bode diagram and its locus of U2/U1.
#pragma once

#include "program/program.h"

namespace ok {

// Runs the choice and the sequence of the divider chosen. Esc or Enter at the choice, a refused
// entry or a "no" goes back to the extras menu (throws BackToMenu), as does the sequence's end.
void RunDividerExtra(Program& p);

}  // namespace ok
