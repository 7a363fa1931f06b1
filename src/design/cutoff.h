// The cutoff-frequency screens of the two-element circuits and their "Recht so ?" question.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowCutoffRC(Program& p);
void ShowCutoffRL(Program& p);
void ConfirmOrMenu(Program& p, float x, float y);

}  // namespace ok
