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

}  // namespace ok
