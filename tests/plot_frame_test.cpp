// The impedance plane: where a point goes, the frame, grid and label sets, the speed legend.
#include "locus/plot_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/sweep.h"
#include "locus_screen_rig.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- pixel mapping -------------------------------------------------------------------------

TEST(PlotMapping, FloorsTheOhmsBeforeDividing) {
    // One mapping to check: the scale, the two ohm values, the side of the real axis, and the
    // pixel position they must give.
    struct Case {
        float ohmsPerPixel, re, im;
        Reactance side;
        float x, y;
    };
    // The plane's origin is pixel (40, 240). x is 40 plus the floored real part over the scale;
    // the floored imaginary part over the scale is added to 240 for a capacitive side and
    // subtracted for an inductive one. At 2.5 ohms per pixel, 500 ohms are 200 pixels, so y is 440
    // or 40. At 0.25, 1.9 ohms floor to 1 and give 4 pixels, hence 44 and 236.
    const Case cases[] = {
        {2.5f, 500, 500, Reactance::Capacitive, 240, 440},
        {2.5f, 500, 500, Reactance::Inductive, 240, 40},
        {2.5f, 499.99f, 0.99f, Reactance::Capacitive, 40 + 499 / 2.5f, 240},
        {0.25f, 1.9f, 1.9f, Reactance::Inductive, 44, 236},  // not 47.6 / 232.4
        {25000, 10e6f, 5e6f, Reactance::Capacitive, 440, 440},
    };
    Screen s;
    // The mapping needs nothing but the scale from the screen, so one screen serves all the cases.
    for (const Case& c : cases) {
        s.p.ohmsPerPixel = c.ohmsPerPixel;
        const Point at = PlotPoint(s.p, c.re, c.im, c.side);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.re;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.im;
    }
}

