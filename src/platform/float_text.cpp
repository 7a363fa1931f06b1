#include "platform/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#define FMT_HEADER_ONLY
// No locale: the texts never group digits, and the locale would bring all of its facets along.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fmt/compile.h>
#include <fmt/format.h>

namespace ok {
namespace {

// Room for any text below: the exact digits of a float have at most 112 significant digits.
constexpr int kExactDecimals = 120;
using Buffer = char[kExactDecimals + 16];

// Digits and point of a text "[-]d.ddd...e±x" or "[-]ddd.ddd" as {fmt} writes a finite number.
Decimal DecimalOfText(std::string_view text) {
    Decimal d;
    size_t i = 0;
    d.negative = !text.empty() && text[0] == '-';
    if (d.negative) ++i;
    int before = 0;  // digits written before the point
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else if (!(d.digits.empty() && text[i] == '0')) {
            d.digits.push_back(text[i]);
            if (!point) ++before;
        } else if (point) {
            --before;  // a zero between the point and the first digit
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        const bool negative = text[++i] == '-';
        for (++i; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    d.pointAt = before + exponent;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d = {};
    return d;
}

}  // namespace

Decimal ExactDecimal(float value) {
    Buffer text;
    // Enough decimals for every digit: the rest are zeros.
    const char* end = fmt::format_to(text, FMT_COMPILE("{:.{}e}"), double{value}, kExactDecimals);
    return DecimalOfText({text, static_cast<size_t>(end - text)});
}

std::optional<float> NearestFloat(bool negative, std::string_view digits, long long exponent) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return negative ? -0.0f : 0.0f;
    // Without a decimal point, the text reads alike in every locale.
    std::string text = negative ? "-" : "";
    text.append(digits.substr(first));
    text += 'e' + std::to_string(exponent);
    const float value = std::strtof(text.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;
    if (value == 0) return 0.0f;
    return value;
}

std::string ShortestFloatText(float value) {
    Buffer text;
    const char* end = fmt::format_to(text, FMT_COMPILE("{}"), value);
    const Decimal shortest = DecimalOfText({text, static_cast<size_t>(end - text)});
    const std::string sign = std::signbit(value) ? "-" : "";
    if (shortest.digits.empty()) return sign + "0";
    const std::string& digits = shortest.digits;
    const int pointAt = shortest.pointAt;

    const int count = static_cast<int>(digits.size());
    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += '.' + digits.substr(1);
    const int e = pointAt - 1;
    scientific += e < 0 ? "e-" : "e+";
    if (e > -10 && e < 10) scientific += '0';
    scientific += std::to_string(e < 0 ? -e : e);

    std::string fixed;
    if (pointAt <= 0) {
        fixed = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= count) {
        // A whole number: all its digits, as it is exactly (a float this large is whole).
        const Decimal exact = ExactDecimal(value);
        fixed = exact.digits +
                std::string(static_cast<size_t>(exact.pointAt) - exact.digits.size(), '0');
    } else {
        fixed = digits.substr(0, static_cast<size_t>(pointAt)) + '.' +
                digits.substr(static_cast<size_t>(pointAt));
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

double ShortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    Buffer text;
    char* end = fmt::format_to(text, FMT_COMPILE("{}"), value);
    double shortest = 0;
#if defined(__cpp_lib_to_chars)
    // Rounded as strtod rounds (correctly), a good deal faster: a capture reads back millions.
    std::from_chars(text, end, shortest);
#else
    *end = '\0';
    shortest = std::strtod(text, nullptr);
#endif
    if (std::fabs(value) < 16777216.0f) return shortest;
    // From 2^24 on every float is whole, and ShortestFloatText writes it with all its digits
    // (the float exactly) when that is not longer than its shortest digits with an exponent.
    const Decimal d = DecimalOfText({text, static_cast<size_t>(end - text)});
    const int count = static_cast<int>(d.digits.size());
    // Rounded up to a power of ten, the shortest digits have one place more than the float.
    const bool roundedUp = d.digits == "1" && std::fabs(double{value}) < std::fabs(shortest);
    const int fixedLength = d.pointAt - (roundedUp ? 1 : 0);
    const int scientificLength = count + (count > 1 ? 1 : 0) + 4;  // "e+" and two digits
    return fixedLength <= scientificLength ? double{value} : shortest;
}

void AppendShortestText(std::string& out, double value) {
    Buffer text;
    const char* end = fmt::format_to(text, FMT_COMPILE("{}"), value);
    out.append(text, static_cast<size_t>(end - text));
}

}  // namespace ok
