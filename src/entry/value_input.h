// The entries of R, L, C and U1 on the value panel and the status line.
#pragma once

#include <optional>
#include <string_view>

#include "program/program.h"

namespace ok {

// Each entry either completes (the value and its text stored in p.values) or, for 0, an empty
// line or a line without a number, sets the quantity's number to 0 and throws BackToMenu.
void EnterResistance(Program& p);
void EnterInductance(Program& p);
void EnterCapacitance(Program& p);
void EnterVoltageU1(Program& p);

enum class Quantity { Resistance, Inductance, Capacitance };

// The exponent suffix for the unit text typed into the letter field: the suffix of the matching
// letter (exact, case-sensitive), else `previous` (the suffix the quantity used last time, empty
// at the first entry, which means the base unit).
std::string_view UnitSuffix(Quantity q, std::string_view unitText, std::string_view previous);

// The value of a number line typed with a unit suffix ("E3", "E-12"; "" is the base unit): the
// typed decimal number × 10^exponent, rounded once to a 32-bit float, so that the suffix counts
// even for a number that itself carries an exponent. nullopt when the line holds no number or the
// value does not fit a 32-bit float.
std::optional<float> ComposeValue(std::string_view typedLine, std::string_view suffix);

}  // namespace ok
