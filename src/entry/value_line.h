// A value typed on a line of cells: its number, then (unless it has no unit) its unit letter, each
// with its prompt on the status line. The entries of the extras (the frequency and range of a
// locus over a component, an exercise's answers) all read their values so.
#pragma once

#include <optional>
#include <string_view>

#include "entry/value_input.h"
#include "program/program.h"

namespace ok {

// Where the value is typed: the number at (row, numberColumn), its letter at letterColumn.
struct ValueCells {
    int row, numberColumn, letterColumn;
};

struct TypedValue {
    float value = 0;
    std::optional<int> power;  // the power of ten the letter took
};

// The power of ten of a typed unit letter, or `previous` for a letter it does not know.
using UnitPowerOf = std::optional<int> (*)(std::string_view unit, std::optional<int> previous);

// Reads the number and then, if `power` is given, its unit letter. Leaves the sequence
// (BackToMenu) on an empty line or one without a number; nullopt for a value that is not above 0.
std::optional<TypedValue> ReadTypedValue(Program& p, ValueCells at, std::string_view numberPrompt,
                                         std::string_view letterPrompt, UnitPowerOf power,
                                         std::optional<int> previous);

// The frequency's letters: none for Hz, "k", "M".
std::optional<int> FrequencyPower(std::string_view unit, std::optional<int> previous);

// The letters of component C, as its entry takes them (UnitPower).
template <Component C>
std::optional<int> ComponentPower(std::string_view unit, std::optional<int> previous) {
    return UnitPower(C, unit, previous);
}

}  // namespace ok
