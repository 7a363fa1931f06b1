// What a window's title says of the screen beside the program's name: the screen and what it
// asks for ("R/C in Reihe: R-Wert eingeben"), from the screen's own lines as a reader gets them
// (platform/screen_text.h), in the program's language.
#pragma once

#include <string>
#include <vector>

#include "platform/screen_text.h"
#include "program/program.h"

namespace ok {

// What the title says while a question waits for its answer ("Recht so ?    j  /  n ..." on the
// screen): the question alone.
inline constexpr const char* kQuestionTitle = "Recht so ?";

// The screen is named by its title line, or, on the program's own screen (the main menu, where
// the values of a circuit are entered), by the circuit being entered; what it asks for is the
// status line's prompt up to its explanations ("(z.B. ...", "=> dann ..."). Empty when the
// screen says neither.
std::string ScreenTitle(const Program& p, const std::vector<ScreenLine>& lines);

}  // namespace ok
