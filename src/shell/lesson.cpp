/*
 * Turns a lesson, given as a text file or as a link's query, into a checked Lesson, and a Lesson
 * into the key presses that replay it. Both readers reduce their input to a list of settings,
 * which one shared routine checks against the circuit table. That table also supplies the menu
 * keys and the order of the entries when the presses are built. In the other direction a lesson is
 * taken from the running program's state and written out as text or as a query. A mystery exercise
 * needs StartLesson as well, because its presses carry no values.
 */
#include "shell/lesson.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <span>

#include "entry/value_input.h"
#include "locus/divider.h"
#include "locus/locus_descriptor.h"
#include "platform/float_text.h"
#include "platform/host.h"
#include "platform/number_text.h"
#include "program/key_wait.h"
#include "program/languages.h"
#include "program/measured_text.h"

namespace ok {

namespace {

// A unit letter the entry takes and its power of ten.
struct EntryLetter {
    std::string_view letter;
    int power;
};

// What a value's entry takes: its unit letters (none: the number alone, U1) and the unit
// symbols a lesson may write after the prefix.
struct ValueKind {
    // Powers in this list are relative to the base unit, and the list need not contain 0: an
    // inductance has just m and u, so "2 H" is typed as 2000 with the letter m.
    std::span<const EntryLetter> letters;
    std::array<std::string_view, 3> symbols;
};

constexpr EntryLetter kResistanceLetters[] = {{"", 0}, {"k", 3}, {"M", 6}};
constexpr EntryLetter kInductanceLetters[] = {{"m", -3}, {"u", -6}};
constexpr EntryLetter kCapacitanceLetters[] = {{"u", -6}, {"n", -9}, {"p", -12}};
constexpr ValueKind kResistance{kResistanceLetters, {"Ω", "Ohm", "ohm"}};
constexpr ValueKind kInductance{kInductanceLetters, {"H", "", ""}};
constexpr ValueKind kCapacitance{kCapacitanceLetters, {"F", "", ""}};
constexpr ValueKind kVoltage{{}, {"Vss", "Vpp", "V"}};

bool SameLettersOf(std::string_view a, std::string_view b) {
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // holding a UTF-8 byte may have.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct NamedValue {
    std::string_view name;
    // Points at one of the constants above. StartLesson compares this address to tell resistance,
    // inductance and capacitance apart, so a copy of such a constant would not be recognised.
    const ValueKind* kind;
};

// The circuits a lesson may name and the values each one's entries ask for, in the order they
// ask: the seven of the menu by their keys, the admittance loci of circuits 1 to 6 (Y1 ... Y6)
// and the four voltage dividers (divider1 ... divider4), both of the extras menu. `keys` is what
// a student types from the main menu to reach the first entry ("{Extras}" for the extras key).
struct CircuitEntries {
    std::string_view name;
    CircuitKind circuit;  // whose values the entries take (none for a divider: R with C or L)
    bool extras;          // reached through the extras menu first
    std::string_view keys;
    // Rows with fewer than five values leave the rest empty, with a null kind, so loops have to
    // stop at `count`.
    std::array<NamedValue, 5> values;
    int count;
};
constexpr NamedValue kR{"R", &kResistance}, kL{"L", &kInductance}, kC{"C", &kCapacitance};
constexpr CircuitEntries kCircuitEntries[] = {
    {"1", CircuitKind::RcParallel, false, "1", {kR, kC}, 2},
    {"2", CircuitKind::RlParallel, false, "2", {kR, kL}, 2},
    {"3", CircuitKind::RcSeries, false, "3", {kR, kC}, 2},
    {"4", CircuitKind::RlSeries, false, "4", {kR, kL}, 2},
    {"5", CircuitKind::RlcParallel, false, "5", {kR, kL, kC}, 3},
    {"6", CircuitKind::RlcSeries, false, "6", {kR, kL, kC}, 3},
    {"7",
     CircuitKind::Wien,
     false,
     "7",
     {{{"R1", &kResistance},
       {"C1", &kCapacitance},
       {"R2", &kResistance},
       {"C2", &kCapacitance},
       {"U1", &kVoltage}}},
     5},
    {"Y1", CircuitKind::RcParallel, true, "11", {kR, kC}, 2},
    {"Y2", CircuitKind::RlParallel, true, "12", {kR, kL}, 2},
    {"Y3", CircuitKind::RcSeries, true, "13", {kR, kC}, 2},
    {"Y4", CircuitKind::RlSeries, true, "14", {kR, kL}, 2},
    {"Y5", CircuitKind::RlcParallel, true, "15", {kR, kL, kC}, 3},
    {"Y6", CircuitKind::RlcSeries, true, "16", {kR, kL, kC}, 3},
    {"divider1", CircuitKind::None, true, "31", {kR, kC}, 2},
    {"divider2", CircuitKind::None, true, "32", {kR, kC}, 2},
    {"divider3", CircuitKind::None, true, "33", {kR, kL}, 2},
    {"divider4", CircuitKind::None, true, "34", {kR, kL}, 2},
};
// Every circuit of the menu has its row.
constexpr bool EveryCircuitHasEntries() {
    // Rows of the extras menu do not count here, because Y1 to Y6 carry the same CircuitKind as
    // the menu's own rows and would hide a missing one. The check runs at compile time.
    for (const CircuitKind c : kCircuits) {
        bool found = false;
        for (const CircuitEntries& e : kCircuitEntries)
            found = found || (!e.extras && e.circuit == c);
        if (!found) return false;
    }
    return true;
}
static_assert(EveryCircuitHasEntries(), "a circuit without its entries");

// Ignores case, so "y5" finds the row Y5. The result points into the static table and is null for
// an unknown name.
const CircuitEntries* EntriesNamed(std::string_view name) {
    for (const CircuitEntries& e : kCircuitEntries)
        if (SameLettersOf(e.name, name)) return &e;
    return nullptr;
}

// These names are compared exactly, unlike the names of circuits, schemes and exercises. Being in
// this list does not yet make a component value acceptable; the chosen circuit has to ask for it
// too. The text list below is what error messages show and has to be kept in step by hand.
constexpr std::string_view kSettings[] = {
    "circuit", "R",     "L",       "C",    "R1",       "C1",       "R2",        "C2",
    "U1",      "speed", "colours", "lang", "measured", "exercise", "tolerance", "stop"};
constexpr std::string_view kSettingList =
    "circuit, R, L, C, R1, C1, R2, C2, U1, speed, colours, lang, measured, exercise, tolerance, "
    "stop";

// The exercises by the names a lesson gives them, and the key of each on the extras menu's
// exercise line.
struct ExerciseChoice {
    std::string_view name;
    ExerciseKind kind;
    std::string_view key;
};
constexpr ExerciseChoice kExerciseChoices[] = {
    {"shape", ExerciseKind::Shape, "1"},
    {"cutoff", ExerciseKind::Cutoff, "2"},
    {"resonance", ExerciseKind::Resonance, "3"},
    {"mystery", ExerciseKind::Mystery, "4"},
};
constexpr std::string_view kExerciseList = "shape, cutoff, resonance, mystery";

// A tolerance as a lesson writes it, in per cent ("10%", "2,5 %", "5"): from 0 up to, not
// including, 100 %; as a fraction.
std::optional<float> ToleranceOf(std::string_view text) {
    // "2,5 %" collects "2", then ".5", leaves "%" as the rest and is parsed as 2.5 with the power
    // -2, which gives 0.025. A sign is refused, since the number then has no digits at the front.
    size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    std::string number(text.substr(0, i));
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        const size_t start = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        number += "." + std::string(text.substr(start, i - start));
    }
    std::string_view rest = TrimBlanks(text.substr(i));
    if (rest == "%") rest = {};
    // A lone point or comma leaves just "." in `number`. Anything after the number other than one
    // per cent sign is refused.
    if (number.empty() || number == "." || !rest.empty() || number.size() > 40) return std::nullopt;
    const std::optional<float> fraction = ParseNumberPrefix(number, -2);
    // Written as a negated comparison so that a NaN is refused along with 1 and above; "100" gives
    // 1 and fails here.
    if (!fraction || !(*fraction < 1)) return std::nullopt;
    return fraction;
}
constexpr std::string_view kCircuitList = "1 ... 7, Y1 ... Y6, divider1 ... divider4";

// The colour schemes by the names a lesson gives them, and the key the menu's colour choice
// takes for each.
struct SchemeChoice {
    SchemeId scheme;
    std::string_view key;
};
// The key is pressed after the "f" that opens the colour choice; the full colour scheme is taken
// with Enter.
constexpr SchemeChoice kSchemeChoices[] = {
    {SchemeId::FullColour, "\r"},  {SchemeId::ColourOnWhite, "c"}, {SchemeId::ColourOnBlack, "f"},
    {SchemeId::BlackOnWhite, "s"}, {SchemeId::WhiteOnBlack, "w"},
};

// A value as its entry is typed: the number and the unit letter.
struct TypedValue {
    std::string number;
    std::string_view letter;
};

// "4.7" shifted by `places` powers of ten ("4700" for 3, "0.0047" for -3), without leading or
// trailing zeros beyond one before the point.
std::string Shifted(std::string_view whole, std::string_view fraction, int places) {
    // `point` counts the digits before the decimal point. "4.7" by 3 has digits "47" and point 4,
    // is padded to "4700" and has no right part. By -3 the point is -2, two zeros go in front, and
    // the result is "0" and "0047".
    std::string digits = std::string(whole) + std::string(fraction);
    int point = static_cast<int>(whole.size()) + places;
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<int>(digits.size())) digits.append(point - digits.size(), '0');
    std::string left = digits.substr(0, static_cast<size_t>(point));
    std::string right = digits.substr(static_cast<size_t>(point));
    // With nothing but zeros the search yields npos; the min turns that into the whole length, so
    // `left` becomes empty and is then set to "0".
    left.erase(0, std::min(left.find_first_not_of('0'), left.size()));
    if (left.empty()) left = "0";
    // If `right` holds only zeros, npos + 1 wraps to 0 and the whole part is erased, so no bare
    // point remains.
    right.erase(right.find_last_not_of('0') + 1);
    return right.empty() ? left : left + "." + right;
}

