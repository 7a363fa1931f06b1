// The overview of all seven circuits, from which a circuit can be chosen by its number.
#pragma once

#include "program/program.h"

namespace ok {

// Shows the overview and runs the chosen circuit's sequence; returns when the menu is to be
// drawn again.
void ShowOverview(Program& p);

}  // namespace ok
