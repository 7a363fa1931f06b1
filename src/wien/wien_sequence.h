// The Wien network's whole sequence.
#pragma once

#include <vector>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

void RunWienSequence(Program& p);

// "weiter zur Ortskurve" on the status line after a pass band: "j"/"J" returns (the locus
// follows), Enter and every other key go back to the menu (throws BackToMenu).
void AskForLocus(Program& p);

// The answers of its question "weiter zur Ortskurve = j / n oder 'RETURN" as the pointer takes
// them, where the line draws them in the program's language, and the menu legend.
std::vector<PointerRegion> LocusQuestionAnswerRegions(const Program& p);

}  // namespace ok
