// The exit confirmation of the main menu.
#pragma once

#include <vector>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

// Asks whether to leave the program. "j", "J" or Enter: farewell tones, then the program ends
// (ProgramEnd{0}); "n" or "N": returns, and the menu is drawn afresh; any other key ends the
// program at once, without tones.
void ConfirmExit(Program& p);
// Its answers as the pointer takes them: "j", the Enter symbol and "n" where the question
// draws them in the program's language.
std::vector<PointerRegion> ExitAnswerRegions(const Program& p);

}  // namespace ok
