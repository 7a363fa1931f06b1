// The main menu: the one main loop of the program.
#pragma once

#include <span>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

// The menu's picture as it waits for its key (the entries fill in its value panel), for a screen
// that offers the circuits 1 to 6 on it; and the regions of those six lines.
void DrawMainMenu(Program& p);
std::span<const PointerRegion> CircuitLineRegions();

[[noreturn]] void MainMenu(Program& p);

}  // namespace ok