// The quick floor of the mapping is std::floor bit for bit: at the edges of its quick range,
// on both sides of zero, beyond the int range, and over a spread of every kind of float.
TEST(PlotMapping, TheQuickFloorIsTheFloor) {
    // Compares bit patterns because == treats 0 and -0 as equal and a NaN as unequal to itself.
    // Two NaNs pass whatever their payload bits, as only being NaN matters there.
    auto same = [](float v) {
        const float want = std::floor(v), got = FloorOhms(v);
        // memcpy is the defined way to read a float's bits; a pointer cast would break the
        // aliasing rules.
        uint32_t a, b;
        std::memcpy(&a, &want, 4);
        std::memcpy(&b, &got, 4);
        return a == b || (std::isnan(want) && std::isnan(got));
    };
    // The values sit where a floor by way of an integer can go wrong. 0x1p-149f is the smallest
    // positive float: it floors to 0, its negative to -1. From 2^23 on a float has no fraction
    // left, and 2^23 - 0.5 is the last one that has. 2^31 no longer fits a 32-bit int, while 2^31
    // - 128 is the largest float that does; converting a value beyond that range is undefined in
    // C++.
    const float edges[] = {0.0f,          -0.0f,    0.5f,           -0.5f,   1.0f,        0x1p-149f,
                           -0x1p-149f,    0x1p23f,  0x1p23f - 0.5f, 0x1p24f, 0x1p24f + 2, 0x1p31f,
                           0x1p31f - 128, -0x1p31f, 0x1p32f,        3e38f,   INFINITY,    -INFINITY,
                           NAN,           499.99f,  -1.5f};
    for (float v : edges) EXPECT_TRUE(same(v)) << v;
    int wrong = 0;
    // The counter has 64 bits because a 32-bit one could never reach the limit 2^32 and the loop
    // would not end. The step 257 is odd, so the low mantissa bits change from sample to sample as
    // well as the sign and exponent; about 16.7 million patterns are tried.
    for (uint64_t bits = 0; bits < (1ull << 32); bits += 257) {
        const uint32_t b = static_cast<uint32_t>(bits);
        float v;
        std::memcpy(&v, &b, 4);
        // The && keeps the count to real mismatches, and the limit reports just the first four, so
        // a broken floor does not flood the log. The count itself goes on to the end.
        if (!same(v) && ++wrong < 5) ADD_FAILURE() << "bits " << b;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PlotMapping, PointsWithoutAPlaceAreNotDrawn) {
    // No scale chosen yet (0 ohms per pixel), NaN and overflowing impedances: nothing is set and
    // nothing breaks.
    Screen s;
    // This has to be a copy of the pixels: the comparison at the end needs the surface as it was
    // before the drawing calls.
    const std::array<uint8_t, kScreenWidth* kScreenHeight> before = s.m.surface().Pixels();
    // Zero stands for the missing scale, 2.5 for an ordinary one, so the bad coordinates come once
    // from the division and once from the impedance alone.
    for (float opp : {0.0f, 2.5f}) {
        s.p.ohmsPerPixel = opp;
        for (float v : {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e30f}) {
            // Without a scale the imaginary part is a plain 100 ohms, so even a finite value meets
            // the zero divisor. With a scale both parts take the extreme value; 1e30 / 2.5 is
            // still finite but far beyond any pixel or int.
            const Point at = PlotPoint(s.p, v, opp == 0 ? 100.0f : v, Reactance::Capacitive);
            s.m.SetPixel(at.x, at.y, 4);
            s.m.DrawCircle(at.x, at.y, 2, 4);
        }
    }
    EXPECT_EQ(s.m.surface().Pixels(), before);
}

// --- label sets --------------------------------------------------------------------------------

TEST(PlotFrame, TickLabelsCaptionAndImaginaryLabelsFollowTheSet) {
    // What one scale set must show for a given circuit. The ticks are samples from the row, not
    // the full list; their number is checked separately.
    struct Case {
        int circuit;
        float R;
        int scaleIndex;
        // The real axis is at y 240, so row 229 is above it and row 242 below it.
        int tickRow;
        std::vector<std::pair<int, std::string>> ticks;  // x, text, left to right
        std::string caption;
        int captionX;
        int imagCount;
        std::vector<std::pair<int, std::string>> imagEnds;  // first, label 0, last
    };
    const Case cases[] = {
        {1,
         100,
         0,
         229,
         {{73, " 10"}, {113, " 20"}, {433, "100"}},
         "Realteil R in Ω  -\x1a",
         350,
         21,
         {{26, "50"}, {26, "0"}, {20, "-50"}}},
        {1,
         1000,
         3,
         229,
         {{73, "0.1"}, {113, "0.2"}, {433, "1.0"}},
         "Realteil R in kΩ  -\x1a",
         350,
         11,
         {{26, "0.5"}, {26, "0"}, {20, "-0.5"}}},
        {1,
         1500,
         4,
         229,
         {{53, "0.1"}, {73, "0.2"}, {433, "2.0"}},
         "Realteil R in kΩ  -\x1a",
         350,
         21,
         {{31, "1"}, {26, "0"}, {27, "-1"}}},
        {2,
         15000,
         7,
         242,
         {{55, " 1"}, {215, " 9"}, {233, " 10"}, {433, " 20"}},
         "Realteil R in kΩ  -\x1a",
         350,
         21,
         {{27, "10"}, {31, "0"}, {24, "-10"}}},
        {1,
         1e6f,
         12,
         229,
         {{72, " 100"}, {392, " 900"}, {427, "1M"}},
         "Realteil R in kΩ  -\x1a",
         350,
         11,
         {{21, "500"}, {30, "0"}, {16, "-500"}}},
        {1,
         1.5e6f,
         13,
         229,
         {{72, "200k"}, {192, "800k"}, {232, "1.0M"}, {272, "1.2M"}, {432, "2.0M"}},
         "Realteil R in kΩ/MΩ  -\x1a",
         327,
         11,
         {{25, "1M"}, {30, "0"}, {20, "-1M"}}},
        {4,
         1e7f,
         15,
         242,
         {{72, "1.0"}, {392, "9.0"}, {422, "10M"}},
         "Realteil R in MΩ  -\x1a",
         350,
         11,
         {{31, "5"}, {31, "0"}, {25, "-5"}}},
    };
    // Each case gets a fresh screen, since the checks count texts and would otherwise pick up
    // those of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scaleIndex));
        Screen s;
        s.Values(c.circuit, c.R, c.scaleIndex, 0);
        // The side of the labels comes from the circuit's own descriptor, not from the case, so
        // the expected row tests the descriptor together with the frame: circuit 1 labels above
        // the axis, circuits 2 and 4 below.
        DrawPlotFrame(s.p, LocusDescriptorFor(static_cast<CircuitKind>(c.circuit))->axisLabels);

        const std::vector<test::TraceText> ticks = s.TextsInRow(c.tickRow);
        for (const test::TraceText& t : ticks) {
            EXPECT_EQ(t.font, 35);
            EXPECT_EQ(t.spacing, 0);
        }
        for (const auto& [x, text] : c.ticks) {
            // Comparing with a one-element list also fails if a second text was drawn at the same
            // place.
            const std::vector<std::string> at = s.TextsAt(x, c.tickRow);
            EXPECT_EQ(at, std::vector<std::string>{text}) << "x " << x;
        }
        // Sets 4 and 7 label every 20 pixels, the others here every 40. For set 4 that is x 53 to
        // 433, or 19 steps of 20 and so 20 labels; for set 3 it is 73 to 433, or 9 steps of 40 and
        // so 10 labels.
        const int tickCount = c.scaleIndex == 4 || c.scaleIndex == 7 ? 20 : 10;
        EXPECT_EQ(ticks.size(), static_cast<size_t>(tickCount));
        // The other side of the axis stays free for the curve.
        EXPECT_TRUE(s.TextsInRow(c.tickRow == 229 ? 242 : 229).empty());

        // The caption lies beyond the tick labels as seen from the axis: over row 229 or under row
        // 242.
        const int captionRow = c.tickRow == 229 ? 218 : 254;
        EXPECT_EQ(s.TextsAt(c.captionX, captionRow + 1), std::vector<std::string>{c.caption});

        // Imaginary labels: one per grid line from y 35 down to 435, label 0 level with the axis.
        const int pitch = 400 / (c.imagCount - 1);
        // With 21 labels the pitch is 20 pixels, with 11 it is 40. The filter keeps texts left of
        // the frame at whole pitches from y 35. The unit blocks share that margin but fall between
        // the pitches: y 47 and y 399 are 12 and 364 away from 35, neither a multiple of 20.
        int found = 0;
        for (const test::TraceText& t : s.AsRun().Texts())
            if (t.font == 35 && t.x < 40 && (t.y - 35) % pitch == 0) ++found;
        EXPECT_EQ(found, c.imagCount);
        // A label's y is 5 less than that of its grid line: 35, 235 and 435 belong to the lines at
        // 40, 240 and 440.
        EXPECT_EQ(s.TextsAt(c.imagEnds[0].first, 35),
                  std::vector<std::string>{c.imagEnds[0].second});
        EXPECT_EQ(s.TextsAt(c.imagEnds[1].first, 235),
                  std::vector<std::string>{c.imagEnds[1].second});
        EXPECT_EQ(s.TextsAt(c.imagEnds[2].first, 435),
                  std::vector<std::string>{c.imagEnds[2].second});

        EXPECT_EQ(s.AsRun().TextDrawnAt(12, 148), "ä");  // the vertical "Imaginärteil"
    }
}

