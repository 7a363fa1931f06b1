// The value and frequency texts with their unit prefixes ("2.2kΩ", "1.59kHz").
#pragma once

#include <optional>
#include <string>

namespace ok {

// Each picks the picture of the decade band the value falls in and formats the value scaled to
// the band's prefix. The component formatters give no text (nullopt) for a value outside all
// their bands, NaN included; the frequency formatter gives a text for every value.
std::optional<std::string> FormatResistance(float R);
std::optional<std::string> FormatInductance(float L);
std::optional<std::string> FormatCapacitance(float C);
std::optional<std::string> FormatFrequency(float f);

}  // namespace ok
