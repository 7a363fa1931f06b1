// The start of the program: constants, fonts, key traps, screen mode, the default colours, then
// the main menu, which runs until the program ends (ProgramEnd).
#pragma once

#include "shell/program.h"

namespace ok {

[[noreturn]] void StartUp(Program& p);
// Applies one of the five colour schemes to the program's roles (the screen changes when the
// next screen is drawn).
void ApplyColorScheme(Program& p, SchemeId id);

}  // namespace ok
