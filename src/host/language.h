// Which language a run speaks: the --lang option, else (for the window) the locale.
#pragma once

#include <optional>
#include <string_view>

#include "program/program.h"

namespace ok {

// A language's code ("de", "en"); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view name);

// The language of the user's locale: the first set of LC_ALL, LC_MESSAGES and LANG (null or
// empty is unset) decides; one that begins with a language's code gives that language, any other
// German.
Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same from this process's environment.
Language LanguageFromEnvironment();

}  // namespace ok
