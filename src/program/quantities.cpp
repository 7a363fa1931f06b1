#include "program/quantities.h"

namespace ok {

namespace {

// Spelled out: GCC cannot read value-initialised views of this table in the check below.
constexpr ColumnNames kNoColumn = {{"", "", ""}, {"", "", "", "", ""}};

// clang-format off
constexpr QuantityRow kQuantities[] = {
    // quantity, symbol, units (tables, screens, plane), phasor, measured as; reader's columns
    {SweptQuantity::Impedance, "Z", "Ohm", "Ω", "Ω", true, SweptQuantity::Impedance,
     {{"rez", "re(z)"}, {"Ohm", "ohm", "ohms", "Ω"}},
     {{"imz", "im(z)"}, {"Ohm", "ohm", "ohms", "Ω"}},
     {{"|z|", "z"}, {"Ohm", "ohm", "ohms", "Ω"}},
     SweptQuantity::Admittance},
    {SweptQuantity::OutputVoltage, "U2", "Vpp", "Vss", "V", true, SweptQuantity::OutputVoltage,
     {{"reu2", "re(u2)"}, {"Vpp", "vpp", "vss"}},
     {{"imu2", "im(u2)"}, {"Vpp", "vpp", "vss"}},
     {{"|u2|", "u2"}, {"Vpp", "vpp", "vss"}},
     std::nullopt},
    // The pass band's points are U2's: the reader takes them as the output voltage's.
    {SweptQuantity::PassBand, "U2", "Vpp", "Vss", "V", false, SweptQuantity::OutputVoltage,
     kNoColumn, kNoColumn, kNoColumn, std::nullopt},
    {SweptQuantity::Admittance, "Y", "S", "S", "S", true, SweptQuantity::Admittance,
     {{"rey", "re(y)"}, {"S", "s"}},
     {{"imy", "im(y)"}, {"S", "s"}},
     {{"|y|", "y"}, {"S", "s"}},
     SweptQuantity::Impedance},
    // A voltage divider's U2/U1: a number, written "1" where a unit stands in a table.
    {SweptQuantity::VoltageRatio, "U2/U1", "1", "", "1", true, SweptQuantity::VoltageRatio,
     {{"reu2/u1", "re(u2/u1)"}, {"1"}},
     {{"imu2/u1", "im(u2/u1)"}, {"1"}},
     {{"|u2/u1|", "u2/u1"}, {"1"}},
     std::nullopt},
    {SweptQuantity::RatioPassBand, "U2/U1", "1", "", "1", false, SweptQuantity::VoltageRatio,
     kNoColumn, kNoColumn, kNoColumn, std::nullopt},
};
// clang-format on

// Each quantity has its row at its index, with its symbol and units; no two quantities read
// their measured points under one name.
consteval bool RowsAreWhole() {
    const auto& rows = kQuantities;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const QuantityRow& row = rows[i];
        if (static_cast<size_t>(row.quantity) != i) return false;
        // Only a ratio (its table unit "1") is written on the screens without a unit.
        if (row.symbol.empty() || row.tableUnit.empty() || row.planeUnit.empty() ||
            (row.screenUnit.empty() && row.tableUnit.compare("1") != 0))
            return false;
        const QuantityRow& measured = rows[static_cast<size_t>(row.measuredAs)];
        if (measured.measuredAs != row.measuredAs || measured.real.names[0].empty()) return false;
        const std::string_view name = row.real.names[0];
        for (size_t j = 0; j < i; ++j)
            if (!name.empty() && rows[j].real.names[0].compare(name) == 0) return false;
    }
    return std::size(rows) == static_cast<size_t>(SweptQuantity::RatioPassBand) + 1;
}
static_assert(RowsAreWhole(), "a quantity without its row, out of place or incomplete");

}  // namespace

const QuantityRow& QuantityOf(SweptQuantity quantity) {
    const auto i = static_cast<size_t>(quantity);
    return kQuantities[i < std::size(kQuantities) ? i : 0];
}

std::span<const QuantityRow> Quantities() {
    return kQuantities;
}

std::string ColumnHeader(const SweptVariable& variable) {
    return std::string(variable.symbol) + " in " + std::string(variable.unit);
}

std::string SweptTableHeader(SweptQuantity quantity, const SweptVariable& variable) {
    const QuantityRow& row = QuantityOf(quantity);
    const std::string symbol(row.symbol), in = " in " + std::string(row.tableUnit);
    std::string header = ColumnHeader(variable);
    if (row.phasor)
        header += ",Re " + symbol + in + ",Im " + symbol + in + ",|" + symbol + "|" + in;
    else
        header += "," + symbol + in;
    return header + ",phase in " + std::string(kPhaseColumn.units[0]);
}

}  // namespace ok
