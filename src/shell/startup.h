// The start of the program: constants, fonts, key traps, screen mode, the default colours, then
// the main menu, which runs until the program ends (ProgramEnd).
#pragma once

#include "program/program.h"

namespace ok {

[[noreturn]] void StartUp(Program& p);

}  // namespace ok