// The prefixes a lesson's value may carry.
std::optional<int> PrefixPower(std::string_view p) {
    // Case decides between m for 10^-3 and M for 10^6. No entry has a letter for G; "1G" for a
    // resistance becomes 1000 with the letter M.
    constexpr std::pair<std::string_view, int> kPrefixes[] = {
        {"p", -12}, {"n", -9}, {"u", -6}, {"µ", -6}, {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}};
    for (const auto& [prefix, power] : kPrefixes)
        if (p == prefix) return power;
    return std::nullopt;
}

// The value text `text` for the entry of `kind`: digits with a decimal point, a prefix, a unit
// symbol; the keys that type it, or why it cannot be typed.
std::optional<TypedValue> ValueKeys(std::string_view text, const ValueKind& kind,
                                    std::string& fault, Language language = Language::German) {
    // The German text is the key for the translation, so rewording a message here also means
    // changing the key it is looked up by.
    const auto T = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    size_t i = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    const std::string_view whole = text.substr(0, i);
    std::string_view fraction;
    // A decimal comma as the German and French screens draw it, or a point.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        const size_t start = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        fraction = text.substr(start, i - start);
    }
    // One side of the point is enough, so ".5" and "5." pass, while a sign, a lone point or empty
    // text ends here.
    if (whole.empty() && fraction.empty()) {
        fault = T("kein Wert wie 4.7k oder 100n");
        return std::nullopt;
    }
    std::string_view rest = TrimBlanks(text.substr(i));
    int power = 0;
    // The unit symbol comes off the end first, at most one of them, so that what is left can be
    // compared as a whole prefix: "100 nF" leaves "n". The symbols are matched with their case.
    for (const std::string_view symbol : kind.symbols) {
        if (!symbol.empty() && rest.size() >= symbol.size() &&
            rest.substr(rest.size() - symbol.size()) == symbol) {
            rest = TrimBlanks(rest.substr(0, rest.size() - symbol.size()));
            break;
        }
    }
    if (!rest.empty()) {
        const std::optional<int> prefix = PrefixPower(rest);
        if (!prefix) {
            fault = "\"" + std::string(rest) + "\"" + T(" ist kein Vorsatz (p, n, u, m, k, M)");
            return std::nullopt;
        }
        power = *prefix;
    }
    // The entry's own letter for the power, else its largest below (the number gets digits
    // before the point), else its smallest (digits after it).
    EntryLetter letter{"", 0};
    if (!kind.letters.empty()) {
        // "2 mF" has power -3; the largest capacitance letter not above it is u, and the shift by
        // 3 gives 2000 u. "500m" for a resistance has no letter at or below -3, so the second
        // search takes the smallest, the empty one with power 0, and the number becomes 0.5.
        const EntryLetter* best = nullptr;
        for (const EntryLetter& l : kind.letters)
            if (l.power <= power && (!best || l.power > best->power)) best = &l;
        if (!best)
            for (const EntryLetter& l : kind.letters)
                if (!best || l.power < best->power) best = &l;
        letter = *best;
    }
    TypedValue typed{Shifted(whole, fraction, power - letter.power), letter.letter};
    // What the entry reads from these keys: a value it takes is a float that is neither 0 nor
    // beyond the largest.
    const std::optional<float> value = ParseNumberPrefix(typed.number, letter.power);
    if (!value || *value == 0 || !std::isfinite(*value) || typed.number.size() > 40) {
        fault =
            T("außerhalb des Bereichs der Eingabe (mehr als 0, weniger als 3.4e38 in ihrer "
              "Einheit)");
        return std::nullopt;
    }
    return typed;
}

