// The extras menu's choice of the program's language: every row of the language table, each in
// its own name, behind a key; the choice holds for the rest of the run.
#pragma once

#include <string_view>

#include "program/program.h"

namespace ok {

// The key of the language table's row `row` on the choice: 1 to 9, then a, b, ... (empty past
// z: a table that long lists only the rows with a key).
std::string_view LanguageChoiceKey(int row);

// Lists the languages and switches the program to the one chosen (telling its host); Esc or
// Enter leaves the language as it is. Returns to the extras menu either way.
void ChooseLanguage(Program& p);

}  // namespace ok
