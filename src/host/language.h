// Which language a run speaks: the --lang option, else (for the window) the locale.
#pragma once

#include <optional>
#include <string_view>

#include "program/program.h"

namespace ok {

// A language's code ("de", "en"); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view name);

// The language of the user's messages, chosen as gettext chooses: the locale is the first set of
// LC_ALL, LC_MESSAGES and LANG (null or empty is unset). Unless it is C or POSIX (also with an
// encoding, "C.UTF-8", or none set at all), the first entry of LANGUAGE's list ("fr:en:de") that
// is a language the program has decides. Else the locale does: one that begins with a
// language's code gives that language, any other (C and POSIX too) the program's own German.
Language LanguageFromLocale(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);

// The same from this process's environment.
Language LanguageFromEnvironment();

}  // namespace ok
