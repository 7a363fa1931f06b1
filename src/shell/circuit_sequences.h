// The sequence each circuit key of the menu runs: schematic, entries, design screen, locus
// screen, closing.
#pragma once

#include "shell/program.h"

namespace ok {

// Runs the sequence of circuit 1..7 (other numbers do nothing). Returns when the sequence is
// complete; an abandoned sequence throws BackToMenu.
void RunCircuitSequence(Program& p, int circuit);

}  // namespace ok
