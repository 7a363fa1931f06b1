// The Wien network: schematic and its whole sequence.
#pragma once

#include "program/program.h"

namespace ok {

void DrawWienSchematic(Program& p);
void RunWienSequence(Program& p);

}  // namespace ok
