// The languages the program speaks: one row each, German (the screens' own texts) first. A row
// names the language, its keys for yes and no, the window's title and its catalog of texts; the
// screens look everything up here, so that another language is another row and its catalog.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program/program.h"

namespace ok {

// One text as a screen draws it in German (a whole text, or the fixed start of a text the
// screen completes with a value) and the same in another language.
struct TextPair {
    std::string_view german;
    std::string_view translation;
};

struct LanguageEdition {
    Language language;
    std::string_view code;  // the --lang option, and how the user's locale begins: "de"
    std::string_view name;  // in the language itself: "Deutsch"
    // The keys that answer yes and no, one UTF-8 character each ("тТjJ"). The first is the
    // letter the questions draw; a language may take the German letters as well (key scripts
    // type them).
    std::string_view yesKeys;
    std::string_view noKeys;
    // The keys of the sweep's speed, fast and slow, named after the language's words; the
    // first is the letter the prompt draws, the German s and l are among them.
    std::string_view fastKeys;
    std::string_view slowKeys;
    std::string_view windowTitle;
    // German as drawn -> this language, made from the catalog po/<code>.po when the program is
    // built (program/catalogs.h); none for German itself. A text without a pair (values,
    // symbols, formulas, names that read the same, a text the catalog lacks) is drawn in German.
    std::span<const TextPair> (*texts)();
};

// The first key of a list of keys (one UTF-8 character each), taken off the list: its length
// follows from its first byte, and a list cut short ends with what is left.
constexpr std::string_view NextKey(std::string_view& keys) {
    if (keys.empty()) return keys;
    const auto first = static_cast<unsigned char>(keys[0]);
    const size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    const std::string_view key = keys.substr(0, length);
    keys.remove_prefix(key.size());
    return key;
}

// The first key of a list: the letter a prompt draws.
constexpr std::string_view FirstKey(std::string_view keys) {
    return NextKey(keys);
}

// Whether `key`, one character as the hosts hand keys on, is one of the list's.
constexpr bool HasKey(std::string_view keys, std::string_view key) {
    while (!keys.empty())
        if (NextKey(keys) == key) return true;
    return false;
}

// Every row, German first; row i is Language{i}.
std::span<const LanguageEdition> Languages();

// The row of a language; the first (German) for a language that has no row.
const LanguageEdition& EditionOf(Language language);

// The language of a code ("de", "en"); nothing for any other text.
std::optional<Language> LanguageForCode(std::string_view code);

// A German text in `language`: its pair's translation, or the text itself.
std::string_view Translate(Language language, std::string_view german);

// Every German text looked up from now on is handed to `listener` as well (none when null): how
// the catalogs' template learns the texts the screens draw (tests/pot_main.cpp).
using LookupListener = void (*)(std::string_view german);
void ListenToLookups(LookupListener listener);

// A text in the program's language.
inline std::string_view InLanguage(const Program& p, std::string_view german) {
    return Translate(p.language, german);
}

// The same as a string, for the start of a text that a screen completes with a value:
// `Tr(p, "fg = ") + fgText`.
inline std::string Tr(const Program& p, std::string_view german) {
    return std::string(InLanguage(p, german));
}

// Whether a key is one of the program's language's yes keys ("j" or "J"; in English "y" and "Y"
// as well, in Ukrainian "т" and "Т") or no keys.
bool IsYesKey(const Program& p, std::string_view key);
bool IsNoKey(const Program& p, std::string_view key);

// Whether a key chooses the fast or the slow sweep in the program's language ("s", "l"; in
// French "r" for rapide as well).
bool IsFastKey(const Program& p, std::string_view key);
bool IsSlowKey(const Program& p, std::string_view key);

// The letter the questions draw for yes ("j") and for no ("n").
std::string_view YesLetter(const Program& p);
std::string_view NoLetter(const Program& p);

}  // namespace ok
