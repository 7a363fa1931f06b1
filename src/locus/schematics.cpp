#include "locus/schematics.h"

namespace ok {

void DrawRcParallelSchematic(Program& p) {
    (void)p;
}
void DrawRlParallelSchematic(Program& p) {
    (void)p;
}
void DrawRcSeriesSchematic(Program& p) {
    (void)p;
}
void DrawRlSeriesSchematic(Program& p) {
    (void)p;
}
void DrawRlcParallelSchematic(Program& p) {
    (void)p;
}
void DrawRlcSeriesSchematic(Program& p) {
    (void)p;
}

}  // namespace ok
