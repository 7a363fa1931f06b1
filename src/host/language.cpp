/*
 * Maps option text or locale strings to a Language; unknown option text stays nullopt for the
 * caller to judge, while an unknown locale falls back to German.
 */
#include "host/language.h"

#include <cstdlib>

namespace ok {

std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "de") return Language::German;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        // The first set value ends the search: "de_DE" before "en_US" gives German.
        return std::string_view(value).starts_with("en") ? Language::English : Language::German;
    }
    return Language::German;
}

Language LanguageFromEnvironment() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

}  // namespace ok
