#include "host/language.h"

#include <cstdlib>

#include "program/languages.h"

namespace ok {

std::optional<Language> ParseLanguage(std::string_view name) {
    return LanguageForCode(name);
}

Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        for (const LanguageEdition& row : Languages())
            if (std::string_view(value).starts_with(row.code)) return row.language;
        return Language::German;
    }
    return Language::German;
}

Language LanguageFromEnvironment() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

}  // namespace ok
