#include "platform/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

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

namespace {

// |value| (finite, not 0) rounded once to `significant` digits: the digits without the point,
// and the power of ten of the first one.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits RoundTo(double value, int significant) {
    char text[64];
    const char* end = fmt::format_to(text, FMT_COMPILE("{:.{}e}"), std::fabs(value),
                                     std::clamp(significant, 1, 17) - 1);
    const std::string_view written(text, static_cast<size_t>(end - text));
    const size_t e = written.find('e');
    RoundedDigits r;
    for (const char c : written.substr(0, e))
        if (c != '.') r.digits += c;
    std::from_chars(written.data() + e + 1 + (written[e + 1] == '+'),
                    written.data() + written.size(), r.exponent);
    return r;
}

// The digits with the point after the first `before` of them (all of them when there are fewer).
std::string WithPoint(const std::string& digits, int before) {
    const size_t n = static_cast<size_t>(before);
    if (n >= digits.size()) return digits + std::string(n - digits.size(), '0');
    return digits.substr(0, n) + "." + digits.substr(n);
}

std::string Sign(double value) {
    return std::signbit(value) ? "-" : "";
}

}  // namespace

std::string PrefixedText(double value, int significant, std::string_view unit) {
    const std::string tail = " " + std::string(unit);
    if (std::isnan(value)) return "nan" + tail;
    if (std::isinf(value)) return Sign(value) + "∞" + tail;
    if (value == 0) return "0" + tail;
    static constexpr std::string_view kPrefixes[] = {"f", "p", "n", "µ", "m",
                                                     "",  "k", "M", "G", "T"};
    constexpr int kLowest = -5;  // f: 10^-15
    const RoundedDigits r = RoundTo(value, significant);
    const int thousands = (r.exponent >= 0 ? r.exponent : r.exponent - 2) / 3;
    if (thousands < kLowest || thousands >= kLowest + static_cast<int>(std::size(kPrefixes)))
        return Sign(value) + WithPoint(r.digits, 1) + "e" + (r.exponent < 0 ? "-" : "+") +
               (std::abs(r.exponent) < 10 ? "0" : "") + std::to_string(std::abs(r.exponent)) + tail;
    return Sign(value) + WithPoint(r.digits, r.exponent - 3 * thousands + 1) + " " +
           std::string(kPrefixes[thousands - kLowest]) + std::string(unit);
}

std::string SignificantText(double value, int significant) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return Sign(value) + "∞";
    if (value == 0) return "0";
    const RoundedDigits r = RoundTo(value, significant);
    if (r.exponent < -4 || r.exponent >= significant)
        return Sign(value) + WithPoint(r.digits, 1) + "e" + (r.exponent < 0 ? "-" : "+") +
               (std::abs(r.exponent) < 10 ? "0" : "") + std::to_string(std::abs(r.exponent));
    if (r.exponent >= 0) return Sign(value) + WithPoint(r.digits, r.exponent + 1);
    return Sign(value) + "0." + std::string(static_cast<size_t>(-r.exponent - 1), '0') + r.digits;
}

std::string ExponentText(double value, int significant) {
    if (value == 0) return "0";
    const RoundedDigits r = RoundTo(value, significant);
    std::string digits = r.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return Sign(value) + WithPoint(digits, 1) + "e" + std::to_string(r.exponent);
}

void AppendShortestText(std::string& out, double value) {
    Buffer text;
    const char* end = fmt::format_to(text, FMT_COMPILE("{}"), value);
    out.append(text, static_cast<size_t>(end - text));
}

}  // namespace ok
