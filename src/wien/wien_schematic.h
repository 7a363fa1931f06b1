// The Wien network's schematic, as the sequence, the overview and the locus screen draw it.
#pragma once

#include "program/program.h"

namespace ok {

// Draws the schematic at the SchematicOrigin (the upper input terminal); leaves the foreground
// colour at frameColor.
void DrawWienSchematic(Program& p);

}  // namespace ok
