// The entries of R, L, C and U1 on the value panel and the status line.
#pragma once

#include <optional>
#include <string_view>

#include "program/program.h"

namespace ok {

// The value panel the entries of R, L and C fill in, at the top right of the menu: its heading
// with the unit letters, and a row for each with the unit and the range.
void DrawValuePanel(Program& p);

// Each entry either completes (the value and its text stored in p.values) or, for 0, an empty
// line or a line without a number, sets the quantity's number to 0 and throws BackToMenu. The R
// entry only stores R: the sequences choose the plot scale from it in a step of their own.
void EnterResistance(Program& p);
void EnterInductance(Program& p);
void EnterCapacitance(Program& p);
void EnterVoltageU1(Program& p);

// What the entry of `c` stores of a typed number line and unit letter, without drawing: the
// unit's power, the value and its text (a lesson puts hidden values in this way). False, with
// the value left as it was: no usable value (the entry then gives the sequence up).
bool StoreTypedValue(Program& p, Component c, std::string_view line, std::string_view unit);

// The power of ten for the unit text typed into the letter field of component `c`: the power of
// the matching letter (exact, case-sensitive; 3 for "k", -12 for "p", 0 for R's empty text), else
// `previous` (the power the component's entry took last time, none at the first entry, which
// means the base unit).
std::optional<int> UnitPower(Component c, std::string_view unitText, std::optional<int> previous);

}  // namespace ok
