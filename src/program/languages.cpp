/*
 * Holds the language rows and answers questions about them: which row a language or a code means,
 * whether a key says yes, no, fast or slow, and how a German text reads in another language. The
 * table is checked while compiling, so the lookups can rely on row i being Language{i}. Key
 * questions go from the program's language through EditionOf to that row's key list. Translate
 * turns the rows' catalogs into hash maps on its first call and searches those from then on.
 */
#include "program/languages.h"

#include <unordered_map>
#include <vector>

#include "program/catalogs.h"

namespace ok {

namespace {

// Gives German a function to call like the other rows. Its empty span makes an empty catalog,
// which Translate answers with the text itself.
std::span<const TextPair> NoTexts() {
    return {};
}

// A list of keys is whole when it has one and each is a whole UTF-8 character.
constexpr bool WholeKeys(std::string_view keys) {
    if (keys.empty()) return false;
    while (!keys.empty()) {
        const size_t before = keys.size();
        const std::string_view key = NextKey(keys);
        if (key.size() != before - keys.size() || key.empty()) return false;
        // Bytes after the first must be UTF-8 continuation bytes, with 10 as their top two bits:
        // "т" is D1 82, and 82 & C0 gives 80.
        for (size_t i = 1; i < key.size(); ++i)
            if ((static_cast<unsigned char>(key[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// The order matters: EditionOf uses a language's number as the position in this table, and row 0
// is its fallback.
constexpr LanguageEdition kLanguages[] = {
    {Language::German, "de", "Deutsch", "jJ", "nN", "s", "lL", "Ortskurven", &NoTexts},
    {Language::English, "en", "English", "yYjJ", "nN", "s", "lL", "Ortskurven - locus diagrams",
     &catalog::en},
    {Language{2}, "fr", "Français", "oOjJ", "nN", "rRs", "lL", "Ortskurven - lieux géométriques",
     &catalog::fr},
    {Language{3}, "es", "Español", "sSjJ", "nN", "rRs", "lL", "Ortskurven - lugares geométricos",
     &catalog::es},
    {Language{4}, "it", "Italiano", "sSjJ", "nN", "vVs", "lL", "Ortskurven - luoghi geometrici",
     &catalog::it},
    {Language{5}, "pl", "Polski", "tTjJ", "nN", "sS", "wWlL", "Ortskurven - hodografy",
     &catalog::pl},
    {Language{6}, "tr", "Türkçe", "eEjJ", "hHnN", "hHs", "yYlL", "Ortskurven - yer eğrileri",
     &catalog::tr},
    {Language{7}, "uk", "Українська", "тТjJ", "нНnN", "шШs", "пПlL", "Ortskurven - годографи",
     &catalog::uk},
};

// A row is where its language says, its code and keys are there, and no two rows share a code
// or answer yes and no with the same key: a mistake in a new row does not compile.
consteval bool RowsAreWhole() {
    const std::span<const LanguageEdition> rows = kLanguages;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LanguageEdition& row = rows[i];
        if (row.language.row != static_cast<int>(i)) return false;
        if (row.code.empty() || row.name.empty() || row.windowTitle.empty()) return false;
        // (Not the catalog's address: the sanitizer build does not take the address of a
        // function of another file as a constant. The languages' test holds every row's.)
        if (!WholeKeys(row.yesKeys) || !WholeKeys(row.noKeys) || !WholeKeys(row.fastKeys) ||
            !WholeKeys(row.slowKeys))
            return false;
        // NextKey shortens the view it is given, so the loop walks a copy of the row's list.
        for (std::string_view keys = row.yesKeys; !keys.empty();)
            if (HasKey(row.noKeys, NextKey(keys))) return false;
        // German's keys keep working in every language.
        if (!HasKey(row.yesKeys, "j") || !HasKey(row.noKeys, "n") || !HasKey(row.fastKeys, "s") ||
            !HasKey(row.slowKeys, "l"))
            return false;
        for (std::string_view keys = row.fastKeys; !keys.empty();)
            if (HasKey(row.slowKeys, NextKey(keys))) return false;
        // Comparing with the earlier rows alone meets each pair of rows once.
        for (size_t j = 0; j < i; ++j)
            if (rows[j].code == row.code) return false;
    }
    return true;
}
static_assert(RowsAreWhole(), "a language row out of place, incomplete or doubled");
static_assert(kLanguages[0].language == Language::German && kLanguages[0].code == "de",
              "German, the screens' own language, is the first row");
static_assert(kLanguages[1].language == Language::English && kLanguages[1].code == "en");

// Returned by reference, so that ListenToLookups sets the very pointer that Translate calls.
LookupListener& Listener() {
    static LookupListener listener = nullptr;
    return listener;
}

}  // namespace

std::span<const LanguageEdition> Languages() {
    return kLanguages;
}

const LanguageEdition& EditionOf(Language language) {
    // Negative numbers and numbers past the end both fall back to row 0.
    const bool known = language.row >= 0 && language.row < static_cast<int>(std::size(kLanguages));
    return kLanguages[known ? language.row : 0];
}

std::optional<Language> LanguageForCode(std::string_view code) {
    for (const LanguageEdition& row : kLanguages)
        if (row.code == code) return row.language;
    return std::nullopt;
}

void ListenToLookups(LookupListener listener) {
    Listener() = listener;
}

std::string_view Translate(Language language, std::string_view german) {
    // Called before the lookup, so the listener also hears texts without a translation and lookups
    // made in German.
    if (Listener()) Listener()(german);
    using Catalog = std::unordered_map<std::string_view, std::string_view>;
    // Built once, one map per row in row order. The maps hold views, so the texts behind the pairs
    // must outlive them. Of two pairs with the same German text, emplace keeps the first.
    static const std::vector<Catalog> catalogs = [] {
        std::vector<Catalog> all;
        for (const LanguageEdition& row : kLanguages) {
            Catalog& c = all.emplace_back();
            for (const TextPair& pair : row.texts()) c.emplace(pair.german, pair.translation);
        }
        return all;
    }();
    // EditionOf turns an unknown language into row 0 first, which keeps the index inside the
    // vector.
    const Catalog& catalog = catalogs[static_cast<size_t>(EditionOf(language).language.row)];
    if (catalog.empty()) return german;
    const auto found = catalog.find(german);
    // Without a pair the result is the caller's own view, valid only as long as the text that was
    // passed in.
    return found == catalog.end() ? german : found->second;
}

bool IsYesKey(const Program& p, std::string_view key) {
    return HasKey(EditionOf(p.language).yesKeys, key);
}

bool IsNoKey(const Program& p, std::string_view key) {
    return HasKey(EditionOf(p.language).noKeys, key);
}

bool IsFastKey(const Program& p, std::string_view key) {
    return HasKey(EditionOf(p.language).fastKeys, key);
}

bool IsSlowKey(const Program& p, std::string_view key) {
    return HasKey(EditionOf(p.language).slowKeys, key);
}

std::string_view YesLetter(const Program& p) {
    return FirstKey(EditionOf(p.language).yesKeys);
}

std::string_view NoLetter(const Program& p) {
    return FirstKey(EditionOf(p.language).noKeys);
}

}  // namespace ok
