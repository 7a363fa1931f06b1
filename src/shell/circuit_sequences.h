// The sequence each circuit key of the menu runs: schematic, entries, design screen, locus
// screen, closing.
#pragma once

#include <functional>

#include "program/program.h"

namespace ok {

// Runs the sequence of a circuit (CircuitKind::None and the digits without a circuit do nothing).
// Returns when the sequence is complete; an abandoned sequence throws BackToMenu.
void RunCircuitSequence(Program& p, CircuitKind circuit);

// The same sequence of circuits 1 to 6 with its last step, the locus screen, replaced by
// `locus` (another locus of the same circuit after the same entries, hints, design screen and
// speed choice). Nothing for the Wien network or a kind without a sequence.
void RunCircuitSequence(Program& p, CircuitKind circuit, void (*locus)(Program&));

// The same sequence of circuits 1 to 6 on the values as they are (an exercise on the current
// circuit): its entries and their hints left out, its value texts and the plot scale kept; its
// design screen replaced by `design` and its locus screen by `locus`, each where given.
using SequenceScreen = std::function<void(Program&)>;
void RunCircuitSequenceOnValues(Program& p, CircuitKind circuit, const SequenceScreen& design,
                                const SequenceScreen& locus);

}  // namespace ok
