#include "host/language.h"

#include <cstdlib>

namespace ok {

std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "de") return Language::German;
    if (name == "en") return Language::English;
    return std::nullopt;
}

namespace {

// "C", "POSIX", "C.UTF-8", "POSIX@euro": the locale without a language.
bool IsCLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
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
        list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
        if (entry.starts_with("en")) return Language::English;
        if (entry.starts_with("de")) return Language::German;
    }
    return locale.starts_with("en") ? Language::English : Language::German;
}

Language LanguageFromEnvironment() {
    return LanguageFromLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace ok
