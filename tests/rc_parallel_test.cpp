// The R/C parallel locus screen on a headless machine with the values set by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "locus_screen_rig.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

struct Circuit1 : Screen {
    Circuit1() { Setup(); }
    explicit Circuit1(std::vector<ScriptKey> keys) : Screen(std::move(keys)) { Setup(); }
    void Setup() {
        Values(1, 1000, 3, 2.5f);
        p.values.C = 100e-9f;
        p.values.RText = "1kΩ";
        p.values.CText = "100nF";
    }
    void Show() { BasicScreenRig::Show(ShowLocus<CircuitKind::RcParallel>); }
};

// The semicircle, fg and the decade marks: ParallelLocus in parallel_locus_test.cpp.
TEST(RcParallelLocus, LabelsValuesAndTheRLine) {
    Circuit1 s;
    s.Show();
    const test::Run run = s.AsRun();
    const ColorScheme& c = s.p.colours;
    // The highest decades crowd the origin; their labels stand at the left edge.
    bool left100k = false, left1M = false;
    for (const test::TraceText& t : run.Texts()) {
        left100k |= t.x == 4 && t.text == "100kHz";
        left1M |= t.x == 4 && t.text == "1MHz";
    }
    EXPECT_TRUE(left100k);
    EXPECT_TRUE(left1M);

    // Values, fg and Zg on the right.
    EXPECT_EQ(run.TextDrawnAt(572, 105), "R = 1kΩ");
    EXPECT_EQ(run.TextDrawnAt(572, 115), "C = 100nF");
    EXPECT_EQ(run.TextDrawnAt(490, 385), "fg = 1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(490, 400), "Zg = 0.71kΩ");
    EXPECT_EQ(run.TextDrawnAt(457, 415), "bei phi = -45°");
    EXPECT_EQ(run.TextDrawnAt(80, 21), "Darstellungsbereich:  10Hz.........1MHz");
    // The R line from the origin to R, labelled above the axis.
    EXPECT_EQ(run.Pixel(300, 240), c.resistanceColor);
    EXPECT_EQ(run.TextDrawnAt(240, 228), "R");
}

TEST(RcParallelLocus, FastSweepShowsNothingRunningAndEndsWithTheMenuKeyOnly) {
    Circuit1 s;
    s.Show();
    const test::Run run = s.AsRun();
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    for (const test::TraceText& t : run.Texts()) {
        EXPECT_NE(t.text.substr(0, 4), "step");
        EXPECT_FALSE(t.x == 155 && t.y == 466) << t.text;
    }
    // Markers only after the whole curve: the first "10Hz" label comes after the last point's
    // delay, i.e. once in the trace, after the speed legend.
    int fgLabels = 0;
    for (const test::TraceText& t : run.Texts())
        fgLabels += t.text == "fg = 1.59kHz" && t.font == 32;
    EXPECT_EQ(fgLabels, 1);
    EXPECT_EQ(s.host.NowMicros(), 0);  // a fast sweep never waits

    // The bottom line keeps only "<┘ = zum Menü", its dividers and the VersionTag.
    const int bg = s.p.colours.backgroundColor & 15;
    for (int x = 4; x <= 446; ++x)
        for (int y = 464; y <= 478; ++y) ASSERT_EQ(run.Pixel(x, y), bg) << x << "," << y;
    EXPECT_EQ(run.Pixel(447, 470), s.p.colours.frameColor);
}

TEST(RcParallelLocus, SlowSweepShowsReadoutsAndStepsAndWaitsATickPerPoint) {
    Circuit1 s;
    s.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    s.Show();
    const test::Run run = s.AsRun();
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextDrawnAt(135, 469), "\x06\x06");
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 1895u);
    EXPECT_EQ(readouts.front(), FormatNumber(0.01f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    const std::vector<std::string> steps = s.TextsAt(241, 466);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], "step" + FormatNumber(1, "#####Hz"));
    EXPECT_EQ(steps[4], "step" + FormatNumber(2000, "#####Hz"));
    // One tick per point.
    EXPECT_EQ(static_cast<long>(TicksAt(s.host.NowMicros())), 1895);
    // Markers before the sweep as well as after it.
    int fgLabels = 0;
    for (const test::TraceText& t : run.Texts())
        fgLabels += t.text == "fg = 1.59kHz" && t.font == 32;
    EXPECT_EQ(fgLabels, 2);
}

TEST(RcParallelLocus, F12DuringASlowSweepRunsTheRestFast) {
    // F12 about 3 s into the slow sweep, around the 55th point.
    Circuit1 s({{ScanKey(scan::F12), 3000000}});
    s.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    s.Show();
    EXPECT_EQ(s.p.sweepDelaySeconds, 0);
    EXPECT_EQ(s.AsRun().TextDrawnAt(300, 466), "langsamer Lauf = F11");
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    EXPECT_NEAR(static_cast<double>(readouts.size()), 3 * 18.2, 2);
    EXPECT_EQ(s.TextsAt(241, 466).size(), 1u);  // only the first decade started slow
    EXPECT_LT(s.host.NowMicros(), 3100000);
    // The curve is complete all the same.
    EXPECT_TRUE(ColourNear(s.AsRun(), ExactPoint((ExactRcParallel(1000, 100e-9, 100000)), 2.5),
                           s.p.colours.curveColor));
}

TEST(RcParallelLocus, F11AtAPointOfAFastSweepSlowsTheFollowingPoints) {
    Circuit1 s;
    // Press F11 the moment the 1 kHz point appears.
    const Point at1k = ExactPoint((ExactRcParallel(1000, 100e-9, 1000)), 2.5);
    s.host.PressWhenPixel(static_cast<int>(std::lround(at1k.x)),
                          static_cast<int>(std::lround(at1k.y)), s.p.colours.curveColor,
                          ScanKey(scan::F11));
    s.Show();
    ASSERT_TRUE(s.host.Pressed());
    EXPECT_EQ(s.p.sweepDelaySeconds, kSlowSweepDelaySeconds);
    EXPECT_EQ(s.AsRun().TextDrawnAt(300, 466), "schneller Lauf = F12");
    // From the point after the press on, every point shows its readout, up to the end.
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_FALSE(readouts.empty());
    const float first = std::stof(readouts.front()) * 1000;
    EXPECT_NEAR(first, 1000, 16);
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    long after = 0;
    bool seen = false;
    for (const SweepBand& band : DecadePlan(1, 5, 1))
        ForEachFrequency(band, [&](float f) {
            seen |= FormatNumber(f / 1000, "####.###kHz") == readouts.front();
            after += seen;
        });
    EXPECT_EQ(static_cast<long>(readouts.size()), after);
    EXPECT_EQ(static_cast<long>(TicksAt(s.host.NowMicros())), after);
    // Decades that start after the press show their step; "laufende Frequenz" does not appear.
    EXPECT_EQ(s.TextsAt(241, 466).back(), "step" + FormatNumber(2000, "#####Hz"));
    EXPECT_FALSE(s.AsRun().Drew("laufende Frequenz"));
}

TEST(RcParallelLocus, ExtremeValuesDrawWhatFitsAndNothingBreaks) {
    ShowWithExtremeValues<Circuit1>(1, &ComponentValues::C);
}

}  // namespace
}  // namespace ok
