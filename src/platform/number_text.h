// Number pictures and the decimal conversions of the line inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// Formats `value` by a "#" picture (mask) as the screens use it, e.g. "##.#kΩ". UTF-8 in and out.
std::string FormatNumber(float value, std::string_view mask);

// The conversion ReadNumber applies to a typed line: leading blanks skipped, then the longest
// prefix that reads as a plain decimal number (sign, digits, one decimal point, exponent) rounded
// once to a 32-bit float. No number at all, or one that overflows a 32-bit float: nullopt.
// "nan", "inf", "0x10" and the like are no number (or the decimal prefix they start with).
std::optional<float> ParseNumberPrefix(std::string_view text);

// The number-to-text conversion of a 32-bit float: a leading blank for values that are not
// negative, "-" otherwise, at most seven significant digits, no trailing zeros (" 2.2", "-0.5").
std::string NumberToText(float value);

}  // namespace ok
