// The English catalog: every German text of the screens beside its English. The screens keep
// their German tables; the English row of the language table (program/languages.h) looks a
// text up here.
#pragma once

#include <span>
#include <string_view>

#include "program/languages.h"

namespace ok {

// Every pair, screen by screen.
std::span<const TextPair> EnglishTexts();

// The English of a whole German text; the text itself when it has none (values, symbols,
// formulas, names that read the same in both languages).
std::string_view EnglishText(std::string_view german);

}  // namespace ok
