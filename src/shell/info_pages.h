// The two information pages that F1 and F2 open over the lower panel of the waiting main menu.
#pragma once

#include "program/program.h"

namespace ok {

// Notes on the program (F1). Returns to the waiting menu once a key was pressed.
void ShowProgramNotes(Program& p);
// Hints on printing screen images (F2). Returns to the waiting menu once a key was pressed.
void ShowPrintingHints(Program& p);

}  // namespace ok
