#include "platform/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "float_text_reference.h"

namespace ok {
namespace {

uint32_t Bits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// A text "[-]ddd[.ddd][e[-]dd]" split into sign, digits and exponent.
struct Parts {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

Parts Split(std::string_view text) {
    Parts p;
    p.negative = !text.empty() && text[0] == '-';
    if (p.negative) text.remove_prefix(1);
    bool point = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        p.digits.push_back(text[i]);
        if (point) --p.exponent;
    }
    if (i < text.size()) p.exponent += std::stoll(std::string(text.substr(i + 1)));
    return p;
}

std::optional<float> Read(std::string_view text) {
    const Parts p = Split(text);
    return NearestFloat(p.negative, p.digits, p.exponent);
}

// The same text read by the exact reference.
reference::FloatFit ReadByReference(std::string_view text, float& out) {
    const Parts p = Split(text);
    return reference::DecimalToFloat(p.negative, p.digits, p.exponent, out);
}

// The exact decimals of 2^-150 (half the smallest denormal) and of 3 × 2^-150, without exponent.
constexpr const char* kHalfDenormMin =
    "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181"
    "060791015625";
constexpr const char* kOneAndAHalfDenormMin =
    "2.10194769648722560638559437493487419692039291281477365763560242583468662402879090222995728254"
    "3182373046875";

TEST(NearestFloat, RoundsOnceToTheNearestFloat) {
    struct Case {
        std::string text;
        uint32_t bits;
    };
    const std::string zeros(150, '0');
    const Case cases[] = {
        // Just above the halfway point between 1 and the float above it: the float above. Read
        // through a double first, it would round to the halfway point and then to 1.
        {"1.000000059604644775390625000001", 0x3F800001},
        {"1.000000059604644775390625", 0x3F800000},                // halfway: to the even mantissa
        {"1.000000178813934326171875", 0x3F800002},                // halfway: up to the even one
        {"1.000000059604644775390625" + zeros + "1", 0x3F800001},  // the last of many digits
        {"0.999999999999999999999999999999", 0x3F800000},
        {"16777217", 0x4B800000},
        {"16777219", 0x4B800002},
        {"0.1", 0x3DCCCCCD},
        {"100e-9", 0x33D6BF95},  // 1e-7
        {"3.4028235e38", 0x7F7FFFFF},
        {"340282356779733661637539395458142568447", 0x7F7FFFFF},  // just below the overflow
        {"1.17549435e-38", 0x00800000},                           // the smallest normal
        {"1.1754942e-38", 0x007FFFFF},                            // the largest denormal
        {"1e-40", 0x000116C2},
        {"1.4e-45", 0x00000001},
        {std::string(kHalfDenormMin) + "000001e-46",
         0x00000001},  // just above half the smallest denormal
        {std::string(kOneAndAHalfDenormMin) + "e-45",
         0x00000002},  // halfway between the first two denormals: the even one
        {"-2.5", 0xC0200000},
        {"-0", 0x80000000},
        {"0e99999", 0x00000000},
        {"000000000000000000000000000000000000000000000001", 0x3F800000},
    };
    for (const Case& c : cases) {
        const std::optional<float> v = Read(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(Bits(*v), c.bits) << c.text;
    }
}

// Too large is no float; not zero but too small is zero, without its sign.
TEST(NearestFloat, OverflowAndUnderflow) {
    enum class FloatFit { Overflow, Underflow };
    struct Case {
        std::string text;
        FloatFit fit;
    };
    const Case cases[] = {
        {"340282356779733661637539395458142568448", FloatFit::Overflow},  // halfway: to 2^128
        {"1e39", FloatFit::Overflow},
        {"-1e39", FloatFit::Overflow},
        {"1e99999999999", FloatFit::Overflow},
        {std::string(kHalfDenormMin) + "e-46",
         FloatFit::Underflow},  // exactly half the smallest denormal: to the even zero
        {"1e-46", FloatFit::Underflow},
        {"-1e-50", FloatFit::Underflow},
        {"1e-99999999999", FloatFit::Underflow},
    };
    for (const Case& c : cases) {
        const std::optional<float> v = Read(c.text);
        if (c.fit == FloatFit::Overflow) {
            EXPECT_EQ(v, std::nullopt) << c.text;
        } else {
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(Bits(*v), 0u) << c.text;
        }
    }
}

TEST(ExactDecimal, EveryDigitOfTheFloat) {
    struct Case {
        float value;
        const char* digits;
        int pointAt;
    };
    const Case cases[] = {
        {0.1f, "100000001490116119384765625", 0},
        {150.0f, "15", 3},
        {-0.5f, "5", 0},
        {3.4028235e38f, "34028234663852885981170418348451692544", 39},
        {std::numeric_limits<float>::denorm_min(),
         "140129846432481707092372958328991613128026194187651577175706828388979108268586060148663"
         "818836212158203125",
         -44},
        {0.0f, "", 0},
        {-0.0f, "", 0},
    };
    for (const Case& c : cases) {
        const Decimal d = ExactDecimal(c.value);
        EXPECT_EQ(d.digits, c.digits) << c.value;
        EXPECT_EQ(d.pointAt, c.pointAt) << c.value;
        EXPECT_EQ(d.negative, c.value < 0) << c.value;
    }
}

TEST(ShortestFloatText, FewestDigitsThatReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.03f, "0.03"},
        {2200.0f, "2200"},
        {1e-10f, "1e-10"},
        {1e10f, "1e+10"},
        {1e7f, "1e+07"},                    // shorter than 10000000
        {0.0001f, "1e-04"},                 // shorter than 0.0001
        {0.001f, "0.001"},                  // as long as 1e-03: the fixed form
        {123456790528.0f, "123456790528"},  // whole: every digit, not 123456790000
        {16777216.0f, "16777216"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {-2.5f, "-2.5"},
        {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {1.17549435e-38f, "1.1754944e-38"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortestFloatText(c.value), c.text) << c.text;
}

float FloatOfBits(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The floats of a spread of bit patterns: every 65521st one (all exponents, denormals and both
// signs), and both neighbours of every power of ten and of the smallest normal.
std::vector<float> SpreadOfFloats() {
    std::vector<float> out;
    for (uint64_t b = 0; b < (uint64_t{1} << 32); b += 65521) {
        const float v = FloatOfBits(static_cast<uint32_t>(b));
        if (std::isfinite(v)) out.push_back(v);
    }
    for (int e = -45; e <= 38; ++e) {
        const float v = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
        out.insert(out.end(), {v, std::nextafter(v, 0.0f),
                               std::nextafter(v, std::numeric_limits<float>::infinity())});
    }
    const float normal = std::numeric_limits<float>::min();
    out.insert(out.end(), {normal, std::nextafter(normal, 0.0f), -normal});
    return out;
}

// The library conversions agree with the exact reference in every build: the exact and the
// shortest digits of every float of the spread, and the float nearest to decimal texts of every
// length the line input takes, halfway points between floats among them.
TEST(FloatText, LibraryConversionsAgreeWithTheExactReference) {
    int differences = 0;
    auto differ = [&differences] { return ++differences > 10; };
    for (const float v : SpreadOfFloats()) {
        const Decimal ours = ExactDecimal(v), exact = reference::ExactDecimal(v);
        const std::string text = ShortestFloatText(v), expected = reference::ShortestFloatText(v);
        if (ours.digits != exact.digits || ours.pointAt != exact.pointAt ||
            ours.negative != exact.negative || text != expected ||
            ShortestDecimal(v) != std::strtod(expected.c_str(), nullptr)) {
            ADD_FAILURE() << std::hex << Bits(v) << ": " << text << " vs " << expected;
            if (differ()) return;
        }
    }
    auto check = [&](const std::string& text) {
        float expected = -1;
        const reference::FloatFit fit = ReadByReference(text, expected);
        const std::optional<float> ours = Read(text);
        const bool same = fit == reference::FloatFit::Fits ? ours && Bits(*ours) == Bits(expected)
                          : fit == reference::FloatFit::Overflow ? !ours
                                                                 : ours && Bits(*ours) == 0;
        if (!same) ADD_FAILURE() << text;
        return !same && differ();
    };
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % (i % 10 == 0 ? 255 : 40));
        for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
        text += "e" +
                std::to_string(static_cast<int>(random() % 110) - 85 - (digits > 40 ? digits : 0));
        if (check(text)) return;
    }
    // Halfway between two neighbouring floats, and just either side of it: the exact decimals of
    // the midpoint (a double holds it exactly), with a last digit added or taken off.
    for (uint64_t b = 1; b < 0x7F000000; b += 7919 * 131) {
        const double low = FloatOfBits(static_cast<uint32_t>(b));
        const double high = FloatOfBits(static_cast<uint32_t>(b + 1));
        char text[400];
        std::snprintf(text, sizeof text, "%.200e", low + (high - low) / 2);
        std::string mid(text);
        const size_t e = mid.find('e');
        std::string digits = mid.substr(0, e);
        while (digits.back() == '0') digits.pop_back();
        const std::string exponent = mid.substr(e);
        std::string below = digits;
        size_t last = below.size() - 1;
        while (below[last] == '0' || below[last] == '.') --last;
        --below[last];  // a last digit of 1 and more: one less, then nines
        below += std::string(30, '9');
        if (check(digits + exponent) || check(digits + "000000000001" + exponent) ||
            check(below + exponent))
            return;
    }
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library has the float conversions, ours agree with it on a spread of floats and
// texts: every 65521st bit pattern (all exponents, denormals and both signs), its shortest text
// read back, and random decimal texts around the range limits.
TEST(FloatText, AgreesWithTheLibraryWhereItHasTheConversions) {
    int differences = 0;
    for (uint64_t b = 0; b < (uint64_t{1} << 32); b += 65521) {
        const float v = FloatOfBits(static_cast<uint32_t>(b));
        if (!std::isfinite(v)) continue;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        const std::string expected(buf, r.ptr);
        const std::string text = ShortestFloatText(v);
        const std::optional<float> back = Read(text);
        if (text != expected || !back || Bits(*back) != Bits(v)) {
            ADD_FAILURE() << std::hex << b << ": " << text << " vs " << expected;
            if (++differences > 10) return;
        }
    }
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
        text += "e" + std::to_string(static_cast<int>(random() % 110) - 85);
        float expected = -1;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<float> ours = Read(text);
        if (r.ec == std::errc())
            EXPECT_TRUE(ours && Bits(*ours) == Bits(expected)) << text;
        else
            EXPECT_TRUE(!ours || *ours == 0) << text;
    }
}
#endif

// The numbers a person reads: rounded once (half to even on the exact value), with the prefix of
// the rounded number's power of a thousand, so 999.96 becomes 1.000 k, not 1000 or 999.9.
TEST(FloatText, RoundedTextsForReadersWithPrefixSignificantDigitsOrExponent) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Prefixed {
        double value;
        const char* text;
    } const prefixed[] = {
        {497.35222342032876, "497.4 Ω"},
        {1591.5, "1.592 kΩ"},
        {999.96, "1.000 kΩ"},
        {-6.911173698833826e-3, "-6.911 mΩ"},
        {100, "100.0 Ω"},
        {0, "0 Ω"},
        {-0.0, "0 Ω"},
        {2.5e-5, "25.00 µΩ"},
        {1.0005, "1.000 Ω"},
        {1.0015, "1.002 Ω"},
        {999.95e6, "1.000 GΩ"},
        {3.4028234663852886e38, "3.403e+38 Ω"},
        {1e-20, "1.000e-20 Ω"},
        {1e-15, "1.000 fΩ"},
        {999.94e12, "999.9 TΩ"},
        {inf, "∞ Ω"},
        {-inf, "-∞ Ω"},
    };
    for (const Prefixed& c : prefixed) EXPECT_EQ(PrefixedText(c.value, 4, "Ω"), c.text) << c.value;
    EXPECT_EQ(PrefixedText(1591.5, 3, "Hz"), "1.59 kHz");

    struct Plain {
        double value;
        int significant;
        const char* significantText;
        const char* exponentText;
    } const plain[] = {
        {-45.000001, 4, "-45.00", "-4.5e1"},
        {0.39599369, 4, "0.3960", "3.96e-1"},
        {90, 4, "90.00", "9e1"},
        {1e-5, 4, "1.000e-05", "1e-5"},
        {0.3, 3, "0.300", "3e-1"},
        {3.5e38, 3, "3.50e+38", "3.5e38"},
        {1591.5, 3, "1.59e+03", "1.59e3"},
        {0, 4, "0", "0"},
        {-1234.5, 4, "-1234", "-1.234e3"},
        {9999.6, 4, "1.000e+04", "1e4"},
    };
    for (const Plain& c : plain) {
        EXPECT_EQ(SignificantText(c.value, c.significant), c.significantText) << c.value;
        EXPECT_EQ(ExponentText(c.value, c.significant), c.exponentText) << c.value;
    }
    EXPECT_EQ(SignificantText(-inf, 4), "-∞");
}

}  // namespace
}  // namespace ok
