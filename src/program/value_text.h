// The value and frequency texts with their unit prefixes ("2.2kΩ", "1.59kHz").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// Each picks the picture of the decade band the value falls in and formats the value scaled to
// the band's prefix. The component formatters give no text (nullopt) for a value outside all
// their bands, NaN included; the frequency formatter gives a text for every value.
std::optional<std::string> FormatResistance(float R);
std::optional<std::string> FormatInductance(float L);
std::optional<std::string> FormatCapacitance(float C);
std::optional<std::string> FormatFrequency(float f);

// Any value of `unit` with the SI prefix (p ... G) that leaves three digits or fewer before the
// point: "2.20kΩ", "15.9mH", "250µS"; a value that is not a positive number as "0" and the unit.
std::string FormatWithPrefix(float value, std::string_view unit);

}  // namespace ok
