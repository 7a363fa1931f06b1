/*
 * Reads one number and, if a unit function is given, its unit letter from a row of the value
 * panel. A line without a number throws BackToMenu, whereas an unusable value returns nullopt so
 * that the caller can ask again.
 */
#include "entry/value_line.h"

#include <string>

#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

void Prompt(Program& p, std::string_view text) {
    Erase(p, kStatusLine);
    MenuKeyLegend(p);
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0, text);
}

}  // namespace

std::optional<TypedValue> ReadTypedValue(Program& p, ValueCells at, std::string_view numberPrompt,
                                         std::string_view letterPrompt, UnitPowerOf power,
                                         std::optional<int> previous) {
    Machine& m = p.m;
    Prompt(p, numberPrompt);
    // Blanks ten cells, which for columns 52 and 61 includes the old unit letter.
    m.PrintAt(at.row, at.numberColumn, "          ");
    m.PrintAt(at.row, at.numberColumn, "");
    const std::string line = m.ReadNumberLine();
    const std::optional<float> number = ParseNumberPrefix(line);
    if (!number) throw BackToMenu{};
    m.PrintAt(at.row, at.numberColumn, NumberToText(*number));
    // Written as a negation so that NaN is refused too.
    if (!(*number > 0)) return std::nullopt;
    TypedValue typed;
    if (!power) {
        typed.value = *number;
        return typed;
    }
    Prompt(p, letterPrompt);
    m.PrintAt(at.row, at.letterColumn, "");
    const std::string unit = m.ReadText();
    m.PrintAt(at.row, at.letterColumn, unit.empty() ? " " : unit.substr(0, 1));
    typed.power = power(unit, previous);
    // Parses the typed digits again together with the power: "1.5" and "k" give 1500. The product
    // can overflow or shrink to 0, hence the second check.
    const std::optional<float> value = ParseNumberPrefix(line, typed.power.value_or(0));
    if (!value || !(*value > 0)) return std::nullopt;
    typed.value = *value;
    return typed;
}

// Empty text means Hz and does not fall back; only an unknown letter takes the previous power.
std::optional<int> FrequencyPower(std::string_view unit, std::optional<int> previous) {
    if (unit.empty()) return 0;
    if (unit == "k") return 3;
    if (unit == "M") return 6;
    return previous;
}

}  // namespace ok
