#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ok {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct FormatCase {
    const char* mask;
    float value;
    const char* text;
};

TEST(FormatNumber, PicturesOfTheScreens) {
    const FormatCase cases[] = {
        {"##.#kΩ", 4.7f, " 4.7kΩ"},
        {"#.#", 0.44f, "0.4"},
        {"###", 0.4f, "  0"},
        {"###Hz", 999.6f, "%1000Hz"},
        {"##.#Vss", 12.25f, "12.3Vss"},  // 12.25 is exact and rounds away from zero
        {"#.##MHz", 1.005f, "1.00MHz"},  // the float lies just below 1.005
        {"  ### Ω", 47.0f, "   47 Ω"},
        {"#####Hz", 12345.5f, "12346Hz"},
        {"#####Hz", 123456.0f, "%123456Hz"},
        {"##.#Vss", 6.5f, " 6.5Vss"},
        {"##.#Vss", 12.0f, "12.0Vss"},
        {"##.#Vss", 150.0f, "%150.0Vss"},
        {"#.##µF", 0.0051f, "0.01µF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.mask << " " << c.value;
}

TEST(FormatNumber, SignTakesAnIntegerPlace) {
    const FormatCase cases[] = {
        {"##", -5.0f, "-5"},           {"##", -50.0f, "%-50"}, {"###", -0.5f, " -1"},
        {"##.#", -0.5f, "-0.5"},       {"#.#", -0.5f, "-.5"},  {"#.#", -0.04f, "-.0"},
        {"###.##", -1.005f, " -1.00"}, {"#", -0.0f, "0"},      {".##", -0.5f, "%-.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.mask << " " << c.value;
}

TEST(FormatNumber, FieldShapesAndLiterals) {
    const FormatCase cases[] = {
        {"##.", 3.6f, " 4."},        {".##", 0.5f, ".50"},      {"_###", 5.0f, "# 5"},
        {"R=## _#", 7.0f, "R= 7 #"}, {"x.y##", 12.0f, "x.y12"}, {"#.#.#", 1.25f, "1.3.#"},
        {"Wert", 5.0f, "Wert"},      {"__##_", 3.0f, "_ 3_"},   {"##_µF", 2.0f, " 2µF"},
        {"#", 9.5f, "%10"},          {"#.#", 9.96f, "%10.0"},   {"###", 0.5f, "  1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.mask << " " << c.value;
}

TEST(FormatNumber, ExtremesGiveTextsWithoutFaults) {
    const FormatCase cases[] = {
        {"##.#kΩ", kNaN, "--.-kΩ"},
        {"##.#kΩ", kInf, "%∞kΩ"},
        {"##.#kΩ", -kInf, "%-∞kΩ"},
        {"##.#", 1e-30f, " 0.0"},
        {"#.##", 1e-45f, "0.00"},  // the smallest denormal
        // Only 19 significant digits of the exact value count, the rest read as zeros.
        {"##", 3e38f, "%300000000549775575800000000000000000000"},
        {"###", 18446744073709551616.0f, "%18446744073709551620"},
        {"##", -3.4028235e38f, "%-340282346638528859800000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.mask << " " << c.value;
}

TEST(FormatNumber, ScaledShiftIsExact) {
    // 1050 / 1000 is 1.05 exactly and rounds up; a float quotient would lie below 1.05.
    EXPECT_EQ(FormatNumberScaled(1050.0f, -3, "#.#kΩ"), "1.1kΩ");
    EXPECT_EQ(FormatNumber(1050.0f / 1000.0f, "#.#kΩ"), "1.0kΩ");
    EXPECT_EQ(FormatNumberScaled(1e-10f, 12, "###pF"), "100pF");
    EXPECT_EQ(FormatNumberScaled(0.0f, 12, "###pF"), "  0pF");
    EXPECT_EQ(FormatNumberScaled(kNaN, 12, "###pF"), "---pF");
}

struct ParseCase {
    const char* line;
    std::optional<float> value;
};

TEST(ParseNumberPrefix, ReadsTheLongestDecimalPrefix) {
    const ParseCase cases[] = {
        {"2.2", 2.2f},         {"2,2", 2.0f},         {"   4.7E3", 4700.0f},  {"\t 150", 150.0f},
        {"abc", std::nullopt}, {"", std::nullopt},    {"    ", std::nullopt}, {"k", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"0x10", 0.0f},
        {"2E", 2.0f},          {"2E+", 2.0f},         {"2e-3x", 0.002f},      {"2.5e+2", 250.0f},
        {"+5", 5.0f},          {"-.5", -0.5f},        {".5", 0.5f},           {"5.", 5.0f},
        {".", std::nullopt},   {"-", std::nullopt},   {"+.", std::nullopt},   {"1.2.3", 1.2f},
        {"1 2", 1.0f},         {"- 1", std::nullopt}, {"12kOhm", 12.0f},      {"0", 0.0f},
        {" 2.2E3", 2200.0f},   {" 10E6", 1e7f},       {" 150E0", 150.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumberPrefix(c.line), c.value) << '"' << c.line << '"';
}

TEST(ParseNumberPrefix, RoundsOnceNotAProductOfRoundedFloats) {
    // 100 × 10^-9 rounded once is the float above 1e-7; the float product lies below it.
    EXPECT_EQ(ParseNumberPrefix(" 100E-9"), 1e-7f);
    EXPECT_NE(100.0f * 1e-9f, 1e-7f);
    EXPECT_EQ(ParseNumberPrefix(" 100E-12"), 1e-10f);
    EXPECT_EQ(ParseNumberPrefix(" 4.7E-9"), 4.7e-9f);
    EXPECT_EQ(ParseNumberPrefix(" 10E-3"), 0.01f);
    // Halfway between two floats (16777217) goes to the even one.
    EXPECT_EQ(ParseNumberPrefix("16777217"), 16777216.0f);
    EXPECT_EQ(ParseNumberPrefix("16777217.000001"), 16777218.0f);
    // Just above halfway between 1 and the next float; through a double it would read as 1.
    EXPECT_EQ(ParseNumberPrefix(" 1.000000059604644775390625000001"), std::nextafter(1.0f, 2.0f));
}

TEST(ParseNumberPrefix, RangeLimits) {
    const ParseCase cases[] = {
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"3.4028235e38", 3.4028235e38f},
        {"1e-50", 0.0f},
        {"-1e-50", 0.0f},
        {"0e999999999999", 0.0f},
        {"1e99999999999999999", std::nullopt},
        {"1e-99999999999999999", 0.0f},
        {"1.401298464e-45", 1e-45f},
        {"0.000", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumberPrefix(c.line), c.value) << c.line;
}

TEST(ParseNumberPrefix, FullLengthLines) {
    EXPECT_EQ(ParseNumberPrefix(std::string(255, '9')), std::nullopt);
    EXPECT_EQ(ParseNumberPrefix(std::string(400, '1')), std::nullopt);
    EXPECT_EQ(ParseNumberPrefix(std::string(253, '0') + "1.5"), 1.5f);
    EXPECT_EQ(ParseNumberPrefix("0." + std::string(252, '0') + "1"), 0.0f);
    EXPECT_EQ(ParseNumberPrefix(std::string(254, ' ') + "7"), 7.0f);
    EXPECT_EQ(ParseNumberPrefix(std::string(255, ' ')), std::nullopt);
    EXPECT_EQ(ParseNumberPrefix("2.2" + std::string(252, 'x')), 2.2f);
    // Many digits after the point still round correctly.
    EXPECT_EQ(ParseNumberPrefix("0." + std::string(200, '3')), 1.0f / 3.0f);
}

TEST(NumberToText, SevenDigitsBlankOrMinusExponentBeyond) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2.2f, " 2.2"},
        {150.0f, " 150"},
        {10.0f, " 10"},
        {-0.5f, "-0.5"},
        {0.5f, " 0.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {6.5f, " 6.5"},
        {4.7f, " 4.7"},
        {100.0f, " 100"},
        {0.001f, " 0.001"},
        {1.0f / 3.0f, " 0.3333333"},
        {2.0f / 3.0f, " 0.6666667"},
        {9999999.0f, " 9999999"},
        {1234567.5f, " 1234568"},
        {1234566.5f, " 1234567"},  // a tie goes away from zero
        {1e7f, " 1E+07"},
        {9999999.5f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {1e-7f, " 0.0000001"},
        {1.5e-7f, " 1.5E-07"},
        {1.5e-8f, " 1.5E-08"},
        {1.0f / 300.0f, " 3.333333E-03"},
        {0.0047f, " 0.0047"},
        {-12.25f, "-12.25"},
        {3.4028235e38f, " 3.402823E+38"},
        {1e-45f, " 1.401298E-45"},
        {-1e-30f, "-1E-30"},
        {kNaN, " NaN"},
        {kInf, " Inf"},
        {-kInf, "-Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

// A unit's power of ten taken into the number: the typed number × 10^power rounded once, so
// that the unit counts even for a number that itself carries an exponent.
TEST(ParseNumberPrefix, WithAUnitPowerRoundsOnce) {
    struct Case {
        const char* line;
        int power;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"2.2", 3, 2200.0f},
        {" 100", -12, 1e-10f},  // the float nearest 1e-10, not 100 * 1e-12f
        {" 100", -9, 1e-7f},
        {"4.7", -9, 4.7e-9f},
        {"0.1", -12, 1e-13f},
        {"10", 6, 1e7f},
        {"10000000", 3, 1e10f},          // its echo " 1E+07" needs an exponent; k still counts
        {"12345678", 3, 1.2345678e10f},  // all typed digits, not the seven of the echo
        {" 1E+07", 3, 1e10f},            // an exponent of its own and the unit's
        {" 1.5E-08", -12, 1.5e-20f},
        {" 3.402823E+38", 6, std::nullopt},
        {"1.5E-3", 6, 1500.0f},
        {"2e+2", -3, 0.2f},
        {"-4.7", 3, -4700.0f},
        {"-0.5", -3, -0.0005f},
        {"+7", -9, 7e-9f},
        {".5", 3, 500.0f},
        {"5.", 3, 5000.0f},
        {"2,2", 3, 2000.0f},  // read up to the comma
        {"3k", -3, 0.003f},   // the rest of the line is ignored
        {"2E", 3, 2000.0f},   // an exponent without digits is no exponent
        {"150", 0, 150.0f},
        {"1e-30", -12, 1e-42f},
        {"3e38", 0, 3e38f},
        {"3e38", 3, std::nullopt},  // beyond the largest float
        {"1e39", 0, std::nullopt},
        {"1E99999999", -12, std::nullopt},
        {"1E-99999999", 6, 0.0f},
        {"1", 2147483647, std::nullopt},  // no power is too large to count
        {"1", -2147483647 - 1, 0.0f},
        {"", 3, std::nullopt},
        {"   ", 3, std::nullopt},
        {"k", 3, std::nullopt},
        {"-", 3, std::nullopt},
        {".", 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumberPrefix(c.line, c.power), c.value) << c.line << " E" << c.power;
}

TEST(NumberToText, WithAUnitPower) {
    struct Case {
        float value;
        int power;
        const char* text;
    };
    const Case cases[] = {
        {2.2f, 3, " 2.2E3"},
        {150.0f, 0, " 150E0"},
        {10.0f, 6, " 10E6"},
        {100.0f, -12, " 100E-12"},
        {100.0f, -9, " 100E-9"},
        {0.5f, 3, " 0.5E3"},
        {-0.5f, -3, "-0.5E-3"},
        // An exponent already in the number text takes the unit's power into it.
        {1e7f, 3, " 1E+10"},
        {1.5e-8f, -12, " 1.5E-20"},
        {1e-30f, -12, " 1E-42"},
        {9999999.5f, 0, " 1E+07"},  // the echo's own rounding gives it the exponent
        {3.4028235e38f, 6, " 3.402823E+44"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.value, c.power), c.text) << c.value << " E" << c.power;
        // The text reads back as the value with its unit, as the entries compose it.
        const std::optional<float> back = ParseNumberPrefix(NumberToText(c.value), c.power);
        if (back) {
            EXPECT_EQ(ParseNumberPrefix(c.text), back) << c.text;
        }
    }
}

TEST(NumberToText, EchoOfTheTypedNumberRoundTrips) {
    // The entry echoes the number it read; typed values of up to seven digits come back unchanged.
    for (const char* typed : {"2.2", "150", "4.7", "0.33", "1234567", "0.0001", "68"}) {
        const float v = *ParseNumberPrefix(typed);
        EXPECT_EQ(ParseNumberPrefix(NumberToText(v, 0)), v) << typed;
    }
}

}  // namespace
}  // namespace ok
