// The component-choice hints of the lower panel.
#pragma once

#include "shell/program.h"

namespace ok {

void ShowCHintCutoff(Program& p);
void ShowLHintCutoff(Program& p);
void ShowRHintParallel(Program& p);
void ShowRHintSeries(Program& p);
void ShowLHintResonance(Program& p);
void ShowCHintResonance(Program& p);

}  // namespace ok
