// The English edition: every German text of the screens beside its English. The screens keep
// their German tables; a text is looked up here only when the program runs in English.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "program/program.h"

namespace ok {

// One text as a screen draws it in German (a whole text, or the fixed start of a text the
// screen completes with a value) and the same in English.
struct TextPair {
    std::string_view german;
    std::string_view english;
};

// Every pair, screen by screen.
std::span<const TextPair> EnglishTexts();

// The English of a whole German text; the text itself when it has none (values, symbols,
// formulas, names that read the same in both languages).
std::string_view EnglishText(std::string_view german);

// A text in the program's language: German as written, English from the table.
inline std::string_view InLanguage(const Program& p, std::string_view german) {
    return p.language == Language::English ? EnglishText(german) : german;
}

// The same as a string, for the start of a text that a screen completes with a value:
// `Tr(p, "fg = ") + fgText`.
inline std::string Tr(const Program& p, std::string_view german) {
    return std::string(InLanguage(p, german));
}

// The key that answers yes to a question: "j" or "J"; in English "y" and "Y" as well.
inline bool IsYesKey(const Program& p, std::string_view key) {
    if (key == "j" || key == "J") return true;
    return p.language == Language::English && (key == "y" || key == "Y");
}

}  // namespace ok
