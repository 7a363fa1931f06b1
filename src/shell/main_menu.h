// The main menu: the one main loop of the program.
#pragma once

#include "program/program.h"

namespace ok {

[[noreturn]] void MainMenu(Program& p);

}  // namespace ok
