// Circuits 1 and 2 as a student runs them: menu key, R, C or L, "Recht so ?", the speed, and the
// locus screen that follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e.h"
#include "platform/number_text.h"
#include "shell/program.h"

namespace ok {
namespace {

using test::RunKeys;

constexpr const char* kCircuit1 =
    "1"
    "1{Enter}k{Enter}"
    "100{Enter}n{Enter}"
    "j";
constexpr const char* kCircuit2 =
    "2"
    "1{Enter}k{Enter}"
    "100{Enter}m{Enter}"
    "j";

// Curve pixels left of the frame's right edge, each checked against the semicircle of diameter
// R = 400 pixels through the origin, on the given side of the axis.
int CheckSemicircle(const test::Run& run, int curveColour, bool below) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 446; ++x)
            if (run.Pixel(x, y) == curveColour) {
                ++n;
                EXPECT_TRUE(below ? y >= 240 : y <= 240) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
            }
    return n;
}

TEST(LocusSequence, Circuit1FastDrawsTheSemicircleAndTheFgMarker) {
    const test::Run run = RunKeys(std::string(kCircuit1) + "s");
    const ColorScheme& c = SchemeColors(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("scaleIndex"), "3");
    EXPECT_GT(CheckSemicircle(run, c.curveColor, true), 300);
    // fg marker at the lowest point of the semicircle.
    EXPECT_EQ(run.Pixel(238, 440), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 440), c.currentColor);
    EXPECT_EQ(run.TextAt(224, 445)->text, "fg = 1.59kHz");
    EXPECT_EQ(run.TextAt(490, 400)->text, "Zg = 0.71kΩ");
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextAt(451, 466)->text, "<┘ = zum Menü");
}

TEST(LocusSequence, Circuit1SlowThenF12RunsTheRestFast) {
    const test::Run run = RunKeys(std::string(kCircuit1) + "l{wait:3}{F12}");
    const ColorScheme& c = SchemeColors(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("sweepDelay"), "0");
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextAt(300, 466)->text, "langsamer Lauf = F11");
    int readouts = 0;
    for (const test::TraceText& t : run.Texts()) readouts += t.x == 155 && t.y == 466;
    // F12 comes 3 s after "l"; the speed prompt's blink takes 0.4 s of that before the sweep.
    EXPECT_NEAR(readouts, (3 - 0.4) * 18.2, 2);
    EXPECT_GT(CheckSemicircle(run, c.curveColor, true), 300);
}

TEST(LocusSequence, Circuit2FastDrawsTheUpperSemicircle) {
    const test::Run run = RunKeys(std::string(kCircuit2) + "s");
    const ColorScheme& c = SchemeColors(SchemeId::ColourOnWhite);
    EXPECT_GT(CheckSemicircle(run, c.curveColor, false), 300);
    EXPECT_EQ(run.Pixel(238, 40), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 40), c.currentColor);
    EXPECT_EQ(run.TextAt(224, 29)->text, "fg = 1.59kHz");
    EXPECT_EQ(run.TextAt(73, 242)->text, "0.1");  // tick labels below the axis
}

}  // namespace
}  // namespace ok
