// The sequence each circuit key of the menu runs: schematic, entries, design screen, locus
// screen, closing.
#pragma once

#include "program/program.h"

namespace ok {

// Runs the sequence of a circuit (CircuitKind::None and the digits without a circuit do nothing).
// Returns when the sequence is complete; an abandoned sequence throws BackToMenu.
void RunCircuitSequence(Program& p, CircuitKind circuit);

}  // namespace ok
