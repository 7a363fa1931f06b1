/*
 * Maps language codes and locale settings to a language the program has. Locale text goes through
 * a prefix match against the program's language table, so "en_GB.UTF-8" still finds English.
 * LanguageFromEnvironment only fetches the four variables; the decision is in LanguageFromLocale,
 * which works on the strings it is given.
 */
#include "host/language.h"

#include <cstdlib>

#include "program/languages.h"

namespace ok {

std::optional<Language> ParseLanguage(std::string_view name) {
    return LanguageForCode(name);
}

namespace {

// "C", "POSIX", "C.UTF-8", "POSIX@euro": the locale without a language.
bool IsCLocale(std::string_view locale) {
    // With neither mark in the text, find_first_of gives npos and substr keeps all of it.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

// The language a locale or a LANGUAGE entry begins with, if the program has it.
std::optional<Language> LanguageOf(std::string_view name) {
    for (const LanguageEdition& row : Languages())
        if (name.starts_with(row.code)) return row.language;
    return std::nullopt;
}

}  // namespace

Language LanguageFromLocale(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang) {
    std::string_view locale = "C";
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (IsCLocale(locale)) return Language::German;
    for (std::string_view list = language ? language : ""; !list.empty();) {
        const size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        // Without a further colon the list becomes empty, which ends the loop; "xx:en" tries xx,
        // then en.
        list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        if (std::optional<Language> found = LanguageOf(entry)) return *found;
    }
    return LanguageOf(locale).value_or(Language::German);
}

Language LanguageFromEnvironment() {
    return LanguageFromLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace ok
