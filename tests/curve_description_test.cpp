// The sentence that tells a reader what the finished curve looks like.
#include "program/curve_description.h"

#include <gtest/gtest.h>

#include <utility>

namespace ok {
namespace {

// Each row feeds one set of facts through DescribeCurve twice, once per language, and compares
// whole sentences, so any change of wording, punctuation or blanks has to be made in both expected
// texts.
TEST(CurveDescription, SaysShapeRangeAndCharacteristicPointInBothLanguages) {
    struct Case {
        // The rows fill this by position: shape, first and last frequency, name and value of the
        // characteristic frequency, name and value of the quantity there, then a flag. Rows that
        // omit the flag expect the "at fg = ..." ending; the last row passes false, because 17.7
        // Hz is not within 10 Hz to 10 Hz, and its sentence leaves out Z = 0.14 kΩ.
        CurveFacts facts;
        const char* german;
        const char* english;
    };
    // Values go in as the screen writes them, "10Hz", and are expected as "10 Hz".
    const Case cases[] = {
        {{CurveShape::HalfCircleBelow, "10Hz", "1MHz", "fg", "1.59kHz", "Z", "0.71kΩ"},
         "Halbkreis unterhalb der reellen Achse von 10 Hz bis 1 MHz; bei fg = 1.59 kHz, "
         "Z = 0.71 kΩ",
         "Semicircle below the real axis from 10 Hz to 1 MHz; at fg = 1.59 kHz, Z = 0.71 kΩ"},
        {{CurveShape::CircleDownwards, "10Hz", "3.54kHz", "fres", "1.57kHz", "Z", "2.2kΩ"},
         "Kreis von oberhalb der reellen Achse über R nach unterhalb von 10 Hz bis 3.54 kHz; bei "
         "fres = 1.57 kHz, Z = 2.2 kΩ",
         "Circle from above the real axis through R to below it from 10 Hz to 3.54 kHz; at "
         "fres = 1.57 kHz, Z = 2.2 kΩ"},
        {{CurveShape::VoltageCircle, "10Hz", "1MHz", "fo", "159.2Hz", "U2", "2.00Vss"},
         "Kreis der Ausgangsspannung U2 durch den Ursprung von 10 Hz bis 1 MHz; bei fo = 159.2 "
         "Hz, U2 = 2.00 Vss",
         "Circle of the output voltage U2 through the origin from 10 Hz to 1 MHz; at fo = 159.2 "
         "Hz, U2 = 2.00 Vss"},
        {{CurveShape::LineAbove, "10Hz", "10Hz", "fg", "17.7Hz", "Z", "0.14kΩ", false},
         "Gerade bei R oberhalb der reellen Achse, von der Achse weg von 10 Hz bis 10 Hz; fg = "
         "17.7 Hz liegt außerhalb des Bereichs",
         "Straight line at R above the real axis, away from the axis from 10 Hz to 10 Hz; fg = "
         "17.7 Hz lies outside the range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeCurve(c.facts, Language::German), c.german);
        EXPECT_EQ(DescribeCurve(c.facts, Language::English), c.english);
    }
}

TEST(CurveDescription, ABlankStandsOnlyBetweenANumberAndItsUnit) {
    // Besides the plain split, the rows pin what must stay as it is: a blank already there is not
    // doubled, a leading % is kept, and a name without digits or an empty text comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1.59kHz", "1.59 kHz"}, {"10Hz", "10 Hz"},
        {"100 Ω", "100 Ω"},      {"%10000.000kHz", "%10000.000 kHz"},
        {"fres", "fres"},        {"", ""},
        {"2.2MΩ", "2.2 MΩ"},
    };
    for (const auto& [text, spoken] : cases) EXPECT_EQ(WithBlankBeforeUnit(text), spoken) << text;
}

}  // namespace
}  // namespace ok
