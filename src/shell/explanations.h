// The page of general explanations with the sketches of the six elementary locus curves.
#pragma once

#include "program/program.h"

namespace ok {

// Shows the explanations page; returns when the menu is to be drawn again.
void ShowExplanations(Program& p);

}  // namespace ok