// The lesson settings as read, each with the line it stood on (0 for a link's).
struct Setting {
    std::string name, value;
    int line;
};

// What `name` says where a setting is wrong: "a.ortskurven:3", or for a link's "the link's C".
std::string Where(std::string_view name, const Setting& s) {
    // For a link, `name` is a translated prefix that ends in a blank, so the setting's name can
    // follow directly. Messages without a setting trim that blank off.
    if (s.line == 0) return std::string(name) + s.name;
    return std::string(name) + ":" + std::to_string(s.line);
}

LessonRead Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Works in passes because the settings may come in any order. The first rejects unknown names and
// finds the circuit, which decides what values the second may accept. The third picks up the
// values in the order of the entries and reports a missing one. The last checks combinations that
// depend on the exercise. The first fault found ends the reading, so a Lesson is returned only
// when every pass succeeded.
LessonRead Assemble(const std::vector<Setting>& settings, std::string_view name,
                    Language language) {
    const auto T = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    Lesson lesson;
    const Setting* circuit = nullptr;
    for (const Setting& s : settings) {
        if (std::find(std::begin(kSettings), std::end(kSettings), s.name) == std::end(kSettings))
            return Fail(Where(name, s) + ": " + T("unbekannte Einstellung ") + "\"" +
                        Printable(s.name) + "\" (" + std::string(kSettingList) + ")");
        // In a file, the comparison of line numbers puts the message on the later of two equal
        // names.
        for (const Setting& other : settings)
            if (&other != &s && other.name == s.name && other.line < s.line)
                return Fail(Where(name, s) + ": " + s.name + T(" doppelt angegeben"));
        if (s.name == "circuit") circuit = &s;
    }
    if (!circuit)
        return Fail(std::string(TrimBlanks(name)) + ": " + T("keine Schaltung (circuit = ") +
                    std::string(kCircuitList) + ")");
    const std::string& c = circuit->value;
    const CircuitEntries* named = EntriesNamed(c);
    if (!named)
        return Fail(Where(name, *circuit) + ": " + T("es gibt keine Schaltung ") + "\"" +
                    Printable(c) + "\" (" + std::string(kCircuitList) + ")");
    const CircuitEntries& entries = *named;
    lesson.circuit = entries.circuit;
    // Takes the table's spelling, so a lesson that says "y3" is written out again as "Y3".
    lesson.circuitName = entries.name;
    const std::span<const NamedValue> wanted(entries.values.data(),
                                             static_cast<size_t>(entries.count));
    // The circuit's value names as one text, such as "R, L, C", for the messages about a foreign
    // or a missing value.
    std::string takes;
    for (const NamedValue& v : wanted) takes += (takes.empty() ? "" : ", ") + std::string(v.name);
    for (const Setting& s : settings) {
        const auto is = [&s](std::string_view n) { return s.name == n; };
        if (is("circuit")) continue;
        if (is("speed")) {
            if (s.value != "fast" && s.value != "slow")
                return Fail(Where(name, s) + ": " + T("speed ist fast oder slow, nicht ") + "\"" +
                            Printable(s.value) + "\"");
            lesson.slow = s.value == "slow";
        } else if (is("colours")) {
            // No match leaves the optional empty, which is what the test after the loop detects;
            // the exercise names below work the same way.
            for (const SchemeChoice& choice : kSchemeChoices)
                if (SameLettersOf(s.value, SchemeName(choice.scheme)))
                    lesson.colours = choice.scheme;
            if (!lesson.colours)
                return Fail(Where(name, s) + ": " + T("kein Farbschema ") + "\"" +
                            Printable(s.value) +
                            "\" (FullColour, ColourOnWhite, ColourOnBlack, BlackOnWhite, "
                            "WhiteOnBlack)");
        } else if (is("lang")) {
            lesson.language = LanguageForCode(s.value);
            if (!lesson.language) {
                std::string codes;
                for (const LanguageEdition& row : Languages())
                    codes += (codes.empty() ? "" : ", ") + std::string(row.code);
                return Fail(Where(name, s) + ": " + T("keine Sprache ") + "\"" +
                            Printable(s.value) + "\" (" + codes + ")");
            }
        } else if (is("measured")) {
            // The name is stored as it stands; nothing here opens the file or checks that it
            // exists.
            if (s.value.empty())
                return Fail(Where(name, s) + ": " + T("measured nennt keine Datei"));
            lesson.measured = s.value;
        } else if (is("exercise")) {
            // The fit is tested on the table row's `extras` flag as well as on the circuit,
            // because Y1 to Y6 share their CircuitKind with circuits 1 to 6 and ExerciseFits is
            // given no more than that kind.
            for (const ExerciseChoice& choice : kExerciseChoices)
                if (SameLettersOf(s.value, choice.name)) lesson.exercise = choice.kind;
            if (!lesson.exercise)
                return Fail(Where(name, s) + ": " + T("keine Übung ") + "\"" + Printable(s.value) +
                            "\" (" + std::string(kExerciseList) + ")");
            // The exercises ask on the circuits of the menu, 1 to 6, swept from it.
            if (entries.extras || !ExerciseFits(*lesson.exercise, lesson.circuit))
                return Fail(Where(name, s) + ": " + T("die Übung ") + s.value +
                            T(" passt nicht zu Schaltung ") + c);
        } else if (is("tolerance")) {
            const std::optional<float> tolerance = ToleranceOf(s.value);
            if (!tolerance)
                return Fail(Where(name, s) + ": " +
                            T("tolerance ist eine Zahl von 0 bis unter 100 %, nicht ") + "\"" +
                            Printable(s.value) + "\"");
            lesson.tolerance = *tolerance;
        } else if (is("stop")) {
            if (s.value == "design")
                lesson.stop = LessonStop::Design;
            else if (s.value == "sweep")
                lesson.stop = LessonStop::Sweep;
            else if (s.value == "end")
                lesson.stop = LessonStop::End;
            else
                return Fail(Where(name, s) + ": " + T("stop ist design, sweep oder end, nicht ") +
                            "\"" + Printable(s.value) + "\"");
        } else {
            // What gets here is a known name with no branch above, so a component value or U1. It
            // has to be among those the circuit asks for.
            const auto v = std::find_if(wanted.begin(), wanted.end(),
                                        [&s](const NamedValue& n) { return n.name == s.name; });
            if (v == wanted.end())
                return Fail(Where(name, s) + ": " + T("Schaltung ") + c + T(" nimmt ") +
                            std::string(takes) + T(", nicht ") + s.name);
            std::string fault;
            // Called for its verdict alone: the typed form is dropped and the lesson keeps the
            // text as written. LessonKeyPresses converts it again when it builds the keys.
            if (!ValueKeys(s.value, *v->kind, fault, language))
                return Fail(Where(name, s) + ": " + s.name + " = " + Quoted(s.value) + ": " +
                            fault);
        }
    }
    // Follows the circuit's table and not the input, so `lesson.values` comes out in the order of
    // the entries even if a lesson lists C before R.
    for (const NamedValue& v : wanted) {
        const auto s = std::find_if(settings.begin(), settings.end(),
                                    [&v](const Setting& x) { return x.name == v.name; });
        if (s == settings.end())
            return Fail(std::string(TrimBlanks(name)) + ": " + T("Schaltung ") + c +
                        T(" braucht ") + std::string(takes) + "; " + std::string(v.name) +
                        T(" fehlt"));
        lesson.values.emplace_back(s->name, s->value);
    }
    // An exercise follows the sweep; a tolerance belongs to one.
    for (const Setting& s : settings) {
        // Can be decided only after the main pass, since `tolerance` or `stop` may stand before
        // `exercise` in the lesson.
        if (s.name == "tolerance" && !lesson.exercise)
            return Fail(Where(name, s) + ": " + T("tolerance ohne exercise"));
        if (s.name == "stop" && lesson.exercise && lesson.stop != LessonStop::End)
            return Fail(Where(name, s) + ": " + T("mit exercise nur stop = end"));
    }
    return {lesson, ""};
}

}  // namespace

