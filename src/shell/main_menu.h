// The main menu: the one main loop of the program.
#pragma once

#include <span>
#include <string_view>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

// The menu's picture as it waits for its key (the entries fill in its value panel), for a screen
// that offers the circuits 1 to 6 on it; and the regions of those six lines.
void DrawMainMenu(Program& p);

// The frame of the menu's screen and of the screens that choose like it (the extras' choices):
// a cleared screen with no sweep, the title bar with `title`, the bottom bar, the outline, the
// lines at y 16, 341 and 463, the version tag, and the brand line if asked for.
void DrawMenuFrame(Program& p, std::string_view title, bool brandLine = false);
std::span<const PointerRegion> CircuitLineRegions();

[[noreturn]] void MainMenu(Program& p);

}  // namespace ok
