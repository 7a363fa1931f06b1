// The Wien network's design screens: the hints during the entries, the fo formula and the output
// voltage at fo with its "Recht so ?" question.
#pragma once

#include "program/program.h"

namespace ok {

void ShowWienChoiceHint(Program& p);
// Also works out the cutoff frequency of R1 and C1 that it names.
void ShowWienFgHint(Program& p);

// Computes fo and foText, then writes the fo formula with the symbols and the values.
void ShowWienFo(Program& p);

// U2 at fo: U2o = Z2·U1 / Z. For R1 = R2 and C1 = C2 it is U1 / 3.
float WienOutputAtFo(const WienValues& w, float U1);

// Computes U2o and U2oText, shows them and asks "Recht so ?": "j"/"J" returns (the sequence goes on
// to the speed choice); every other answer goes back to the menu (throws BackToMenu).
void ShowWienOutputAtFo(Program& p);

// The values beside the schematic, at fixed offsets from the SchematicOrigin: the sequence writes
// each as soon as it is known, the locus screen all of them at once. U2o comes with "bei fo".
enum class WienLabel { R1, C1, R2, C2, U1, U2o };
void DrawWienValueLabel(Program& p, WienLabel which);
void DrawWienValueLabels(Program& p);

}  // namespace ok
