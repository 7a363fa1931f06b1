/*
 * Tests the functions that turn a float quantity into a short text with its unit. Tables pair each
 * value with the exact text expected, padding blanks included, or with an empty optional where no
 * text is given. The unrounded value picks the band, and with it the unit and the number's width;
 * a rounded number too wide for its band gets a leading "%". Further tests pass in numbers scaled
 * by ParseNumberPrefix, then NaN, infinities, negatives and huge values.
 */
#include "program/value_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/number_text.h"

namespace ok {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Compares equal only to an absent result, so a formatter returning an empty string would fail.
const std::optional<std::string> kNone;

struct Case {
    float value;
    std::optional<std::string> text;
};

TEST(FormatResistance, Bands) {
    // 9999999 lies below the 10 MΩ limit, but 9.999999 rounds to 10.0, one digit too many for the
    // MΩ picture.
    const Case cases[] = {
        {47.0f, "47Ω"},
        {4.7f, " 5Ω"},
        {470.0f, "470Ω"},
        {2200.0f, "2.2kΩ"},
        {22000.0f, "22kΩ"},
        {220000.0f, "220kΩ"},
        {2200000.0f, "2.2MΩ"},
        {10000000.0f, kNone},
        {20000000.0f, kNone},
        {150.0f, "150Ω"},
        {0.0f, " 0Ω"},
        // On a bound the value takes the upper band.
        {100.0f, "100Ω"},
        {1000.0f, "1.0kΩ"},
        {10000.0f, "10kΩ"},
        {100000.0f, "100kΩ"},
        {1000000.0f, "1.0MΩ"},
        {9999999.0f, "%10.0MΩ"},
        // Rounding up across the picture stays in the band and overflows.
        {99.7f, "%100Ω"},
        {999.6f, "%1000Ω"},
        {99999.0f, "%100kΩ"},
        // 1050 / 1000 is 1.05 exactly, half away from zero.
        {1050.0f, "1.1kΩ"},
        {1250.0f, "1.3kΩ"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatResistance(c.value), c.text) << c.value;
}

TEST(FormatInductance, Bands) {
    // 0.0009996 H is 999.6 µH: it rounds to 1000 in a three-digit field and is not moved up to
    // 1.0mH.
    const Case cases[] = {
        {0.0005f, "500µH"}, {0.0047f, "4.7mH"},   {0.047f, "47mH"},        {0.47f, "470mH"},
        {1.0f, " 1H"},      {10.0f, kNone},       {0.1f, "100mH"},         {0.001f, "1.0mH"},
        {0.01f, "10mH"},    {1e-6f, "  1µH"},     {9.9e-7f, kNone},        {0.0f, kNone},
        {9.99f, "10H"},     {0.000999f, "999µH"}, {0.0009996f, "%1000µH"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatInductance(c.value), c.text) << c.value;
}

TEST(FormatCapacitance, Bands) {
    const Case cases[] = {
        {4.7e-12f, "4.7pF"},  {1e-9f, "1.0nF"},  {47e-9f, "47nF"}, {1e-6f, "1.0µF"},
        {100e-6f, kNone},     {1e-12f, "1.0pF"}, {1e-11f, "10pF"}, {1e-10f, "100pF"},
        {220e-9f, "220nF"},   {1e-8f, "10nF"},   {1e-7f, "100nF"}, {1e-5f, "10µF"},
        {9.99e-5f, "%100µF"}, {9.9e-13f, kNone}, {0.0f, kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCapacitance(c.value), c.text) << c.value;
}

TEST(FormatCapacitance, EnteredValuesOnABoundTakeTheUpperBand) {
    // 100 and "p", 100 and "n": rounded once they land on the bounds exactly.
    EXPECT_EQ(FormatCapacitance(*ParseNumberPrefix(" 100", -12)), "100pF");
    // 100 with power -9 must give exactly the float 1e-7; one step lower would fall into the
    // two-digit band and overflow.
    EXPECT_EQ(FormatCapacitance(*ParseNumberPrefix(" 100", -9)), "100nF");
    EXPECT_EQ(FormatInductance(*ParseNumberPrefix(" 10", -3)), "10mH");
}

TEST(FormatFrequency, Bands) {
    // Unlike the component values, frequencies have no upper limit: 2.5e9 stays in the MHz band
    // and overflows.
    const Case cases[] = {
        {50.0f, "50Hz"},         {159.15f, "159Hz"},      {1591.5f, "1.59kHz"},
        {15915.0f, "15.9kHz"},   {159155.0f, "159kHz"},   {1591549.0f, "1.59MHz"},
        {15915494.0f, " 16MHz"}, {0.5f, " 1Hz"},          {9999.9f, "%10.00kHz"},
        {100.0f, "100Hz"},       {1000.0f, "1.00kHz"},    {10000.0f, "10.0kHz"},
        {100000.0f, "100kHz"},   {1000000.0f, "1.00MHz"}, {10000000.0f, " 10MHz"},
        {99.5f, "%100Hz"},       {0.4f, " 0Hz"},          {2.5e9f, "%2500MHz"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFrequency(c.value), c.text) << c.value;
}

TEST(Formatters, ExtremeValuesGiveSaneTexts) {
    EXPECT_EQ(FormatFrequency(kNaN), "--Hz");
    EXPECT_EQ(FormatFrequency(kInf), "%∞MHz");
    EXPECT_EQ(FormatFrequency(-kInf), "%-∞Hz");
    EXPECT_EQ(FormatFrequency(-5.0f), "-5Hz");
    EXPECT_EQ(FormatFrequency(1e-30f), " 0Hz");
    // The float nearest 3e38 is slightly larger, hence the odd digits after dividing by a million.
    EXPECT_EQ(FormatFrequency(3e38f), "%300000000549775575800000000000000MHz");

    EXPECT_EQ(FormatResistance(kNaN), kNone);
    EXPECT_EQ(FormatResistance(kInf), kNone);
    EXPECT_EQ(FormatResistance(3e38f), kNone);
    EXPECT_EQ(FormatResistance(-kInf), "%-∞Ω");
    EXPECT_EQ(FormatResistance(-5.0f), "-5Ω");
    // The minus sign takes up a place: -5 fits the two-place field, -50 does not.
    EXPECT_EQ(FormatResistance(-50.0f), "%-50Ω");
    EXPECT_EQ(FormatResistance(1e-30f), " 0Ω");

    // Both have a smallest value, so negatives and 1e-30 give no text, whereas resistance shows
    // them in its lowest band.
    for (float v : {kNaN, kInf, -kInf, -1.0f, 1e-30f, 3e38f}) {
        EXPECT_EQ(FormatInductance(v), kNone) << v;
        EXPECT_EQ(FormatCapacitance(v), kNone) << v;
    }
}

}  // namespace
}  // namespace ok
