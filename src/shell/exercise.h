// The exercises (program/exercise.h) on the current circuit and its values: the extras menu's
// line, and the one call a lesson makes.
#pragma once

#include "program/exercise.h"
#include "program/program.h"

namespace ok {

// Runs `exercise` on p.circuit with p.values as they are (a lesson sets them first; the plot
// scale is chosen from R here). Returns false at once, drawing nothing, when the kind does not
// fit the circuit (ExerciseFits) or the circuit has no values yet; otherwise returns once the
// exercise is over. An empty answer line leaves it (BackToMenu), as the entries do.
bool RunExercise(Program& p, const Exercise& exercise);

// The extras menu's line: the kinds offered for the current circuit; Esc goes back.
void RunExerciseExtra(Program& p);

}  // namespace ok
