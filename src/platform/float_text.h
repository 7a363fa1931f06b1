// Decimal text of 32-bit floats, both ways, in exact integer arithmetic of its own. The program
// does not take these conversions from the C++ library: every build (the native one and the
// browser's) must turn the same text into the same float and the same float into the same text,
// digit for digit, whatever library it links.
#pragma once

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

// How a decimal number fits a float.
enum class FloatFit {
    Fits,       // the nearest float, or zero for a number that is zero
    Overflow,   // rounds beyond the largest float
    Underflow,  // not zero, but rounds to zero
};

// The float nearest to (−)digits × 10^exponent, a tie going to the float with the even last
// mantissa bit: the number rounded once, however many digits it has. `digits` are decimal digits
// only (leading zeros allowed). `out` is set when the number fits.
FloatFit DecimalToFloat(bool negative, std::string_view digits, long long exponent, float& out);

// The shortest text that reads back as `value` (finite): the fewest significant digits, of those
// the one nearest to the value (a tie to the even digit), written "12.5", "0.001" or "1e-05",
// whichever is shorter (the fixed form when both are as long); a whole number in fixed form is
// written with all its digits ("123456790528"). Zero is "0" or "-0".
std::string ShortestFloatText(float value);

}  // namespace ok
