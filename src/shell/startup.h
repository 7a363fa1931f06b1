// The start of the program: constants, fonts, key traps, screen mode, the default colours, then
// the main menu, which runs until the program ends (ProgramEnd).
#pragma once

#include <span>

#include "program/program.h"

namespace ok {

[[noreturn]] void StartUp(Program& p);

// The two lines shown when the built-in fonts cannot be prepared, in German (the catalogs'
// template lists them; no run of the program reaches them).
std::span<const char* const> FontFailureTexts();

}  // namespace ok