// Cuts the text into lines, notes the number of each for messages and leaves the meaning of the
// settings to Assemble. Faults of form, such as bad UTF-8 or a line without "=", are therefore
// reported before any unknown name or wrong value.
LessonRead ParseLesson(std::string_view text, std::string_view name, Language language) {
    const auto T = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    if (text.size() > kLessonMaxBytes)
        return Fail(std::string(name) + ": " + T("größer als 64 KiB"));
    // A byte order mark is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Setting> settings;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++number;
        const std::string at = std::string(name) + ":" + std::to_string(number);
        // Runs before the comment is cut off, so invalid bytes are refused even behind a "#".
        for (size_t i = 0; i < line.size();) {
            const size_t n = Utf8Length(line, i);
            if (n == 0) return Fail(at + ": " + T("kein UTF-8-Text"));
            i += n;
        }
        // Takes off the carriage return of a CRLF line end. The "#" search that follows knows no
        // quoting, so a value cannot contain that character.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = TrimBlanks(line);
        if (!line.empty()) {
            // The first "=" divides the line; further ones belong to the value.
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                return Fail(at + ": " + T("keine Zeile \"Name = Wert\": ") + Quoted(line));
            settings.push_back({std::string(TrimBlanks(line.substr(0, equals))),
                                std::string(TrimBlanks(line.substr(equals + 1))), number});
        }
        // Ends the loop after the last line, with or without a final newline. Empty text passes
        // through once as an empty line and then fails in Assemble for want of a circuit.
        if (end == text.size()) break;
        start = end + 1;
    }
    return Assemble(settings, name, language);
}

