#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/float_text.h"

namespace ok {
namespace {

// Keeps the first `keep` digits (counted from the first significant one; 0 or less keeps none),
// rounding half away from zero. A carry out of the first digit adds a digit in front.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(keep > 0 ? keep : 0);
    if (up) {
        int i = static_cast<int>(d.digits.size()) - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointAt;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointAt = 0;
}

// Digit at place `i` of the written-out number (0 = first digit before the point when pointAt
// is positive); zeros outside the significant digits.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// The picture split into the text before the field, the field and the text after it. "_" takes
// the next character literally; a "_" at the very end stands for itself.
struct Picture {
    std::string before, after;
    bool hasField = false;
    int intPlaces = 0;
    bool point = false;
    int decimals = 0;
};

Picture ParsePicture(std::string_view mask) {
    Picture pic;
    std::size_t i = 0;
    const std::size_t n = mask.size();
    auto copyLiteral = [&](std::string& out) {
        if (mask[i] == '_' && i + 1 < n) ++i;
        out.push_back(mask[i]);
        ++i;
    };
    while (i < n && !pic.hasField) {
        if (mask[i] == '#' || (mask[i] == '.' && i + 1 < n && mask[i + 1] == '#')) {
            pic.hasField = true;
        } else {
            copyLiteral(pic.before);
        }
    }
    if (pic.hasField) {
        while (i < n && mask[i] == '#') {
            ++pic.intPlaces;
            ++i;
        }
        if (i < n && mask[i] == '.') {
            pic.point = true;
            ++i;
            while (i < n && mask[i] == '#') {
                ++pic.decimals;
                ++i;
            }
        }
    }
    while (i < n) copyLiteral(pic.after);
    return pic;
}

std::string FormatField(const Picture& pic, const Decimal& value) {
    Decimal d = value;
    // The value is known to 19 significant digits, then rounded to the picture's last decimal.
    RoundDigits(d, 19);
    RoundDigits(d, d.pointAt + pic.decimals);

    std::string intDigits;
    for (int i = 0; i < d.pointAt; ++i) intDigits.push_back(DigitAt(d, i));
    std::string decimals;
    for (int j = 0; j < pic.decimals; ++j) decimals.push_back(DigitAt(d, d.pointAt + j));

    // The sign takes an integer place of its own, written directly before the first digit.
    const std::size_t need = intDigits.size() + (d.negative ? 1 : 0);
    const std::size_t places = static_cast<std::size_t>(pic.intPlaces);
    std::string out;
    if (need > places) {
        // Too wide: the field grows to the left and "%" warns of it.
        out = "%";
        if (d.negative) out += '-';
        out += intDigits;
    } else {
        if (intDigits.empty() && need < places) intDigits = "0";
        std::string body = (d.negative ? "-" : "") + intDigits;
        out.assign(places - body.size(), ' ');
        out += body;
    }
    if (pic.point) out += '.' + decimals;
    return out;
}

std::string FormatPicture(float value, int powerOfTen, std::string_view mask) {
    const Picture pic = ParsePicture(mask);
    std::string out = pic.before;
    if (pic.hasField) {
        if (std::isnan(value)) {
            // No value to show: the field keeps its width, dashes in every digit place.
            out.append(static_cast<std::size_t>(pic.intPlaces), '-');
            if (pic.point) out += '.' + std::string(static_cast<std::size_t>(pic.decimals), '-');
        } else if (std::isinf(value)) {
            out += value < 0 ? "%-∞" : "%∞";
        } else {
            Decimal d = ExactDecimal(value);
            if (!d.digits.empty()) d.pointAt += powerOfTen;
            out += FormatField(pic, d);
        }
    }
    out += pic.after;
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string TwoDigitExponent(int e) {
    std::string s = e < 0 ? "-" : "+";
    int a = e < 0 ? -e : e;
    if (a < 10) s += '0';
    s += std::to_string(a);
    return s;
}

// The number-to-text conversion, and with `unit` a unit's power of ten after it: appended as
// typed ("E3", "E-12", "E0") to a fixed text, taken into the exponent of an exponent text.
std::string NumberText(float value, std::optional<int> unit) {
    const std::string power = unit ? 'E' + std::to_string(*unit) : std::string();
    if (std::isnan(value)) return " NaN" + power;
    if (std::isinf(value)) return (value < 0 ? "-Inf" : " Inf") + power;
    Decimal d = ExactDecimal(value);
    RoundDigits(d, 7);
    std::string out = d.negative ? "-" : " ";
    if (d.digits.empty()) return out + "0" + power;
    const int sig = static_cast<int>(d.digits.size());
    const bool fixed = d.pointAt > 0 ? d.pointAt <= 7 : sig - d.pointAt <= 7;
    if (fixed) {
        if (d.pointAt > 0) {
            for (int i = 0; i < d.pointAt; ++i) out += DigitAt(d, i);
            if (sig > d.pointAt) out += '.' + d.digits.substr(static_cast<std::size_t>(d.pointAt));
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.pointAt), '0');
            out += d.digits;
        }
        out += power;
    } else {
        out += d.digits[0];
        if (sig > 1) out += '.' + d.digits.substr(1);
        out += 'E' + TwoDigitExponent(d.pointAt - 1 + unit.value_or(0));
    }
    return out;
}

}  // namespace

std::string FormatNumber(float value, std::string_view mask) {
    return FormatPicture(value, 0, mask);
}

std::string FormatNumberScaled(float value, int powerOfTen, std::string_view mask) {
    return FormatPicture(value, powerOfTen, mask);
}

std::optional<float> ParseNumberPrefix(std::string_view text, int powerOfTen) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

    // Find the extent of the number first; only that prefix is converted.
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;  // of the mantissa, without its point
    while (i < n && IsDigit(text[i])) digits.push_back(text[i++]);
    long fracCount = 0;
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && IsDigit(text[i]); ++i, ++fracCount) digits.push_back(text[i]);
    }
    if (digits.empty()) return std::nullopt;

    // An exponent belongs to the number only when it has digits ("2E" reads as 2).
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        // Beyond 100000 every exponent reads alike: zero, or no number.
        for (; j < n && IsDigit(text[j]); ++j)
            if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        if (expNegative) exponent = -exponent;
    }

    // The number exactly as written, with the unit's power, rounded once; too large is no
    // number at all. Beyond 100000 every power reads alike too, and the sum stays far from the
    // ends of a long.
    exponent += std::clamp(powerOfTen, -100000, 100000);
    return NearestFloat(negative, digits, exponent - fracCount);
}

std::string NumberToText(float value) {
    return NumberText(value, std::nullopt);
}

std::string NumberToText(float value, int powerOfTen) {
    return NumberText(value, powerOfTen);
}

}  // namespace ok
