// Number pictures and the decimal conversions of the line inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// Formats `value` by a "#" picture (mask) as the screens use it, e.g. "##.#kΩ". UTF-8 in and out.
// A NaN fills the field with "-" (the "." kept, "--.-kΩ"); an infinity takes the overflow form
// with "∞" for its digits ("%∞kΩ", "%-∞kΩ").
std::string FormatNumber(float value, std::string_view mask);

// FormatNumber of value × 10^powerOfTen, the product taken exactly (a decimal shift of the exact
// value), so that a unit prefix never rounds the value before the picture does.
std::string FormatNumberScaled(float value, int powerOfTen, std::string_view mask);

// The one reading of a typed number, the conversion ReadNumber applies to a typed line: leading
// blanks skipped, then the longest prefix that reads as a plain decimal number (sign, digits, one
// decimal point, an exponent "E3", "e-9" only when it has digits), times 10^powerOfTen (a unit's
// power, 3 for "k"), rounded once to a 32-bit float. No number at all, or one that overflows a
// 32-bit float: nullopt. "nan", "inf", "0x10" and the like are no number (or the decimal prefix
// they start with).
std::optional<float> ParseNumberPrefix(std::string_view text, int powerOfTen = 0);

// The number-to-text conversion of a 32-bit float: a leading blank for values that are not
// negative, "-" otherwise, at most seven significant digits, no trailing zeros (" 2.2", "-0.5").
// Values of ten million and more, and values whose fixed form would need more than seven digit
// places after the point, are written with an exponent (" 1E+07", " 1.5E-08").
std::string NumberToText(float value);

// NumberToText of `value` followed by a unit's power of ten: " 2.2" and 3 give " 2.2E3". A
// number text that already has an exponent takes the power into it (1E7 and 3 give " 1E+10"), so
// that the unit is never lost.
std::string NumberToText(float value, int powerOfTen);

}  // namespace ok