namespace {

// A query's piece with %xx and + decoded; none for a broken escape.
std::optional<std::string> Decoded(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%') {
            // Both hex digits have to lie inside the piece: "%4" has size 2 and stops here, "%41"
            // has size 3 and becomes 4 * 16 + 1 = 65, the letter A.
            if (i + 2 >= s.size()) return std::nullopt;
            const auto hex = [](char h) {
                return h >= '0' && h <= '9'   ? h - '0'
                       : h >= 'a' && h <= 'f' ? h - 'a' + 10
                       : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                              : -1;
            };
            const int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

// Splits at "&" and "=" first and decodes the pieces afterwards, so an encoded "%26" or "%3D"
// stays part of its value. Empty pieces, as in "a=1&&b=2", are skipped, and a name without "="
// gets an empty value.
LessonRead ParseLessonQuery(std::string_view query, Language language) {
    const auto T = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    if (query.starts_with('?')) query.remove_prefix(1);
    if (query.size() > kLessonMaxBytes) return Fail(T("der Link") + ": " + T("größer als 64 KiB"));
    std::vector<Setting> settings;
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view piece = query.substr(start, end - start);
        // Moves on before the `continue` below, which would otherwise repeat the same piece for
        // ever. After the last piece this is past the size and ends the loop.
        start = end + 1;
        if (piece.empty()) continue;
        const size_t equals = piece.find('=');
        const std::optional<std::string> key = Decoded(piece.substr(0, equals));
        const std::optional<std::string> value =
            Decoded(equals == std::string_view::npos ? "" : piece.substr(equals + 1));
        if (!key || !value)
            return Fail(T("der Link") + ": " + T("eine kaputte %-Folge in ") + Quoted(piece));
        // Checked after decoding, because the escapes can produce any byte whatever the link's own
        // characters are.
        for (size_t i = 0; i < value->size();) {
            const size_t n = Utf8Length(*value, i);
            if (n == 0)
                return Fail(T("Link-Einstellung ") + Printable(*key) + ": " + T("kein UTF-8-Text"));
            i += n;
        }
        settings.push_back({*key, std::string(TrimBlanks(*value)), 0});
    }
    return Assemble(settings, T("Link-Einstellung "), language);
}

namespace {}  // namespace

// Puts into the program what the key presses cannot carry: the tolerance for any exercise, and for
// a mystery also the circuit and its values. The mystery's presses go straight to the exercise
// line without passing the entries, so this has to run before they are played.
void StartLesson(Program& p, const Lesson& lesson) {
    if (!lesson.exercise) return;
    p.exerciseTolerance = lesson.tolerance;
    if (*lesson.exercise != ExerciseKind::Mystery) return;
    const CircuitEntries* entries = EntriesNamed(lesson.circuitName);
    // Assemble already refuses an exercise on an extras circuit; this covers a Lesson that was put
    // together in another way.
    if (!entries || entries->extras || !IsCircuit(entries->circuit)) return;
    p.circuit = entries->circuit;
    for (int i = 0; i < entries->count; ++i) {
        const NamedValue& v = entries->values[static_cast<size_t>(i)];
        const auto given = std::find_if(lesson.values.begin(), lesson.values.end(),
                                        [&v](const auto& x) { return x.first == v.name; });
        // A value that is missing or cannot be typed is passed over, and the program keeps what it
        // had for it.
        if (given == lesson.values.end()) continue;
        std::string fault;
        const std::optional<TypedValue> typed = ValueKeys(given->second, *v.kind, fault);
        if (!typed) continue;
        // The keys the entries would have read, stored as they store them.
        const Component component = v.kind == &kResistance   ? Component::Resistance
                                    : v.kind == &kInductance ? Component::Inductance
                                                             : Component::Capacitance;
        StoreTypedValue(p, component, typed->number, typed->letter);
    }
}

// Follows the path a student takes: colour choice, circuit, entries, design screen, sweep,
// exercise. Circuit 1 with R = 4.7k, C = 100n and stop = sweep gives 1, then 4 . 7 Enter k Enter,
// then 1 0 0 Enter n Enter, then j. The lesson's language and measured file produce no keys.
std::vector<std::string> LessonKeyPresses(const Lesson& lesson) {
    std::vector<std::string> keys;
    const auto type = [&keys](std::string_view text) {
        for (const char c : text) keys.emplace_back(1, c);
    };
    // Comes first because the colour choice belongs to the main menu, which the circuit's key
    // leaves.
    if (lesson.colours)
        for (const SchemeChoice& choice : kSchemeChoices)
            if (choice.scheme == *lesson.colours) {
                keys.emplace_back("f");  // the menu's colour choice
                keys.emplace_back(choice.key);
            }
    const CircuitEntries* entries = EntriesNamed(lesson.circuitName);
    if (!entries) return keys;
    // The extras menu's exercise line and the kind's key, as the student chooses it.
    const auto exercise = [&keys, &lesson] {
        // Reads `*lesson.exercise`, so the lambda may be called only when an exercise is set. It
        // appends to the shared list and returns a copy of it.
        keys.push_back(ScanKey(scan::Extras));
        keys.emplace_back("u");
        for (const ExerciseChoice& choice : kExerciseChoices)
            if (choice.kind == *lesson.exercise) keys.emplace_back(choice.key);
        return keys;
    };
    // Returns before the circuit's keys and entries; the values come from StartLesson.
    if (lesson.exercise == ExerciseKind::Mystery) return exercise();
    if (entries->extras) keys.push_back(ScanKey(scan::Extras));
    type(entries->keys);
    for (int i = 0; i < entries->count; ++i) {
        const NamedValue& v = entries->values[static_cast<size_t>(i)];
        const auto given = std::find_if(lesson.values.begin(), lesson.values.end(),
                                        [&v](const auto& x) { return x.first == v.name; });
        // An incomplete lesson yields the keys up to the first value that is missing or cannot be
        // typed, so the replay ends waiting at that entry.
        if (given == lesson.values.end()) return keys;
        std::string fault;
        const std::optional<TypedValue> typed = ValueKeys(given->second, *v.kind, fault);
        if (!typed) return keys;
        type(typed->number);
        keys.emplace_back("\r");
        // Entries with unit letters take a second Enter. For plain ohms the letter is empty and
        // Enter alone is sent; U1 has no letters, so its number and one Enter complete it.
        if (!v.kind->letters.empty()) {
            type(typed->letter);
            keys.emplace_back("\r");
        }
    }
    // Each stop cuts the list where the student should take over: Design before the answer on the
    // design screen, Sweep before the choice between slow and fast.
    if (lesson.stop == LessonStop::Design) return keys;
    keys.emplace_back("j");  // "Recht so ?" on the design screen
    if (lesson.stop == LessonStop::Sweep) return keys;
    keys.emplace_back(lesson.slow ? "l" : "s");
    // The exercise line is opened after the sweep's key, because these exercises ask about the
    // curve just swept.
    if (lesson.exercise) return exercise();
    return keys;
}

// Joins the presses into one script, with names in braces for Enter and the extras key and a
// doubled "{" for a literal one. The example of circuit 1 becomes
// 14.7{Enter}k{Enter}100{Enter}n{Enter}j.
std::string LessonKeys(const Lesson& lesson) {
    std::string script;
    for (const std::string& key : LessonKeyPresses(lesson))
        script += key == "\r"                    ? "{Enter}"
                  : key == "{"                   ? "{{"
                  : key == ScanKey(scan::Extras) ? "{Extras}"
                                                 : key;
    return script;
}

namespace {

// A value's text for a lesson: its shortest digits with the prefix that puts one to three digits
// before the point ("100n", "4.7k"), which the entry reads back as the same float.
std::string ValueText(float v) {
    // Expects a positive finite value, which LessonOf checks. For 4700 the power climbs from -12
    // in steps of 3 and stops at 3, since 4700 is below 10^6; the digits are "4.7" and the index
    // (3 + 12) / 3 = 5 picks "k". The power stays between -12 and 6, which keeps the index within
    // the seven prefixes.
    const double exact = ShortestDecimal(v);
    int power = -12;
    while (power < 6 && exact >= std::pow(10.0, power + 3)) power += 3;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.9g", exact / std::pow(10.0, power));
    constexpr std::string_view kPrefixes[] = {"p", "n", "u", "m", "", "k", "M"};
    return digits + std::string(kPrefixes[(power + 12) / 3]);
}

// The lesson's name of the circuit on the screen: an admittance or divider screen of the extras
// by the descriptor it named, else the circuit the menu chose.
std::string ScreenCircuitName(const Program& p) {
    // Tested before the menu's circuit, because an admittance screen leaves p.circuit at the same
    // kind as the plain circuit and only the descriptor tells them apart. The names built here
    // have to match rows of kCircuitEntries: the number after "Y" is the value of CircuitKind, and
    // the divider's is DividerKind plus one.
    if (const LocusDescriptor* d = p.sweepScreen) {
        if (d->quantity == SweptQuantity::Admittance && IsCircuit(p.circuit) &&
            p.circuit != CircuitKind::Wien && d->variable == &kFrequency)
            return "Y" + std::to_string(static_cast<int>(p.circuit));
        for (const DividerKind kind : {DividerKind::RcLowPass, DividerKind::RcHighPass,
                                       DividerKind::RlLowPass, DividerKind::RlHighPass})
            if (d == &DividerLocus(kind) || d == &DividerBode(kind))
                return "divider" + std::to_string(static_cast<int>(kind) + 1);
    }
    return IsCircuit(p.circuit) ? std::to_string(static_cast<int>(p.circuit)) : "";
}

std::string_view ExerciseName(ExerciseKind kind) {
    for (const ExerciseChoice& choice : kExerciseChoices)
        if (choice.kind == kind) return choice.name;
    return "";
}

// A tolerance in per cent, its shortest digits ("10", "2.5"), which ToleranceOf reads back.
std::string ToleranceText(float tolerance) {
    char digits[32];
    // Multiplying the shortest decimal keeps the float's rounding out of the text: 0.1 gives "10",
    // where the float widened directly would give "10.0000001".
    std::snprintf(digits, sizeof digits, "%.9g", ShortestDecimal(tolerance) * 100);
    return digits;
}

}  // namespace

// Builds a lesson from what the program holds now. The exercise, tolerance, measured file and stop
// keep the defaults of Lesson. An empty result means that the screen has no circuit name in the
// table or that one of its values is unusable.
std::optional<Lesson> LessonOf(const Program& p) {
    const CircuitEntries* entries = EntriesNamed(ScreenCircuitName(p));
    if (!entries) return std::nullopt;
    Lesson lesson;
    lesson.circuit = entries->circuit;
    lesson.circuitName = entries->name;
    const auto value = [&p](std::string_view n) -> float {
        if (n == "R") return p.values.R;
        if (n == "L") return p.values.L;
        if (n == "C") return p.values.C;
        if (n == "U1") return p.values.U1;
        if (n == "R1") return p.wien.R1;
        if (n == "C1") return p.wien.C1;
        if (n == "R2") return p.wien.R2;
        // The last case takes whatever name is left, which today is C2; a new value name in the
        // table needs its own line before it.
        return p.wien.C2;
    };
    for (int i = 0; i < entries->count; ++i) {
        const std::string_view n = entries->values[static_cast<size_t>(i)].name;
        const float v = value(n);
        // The negated comparison catches NaN as well as zero and negative values, none of which
        // ValueKeys would accept on reading back.
        if (!(v > 0) || !std::isfinite(v)) return std::nullopt;
        lesson.values.emplace_back(std::string(n), ValueText(v));
    }
    lesson.slow = p.sweepDelaySeconds > 0;
    lesson.colours = p.scheme;
    lesson.language = p.language;
    return lesson;
}

// Writes the form that ParseLesson reads; the first line starts with "#" and is skipped there.
// Optional settings appear only when they are set, and a tolerance only when it differs from the
// default.
std::string LessonText(const Lesson& lesson) {
    std::string text = "# Ortskurven\ncircuit = " + lesson.circuitName + "\n";
    for (const auto& [name, value] : lesson.values)
        text.append(name).append(" = ").append(value) += '\n';
    text += std::string("speed = ") + (lesson.slow ? "slow" : "fast") + "\n";
    if (lesson.colours) text += "colours = " + std::string(SchemeName(*lesson.colours)) + "\n";
    if (lesson.language) text += "lang = " + std::string(EditionOf(*lesson.language).code) + "\n";
    if (!lesson.measured.empty()) text += "measured = " + lesson.measured + "\n";
    if (lesson.exercise) {
        text += "exercise = " + std::string(ExerciseName(*lesson.exercise)) + "\n";
        if (lesson.tolerance != kDefaultTolerance)
            text += "tolerance = " + ToleranceText(lesson.tolerance) + "%\n";
    }
    // Indexed by the number of the LessonStop value, so the order here has to follow that
    // enumeration.
    constexpr std::string_view kStops[] = {"design", "sweep", "end"};
    text += "stop = " + std::string(kStops[static_cast<int>(lesson.stop)]) + "\n";
    return text;
}

// Writes the form that ParseLessonQuery reads. The measured file's name is left out, and so is a
// stop at the end.
std::string LessonQuery(const Lesson& lesson) {
    std::string query = "circuit=" + lesson.circuitName;
    for (const auto& [name, value] : lesson.values)
        query.append("&").append(name).append("=") += value;
    query += std::string("&speed=") + (lesson.slow ? "slow" : "fast");
    if (lesson.colours) query += "&colours=" + std::string(SchemeName(*lesson.colours));
    if (lesson.language) query += "&lang=" + std::string(EditionOf(*lesson.language).code);
    if (lesson.exercise) {
        query += "&exercise=" + std::string(ExerciseName(*lesson.exercise));
        // Written without the per cent sign, which in a query would start an escape; ToleranceOf
        // accepts the bare number.
        if (lesson.tolerance != kDefaultTolerance)
            query += "&tolerance=" + ToleranceText(lesson.tolerance);
    }
    if (lesson.stop == LessonStop::Design) query += "&stop=design";
    if (lesson.stop == LessonStop::Sweep) query += "&stop=sweep";
    return query;
}

}  // namespace ok
