// The circuit schematics, drawn at the program's SchematicOrigin (the upper-left terminal).
#pragma once

#include "program/program.h"

namespace ok {

void DrawRcParallelSchematic(Program& p);
void DrawRlParallelSchematic(Program& p);
void DrawRcSeriesSchematic(Program& p);
void DrawRlSeriesSchematic(Program& p);
void DrawRlcParallelSchematic(Program& p);
void DrawRlcSeriesSchematic(Program& p);

// The coil of the parallel schematics: three right-hand half turns on x = origin + 67 from
// y + 35 to y + 65, then the lead down to y + 96.
void DrawCoilTurns(Program& p);

}  // namespace ok
