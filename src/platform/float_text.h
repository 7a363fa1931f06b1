// Decimal text of floating-point numbers, both ways. The digits come from well-kept libraries that
// are exact in every build: {fmt} (header-only, the same code natively and in the browser) finds
// the shortest and the exact digits, the C library's strtof rounds a decimal to the nearest float
// (glibc and the browser build's C library both round correctly). What is written here is only
// how the digits are laid out. The texts use "." whatever the locale: the program never sets one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// A finite number as its decimal digits: value = 0.d1d2d3... × 10^pointAt, written out as
// d1..d(pointAt) "." d(pointAt+1)... The digits carry no leading or trailing zeros; zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;
};

// The exact decimal expansion of a finite float: every float is a dyadic fraction, whose expansion
// ends after at most 149 decimals. Zero (also -0) gives no digits and no sign.
Decimal ExactDecimal(float value);

// The float nearest to (−)digits × 10^exponent, a tie going to the float with the even last
// mantissa bit: the number rounded once, however many digits it has. `digits` are decimal digits
// only (leading zeros allowed). A number that rounds beyond the largest float is nullopt; one
// that is not zero but rounds to zero gives +0.
std::optional<float> NearestFloat(bool negative, std::string_view digits, long long exponent);

// The shortest text that reads back as `value` (finite): the fewest significant digits, of those
// the one nearest to the value (a tie to the even digit), written "12.5", "0.001" or "1e-05",
// whichever is shorter (the fixed form when both are as long); a whole number in fixed form is
// written with all its digits ("123456790528"). Zero is "0" or "-0". (What std::to_chars writes.)
std::string ShortestFloatText(float value);

// The double nearest to the shortest decimal of `value` (100 nF is 1e-7, not the float's
// 1.00000001e-7); infinities and NaN as they are.
double ShortestDecimal(float value);

// Appends the shortest text that reads back as `value`, as a table shows numbers: the fewest
// significant digits (the nearest of them), as a plain decimal from 0.0001 up to below 1e16
// ("10", "0.0025", "1234567.5") and with an exponent outside that ("1e-05",
// "1.5603425793323074e+20"); "inf", "-inf", "nan".
void AppendShortestText(std::string& out, double value);

// `value` rounded once to `significant` digits (1 to 17) and written with the SI prefix of its
// power of a thousand, from f to T, a blank before it, then `unit`, as a person reads a value:
// with 4 digits "497.4 Ω", "1.592 kΩ", "-6.911 mΩ", "100.0 Ω", "62.82 mVss"; 0 is "0 Ω".
// Beyond the prefixes an exponent: "3.403e+38 Ω"; infinities are "∞ Ω" and "-∞ Ω".
std::string PrefixedText(double value, int significant, std::string_view unit);

// `value` rounded once to `significant` digits: plain from 0.0001 up to below 10^significant
// ("-45.00", "0.3960", "90.00"), an exponent outside ("1.000e-05"); 0 is "0"; "∞", "-∞".
std::string SignificantText(double value, int significant);

// `value` (finite) rounded once to `significant` digits in a plain exponent form without
// trailing zeros, a "+" or leading zeros in the exponent: "3.5e38", "3e-1", "1.59e3".
std::string ExponentText(double value, int significant);

}  // namespace ok
