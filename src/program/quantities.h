// What a sweep screen plots and what it runs over: one row per quantity (its symbol, its units,
// the headers of the capture tables, the readout's words, the names the measured reader takes),
// and the swept variable. Whatever names a quantity or a unit looks it up here, so that another
// quantity is another row, never a test for one quantity or the other.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ok {

// What the curve of a sweep screen shows.
enum class SweptQuantity {
    Impedance,      // Z in ohms (circuits 1 to 6)
    OutputVoltage,  // the Wien network's U2 in volts peak-to-peak, as a phasor (its locus)
    PassBand,       // the same U2 over the swept variable (its Bode diagram)
    Admittance,     // Y = 1/Z in siemens, as a phasor (the admittance screens of circuits 1 to 6)
    VoltageRatio,   // a voltage divider's U2/U1, dimensionless, as a phasor (its locus)
    RatioPassBand,  // the same U2/U1 over the swept variable (its Bode diagram)
};

// Names a CSV header may give a column (lower case, blanks removed) and the units it may name
// (the first is the one a message names, and the one a column without a unit is taken in).
struct ColumnNames {
    std::array<std::string_view, 3> names;
    std::array<std::string_view, 5> units;
};

struct QuantityRow {
    SweptQuantity quantity;
    std::string_view symbol;      // "Z", "U2", "Y"
    std::string_view tableUnit;   // as the CSV tables write it: "Ohm", "Vpp", "S"
    std::string_view screenUnit;  // as the screens and the pointer readout write it: "Ω", "Vss";
                                  // none for a ratio ("1" in the tables)
    std::string_view planeUnit;   // the unit of the plane's scale: "Ω", "V", "S"
    // A locus (a phasor in the plane: real and imaginary part in the tables) or its magnitude
    // over the swept variable (the pass band).
    bool phasor;
    // The quantity of the measured points this curve takes: the pass band takes those of U2.
    SweptQuantity measuredAs;
    // The measured reader's columns: real part, imaginary part, magnitude ("rez", "re(z)", ...).
    ColumnNames real, imaginary, magnitude;
    // The quantity whose inverse this one is (Y = 1/Z): its measured points are drawn inverted.
    std::optional<SweptQuantity> reciprocal;
};

// The row of a quantity.
const QuantityRow& QuantityOf(SweptQuantity quantity);
// Every row, in the order of SweptQuantity.
std::span<const QuantityRow> Quantities();

// What a sweep runs over: its symbol and unit, and the names the measured reader takes for its
// column: the frequency, or the component a locus at a fixed frequency runs over.
struct SweptVariable {
    std::string_view symbol;  // "f"
    std::string_view unit;    // "Hz"
    ColumnNames column;
};
inline constexpr SweptVariable kFrequency = {
    "f", "Hz", {{"f", "frequency", "frequenz"}, {"Hz", "hz"}}};
// The component a sweep at a fixed frequency runs over.
inline constexpr SweptVariable kResistanceVariable = {
    "R", "Ohm", {{"r", "resistance", "widerstand"}, {"Ohm", "ohm", "ohms", "Ω"}}};
inline constexpr SweptVariable kInductanceVariable = {
    "L", "H", {{"l", "inductance", "induktivität"}, {"H", "h"}}};
inline constexpr SweptVariable kCapacitanceVariable = {
    "C", "F", {{"c", "capacitance", "kapazität"}, {"F", "f"}}};
// The phase column of the tables and of the measured reader.
inline constexpr ColumnNames kPhaseColumn = {{"phase", "phi", "φ"},
                                             {"degrees", "degrees", "degree", "deg", "°"}};

// "f in Hz": the header of the swept variable's column.
std::string ColumnHeader(const SweptVariable& variable);
// The header line of the capture table of a curve over `variable`, without its line feed:
// "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees" ("f in Hz,U2 in Vpp,phase in
// degrees" for the pass band).
std::string SweptTableHeader(SweptQuantity quantity, const SweptVariable& variable);

}  // namespace ok