// Every set's blocks and end labels, read off the screen as the student sees them.
TEST(PlotFrame, EverySetHasItsBlocksEndLabelsAndCaption) {
    using Label = std::pair<int, std::string>;  // x, text
    // The expected texts of one set with their left edges. The x values are listed one by one
    // because they shift by a few pixels from set to set and follow no common formula.
    struct Case {
        Label firstTick, lastTick;
        std::array<int, 4> top;  // "+jX", "in", unit, ↑
        std::string unit;
        std::array<int, 4> bottom;  // ↓, "-jX", "in", unit
        Label imagTop;
        int imagZeroX;
        Label imagBottom;
        std::string caption;
    };
    const std::string ohm = "Realteil R in Ω  -\x1a", kilo = "Realteil R in kΩ  -\x1a",
                      mega = "Realteil R in MΩ  -\x1a";
    // The position in this array is the scale index, so the order of the entries must match that
    // of the label sets.
    const Case sets[16] = {
        {{73, " 10"},
         {433, "100"},
         {7, 13, 13, 16},
         "Ω",
         {15, 7, 12, 12},
         {26, "50"},
         26,
         {20, "-50"},
         ohm},
        {{73, " 20"},
         {433, "200"},
         {7, 13, 13, 16},
         "Ω",
         {15, 7, 12, 12},
         {21, "100"},
         26,
         {16, "-100"},
         ohm},
        {{74, " 50"},
         {434, "500"},
         {3, 8, 8, 12},
         " Ω",
         {12, 3, 8, 8},
         {22, "250"},
         29,
         {17, "-250"},
         ohm},
        {{73, "0.1"},
         {433, "1.0"},
         {7, 13, 13, 16},
         "kΩ",
         {15, 7, 12, 12},
         {26, "0.5"},
         26,
         {20, "-0.5"},
         kilo},
        {{53, "0.1"},
         {433, "2.0"},
         {7, 13, 13, 16},
         "kΩ",
         {15, 7, 12, 12},
         {31, "1"},
         26,
         {27, "-1"},
         kilo},
        {{74, "0.5"},
         {434, "5.0"},
         {7, 13, 13, 16},
         "kΩ",
         {16, 7, 12, 12},
         {26, "2.5"},
         29,
         {21, "-2.5"},
         kilo},
        {{75, " 1"},
         {435, " 10"},
         {9, 15, 15, 18},
         "kΩ",
         {17, 9, 14, 14},
         {31, "5"},
         31,
         {25, "-5"},
         kilo},
        {{55, " 1"},
         {433, " 20"},
         {9, 15, 15, 18},
         "kΩ",
         {17, 9, 14, 14},
         {27, "10"},
         31,
         {24, "-10"},
         kilo},
        {{72, " 5"},
         {432, " 50"},
         {9, 15, 15, 18},
         "kΩ",
         {15, 9, 14, 14},
         {27, "25"},
         29,
         {22, "-25"},
         kilo},
        {{73, " 10"},
         {433, "100"},
         {7, 13, 13, 15},
         "kΩ",
         {15, 7, 12, 12},
         {28, "50"},
         28,
         {22, "-50"},
         kilo},
        {{72, " 20"},
         {432, " 200"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {23, "100"},
         29,
         {17, "-100"},
         kilo},
        {{72, " 50"},
         {432, " 500"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {22, "250"},
         29,
         {17, "-250"},
         kilo},
        {{72, " 100"},
         {427, "1M"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {21, "500"},
         30,
         {16, "-500"},
         kilo},
        {{72, "200k"},
         {432, "2.0M"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {25, "1M"},
         30,
         {20, "-1M"},
         "Realteil R in kΩ/MΩ  -\x1a"},
        {{72, "0.5"},
         {432, "5.0"},
         {9, 15, 15, 18},
         "MΩ",
         {17, 9, 14, 14},
         {26, "2.5"},
         29,
         {21, "-2.5"},
         mega},
        {{72, "1.0"},
         {422, "10M"},
         {9, 15, 15, 18},
         "MΩ",
         {17, 9, 14, 14},
         {31, "5"},
         31,
         {25, "-5"},
         mega},
    };
    // R stays at 1000 for all sixteen sets, even for set 15, which ends at 10M: the labels must
    // follow the scale index alone.
    for (int set = 0; set < 16; ++set) {
        SCOPED_TRACE("scale " + std::to_string(set));
        const Case& c = sets[set];
        Screen s;
        s.Values(1, 1000, set, 0);
        DrawPlotFrame(s.p, AxisLabelSide::AboveAxis);
        const std::vector<test::TraceText> ticks = s.TextsInRow(229);
        // front() and back() are undefined on an empty list, so the test has to stop here if no
        // tick was drawn.
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front().x, c.firstTick.first);
        EXPECT_EQ(ticks.front().text, c.firstTick.second);
        EXPECT_EQ(ticks.back().x, c.lastTick.first);
        EXPECT_EQ(ticks.back().text, c.lastTick.second);

        // Top block from the top down, ending in the up arrow; the bottom block further on starts
        // with the down arrow. \x18 and \x19 are the arrow characters of the screen font.
        const std::vector<std::string> one[] = {{"+jX"}, {"in"}, {c.unit}, {"\x18"}};
        const int topY[] = {47, 57, 67, 80};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.TextsAt(c.top[i], topY[i]), one[i]) << i;
        const std::vector<std::string> low[] = {{"\x19"}, {"-jX"}, {"in"}, {c.unit}};
        const int bottomY[] = {399, 409, 419, 429};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.TextsAt(c.bottom[i], bottomY[i]), low[i]) << i;

        EXPECT_EQ(s.TextsAt(c.imagTop.first, 35), std::vector<std::string>{c.imagTop.second});
        EXPECT_EQ(s.TextsAt(c.imagZeroX, 235), std::vector<std::string>{"0"});
        EXPECT_EQ(s.TextsAt(c.imagBottom.first, 435),
                  std::vector<std::string>{c.imagBottom.second});
        // Set 13 names two units, kΩ/MΩ, so its longer caption starts 23 pixels further left.
        const int captionX = set == 13 ? 327 : 350;
        EXPECT_EQ(s.TextsAt(captionX, 219), std::vector<std::string>{c.caption});
    }
}

// The set spans 200 kΩ over 400 pixels, so 20 pixels are 10 kΩ and a label's y is 235 - 2 * its
// value: 90 is at y 55, -20 at y 275. The labels -10 and -20 are equally long yet start at x 27
// and x 23, so the left edge cannot be worked out from the text length.
TEST(PlotFrame, ImaginaryLabelsOfSet10AlternateTheirLeftEdges) {
    Screen s;
    s.Values(1, 150e3f, 10, 500);
    DrawPlotFrame(s.p, AxisLabelSide::AboveAxis);
    EXPECT_EQ(s.TextsAt(23, 35), std::vector<std::string>{"100"});
    EXPECT_EQ(s.TextsAt(27, 55), std::vector<std::string>{"90"});
    EXPECT_EQ(s.TextsAt(29, 235), std::vector<std::string>{"0"});
    EXPECT_EQ(s.TextsAt(27, 255), std::vector<std::string>{"-10"});
    EXPECT_EQ(s.TextsAt(23, 275), std::vector<std::string>{"-20"});
    EXPECT_EQ(s.TextsAt(27, 415), std::vector<std::string>{"-90"});
    EXPECT_EQ(s.TextsAt(17, 435), std::vector<std::string>{"-100"});
    EXPECT_EQ(s.TextsAt(72, 229), std::vector<std::string>{" 20"});
    EXPECT_EQ(s.TextsAt(432, 229), std::vector<std::string>{" 200"});
    EXPECT_EQ(s.TextsAt(5, 47), std::vector<std::string>{"+jX"});
    EXPECT_EQ(s.TextsAt(9, 429), std::vector<std::string>{"kΩ"});
}

// The plot area is the square from (40, 40) to (440, 440), with the real axis halfway down at y
// 240.
TEST(PlotFrame, FrameAxisAndDottedGrid) {
    Screen s;
    s.Values(1, 1000, 3, 2.5f);
    DrawPlotFrame(s.p, AxisLabelSide::AboveAxis);
    const test::Run run = s.AsRun();
    const int frame = s.p.colours.frameColor;
    EXPECT_EQ(run.Pixel(40, 40), frame);
    EXPECT_EQ(run.Pixel(440, 440), frame);
    // Two neighbouring pixels are needed to tell the solid axis from a dotted line, which would
    // set just one of them.
    EXPECT_EQ(run.Pixel(300, 240), frame);  // the solid real axis
    EXPECT_EQ(run.Pixel(301, 240), frame);
    // Dotted grid: every other pixel along a grid line, nothing between the lines.
    const int onLine = (run.Pixel(100, 100) == frame) + (run.Pixel(101, 100) == frame);
    // Exactly one of the two neighbours is set. Which one is left open, so the test does not
    // depend on where the dots start.
    EXPECT_EQ(onLine, 1);
    EXPECT_NE(run.Pixel(110, 110), frame);
    // The tick strip is erased: no grid dots among the tick labels above the axis.
    EXPECT_NE(run.Pixel(100, 231), frame);
    EXPECT_NE(run.Pixel(100, 235), frame);
}

TEST(SpeedLegend, NamesTheKeyToTheOtherSpeed) {
    struct Case {
        float delay;
        const char* text;  // nullptr: none
    };
    // A delay of 0.5 is neither the slow nor the fast speed, so no key is offered. The slow case
    // uses the constant itself, so it still holds if the delay is changed.
    for (const Case& c : {Case{kSlowSweepDelaySeconds, "schneller Lauf = F12"},
                          Case{0, "langsamer Lauf = F11"}, Case{0.5f, nullptr}}) {
        Screen s;
        s.p.sweepDelaySeconds = c.delay;
        DrawSpeedLegend(s.p);
        const std::optional<test::TraceText> t = s.AsRun().TextAt(310, 466);
        if (c.text) {
            // The optional must hold a text before it is dereferenced, hence ASSERT and not
            // EXPECT.
            ASSERT_TRUE(t);
            EXPECT_EQ(t->text, c.text);
        } else {
            EXPECT_FALSE(t);
        }
        // The menu key and the two frame-coloured pixels must be there for every delay, including
        // the one without a speed text.
        EXPECT_EQ(s.AsRun().TextDrawnAt(451, 466), "<┘ = zum Menü");
        EXPECT_EQ(s.AsRun().Pixel(305, 470), s.p.colours.frameColor);
        EXPECT_EQ(s.AsRun().Pixel(551, 470), s.p.colours.frameColor);
    }
}

TEST(PlotFrame, AScaleIndexOutsideTheSetsDrawsTheFrameWithoutLabels) {
    Screen s;
    // The sets run from 0 to 15, so 99 must not be used to index them.
    s.Values(1, 1000, 99, 2.5f);
    DrawPlotFrame(s.p, AxisLabelSide::AboveAxis);
    // Each of the sixteen sets draws "+jX", so its absence shows that no set was picked.
    EXPECT_FALSE(s.AsRun().Drew("+jX"));
}

}  // namespace
}  // namespace ok
