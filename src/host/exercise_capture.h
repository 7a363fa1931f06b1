// After an exercise has judged an answer, a capture also writes its judgements:
// ortskurven-....-exercise.txt beside the capture's picture, one line per judgement as the screen
// showed it (in the program's language), so that a student can hand in what was asked and how it
// went.
#pragma once

#include <string>

#include "host/capture.h"
#include "program/languages.h"

namespace ok {

// The text of the file: the judgements, each on its own line; empty without an exercise.
std::string ExerciseText(const SweptPoints& swept);

// After a capture `saved` was saved: writes the judgements beside its picture (same name with
// -exercise.txt) if there are any, and adds what it did to the message.
void SaveExerciseText(const SweptPoints& swept, CaptureResult& saved,
                      Language language = Language::German);

}  // namespace ok
