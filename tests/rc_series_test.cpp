// The R/C series locus screen: its values, frequency plan, markers, and the screen drawn on a
// headless machine with the example values of a lesson.
#include "locus/rc_series.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/rl_series.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"
#include "program/value_text.h"
#include "screen_rig.h"
#include "series_screen_rig.h"

namespace ok {
namespace {

// --- values -----------------------------------------------------------------------------------

TEST(SeriesLocusValues, RcOneKiloOhmOneMicroFarad) {
    SeriesBench b;
    b.p.values.C = 1e-6f;
    const RcSeriesValues v = ComputeRcSeriesValues(b.p);
    EXPECT_NEAR(v.fstart, 296.1f, 0.05f);
    EXPECT_NEAR(v.f200, 318.3f, 0.05f);
    EXPECT_NEAR(v.fg, 159.15f, 0.01f);
    EXPECT_NEAR(v.Zg, 1414.2f, 0.1f);
    EXPECT_EQ(v.xR, 440);
    // fstart is where Xc spans 215 pixels, f200 the frame's lower edge at 200 pixels.
    EXPECT_NEAR(RcSeriesPoint(b.p, v.fstart).y, 455, 0.5f);
    EXPECT_NEAR(RcSeriesPoint(b.p, v.f200).y, 440, 0.5f);
    EXPECT_EQ(RcSeriesPoint(b.p, 1000).x, 440);
}

// --- frequency plans --------------------------------------------------------------------------

TEST(RcSeriesPlan, FirstDecadeStartsAtFstartTheOthersAtTheirDecade) {
    const SweepPlan plan = RcSeriesSweepPlan(300);
    ASSERT_EQ(plan.size(), 4u);
    const std::array<SweepBand, 4> expected = {
        {{300, 1000, 2}, {1000, 10000, 20}, {10000, 100000, 200}, {100000, 1000000, 2000}}};
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].start, expected[i].start) << i;
        EXPECT_EQ(plan[i].end, expected[i].end) << i;
        EXPECT_EQ(plan[i].step, expected[i].step) << i;
    }
    // End included: 300 ... 1000 is 351 points, every full decade 451.
    const std::array<size_t, 4> counts = {351, 451, 451, 451};
    for (size_t i = 0; i < plan.size(); ++i) {
        const std::vector<float> fs = Frequencies(plan[i]);
        EXPECT_EQ(fs.size(), counts[i]) << i;
        EXPECT_EQ(fs.back(), plan[i].end) << i;
    }
}

TEST(RcSeriesPlan, FstartAboveOneKilohertzLeavesTheFirstDecadeEmpty) {
    const auto plan = RcSeriesSweepPlan(2961);
    EXPECT_TRUE(Frequencies(plan[0]).empty());
    EXPECT_EQ(plan[1].start, 1000);  // restarts below the entry point
    EXPECT_EQ(Frequencies(plan[1]).size(), 451u);
}

// --- decade markers ---------------------------------------------------------------------------

std::vector<float> RcMarkers(float fstart) {
    std::array<float, kRcSeriesMaxMarkers> out{};
    const int n = RcSeriesMarkerFrequencies(fstart, out);
    return {out.begin(), out.begin() + n};
}

TEST(RcSeriesMarkers, FirstMarkerIsTheFirstPowerOfTenAtOrAboveFstart) {
    using V = std::vector<float>;
    EXPECT_EQ(RcMarkers(296.1f), (V{1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(100), (V{1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(100.01f), (V{1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(10.5f), (V{1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(1e6f), (V{1e6f}));  // the call after the sweep
    // Outside 10 Hz ... 1 MHz: still the first power of ten at or above fstart; none above
    // 1 MHz.
    EXPECT_EQ(RcMarkers(10), (V{10, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(0.5f), (V{1, 10, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_EQ(RcMarkers(1), (V{1, 10, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    // R = 10 MΩ (25 kΩ per pixel) with C = 1 µF: fstart 0.03 Hz, the first mark at 0.1 Hz.
    EXPECT_EQ(RcMarkers(0.0296f), (V{0.1f, 1, 10, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f}));
    const V tiny = RcMarkers(1e-30f);
    ASSERT_EQ(tiny.size(), 37u);
    EXPECT_GE(tiny.front(), 1e-30f);
    EXPECT_LT(tiny.front(), 1e-29f);
    EXPECT_EQ(tiny.back(), 1e6f);
    EXPECT_EQ(RcMarkers(0).size(), static_cast<size_t>(kRcSeriesMaxMarkers));
    EXPECT_TRUE(RcMarkers(1.5e6f).empty());
    EXPECT_TRUE(RcMarkers(kInf).empty());
    EXPECT_TRUE(RcMarkers(kNaN).empty());
}

TEST_F(SeriesLocusScreen, RcCurveIsTheColumnOfRFromTheEntryPointUp) {
    p.values.C = 1e-6f;
    p.values.CText = "1µF";
    ShowLocus<CircuitKind::RcSeries>(p);
    const int curve = p.colours.curveColor & 15;

    // Every plotted point lies on x = 440, where the mapping puts R.
    const std::vector<int> rows = RowsWith(440, 243, 452, curve);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 452);  // just above the entry marker's circle at 455
    EXPECT_LE(rows.front(), 243);
    EXPECT_EQ(CurvePixelsOffColumn(440, 300, 443, 241, 462), 0);  // the Xc arrow is right of it
    // Each point of the plan, where no marker was drawn over it afterwards, is on the screen.
    for (const SweepBand& d : RcSeriesSweepPlan(ComputeRcSeriesValues(p).fstart))
        for (float f : Frequencies(d)) {
            const int y = Rounded(RcSeriesPoint(p, f).y);
            if (y > 242 && (y < 438 || y > 442) && y < 453) {
                EXPECT_EQ(At(440, y), curve) << f;
            }
        }
}

TEST_F(SeriesLocusScreen, RcMarkersAndTexts) {
    p.values.C = 1e-6f;
    p.values.CText = "1µF";
    ShowLocus<CircuitKind::RcSeries>(p);
    const test::Run run = Result();
    const ColorScheme& c = p.colours;
    const RcSeriesValues v = ComputeRcSeriesValues(p);

    auto text = [&](int x, int y) { return run.TextAt(x, y).value_or(test::TraceText{}).text; };
    EXPECT_EQ(text(594, 73), "1kΩ");
    EXPECT_EQ(text(594, 116), "1µF");
    const std::string fstartText = *FormatFrequency(v.fstart);
    EXPECT_NE(fstartText.find("296"), std::string::npos);
    EXPECT_EQ(text(80, 25), "Darstellungsbereich:  " + fstartText + "........1MHz");
    EXPECT_EQ(text(449, 452), fstartText);                // entry point
    EXPECT_EQ(text(449, 437), *FormatFrequency(v.f200));  // frame edge
    EXPECT_EQ(text(490, 400), "Zg = 1.41kΩ");
    EXPECT_EQ(text(457, 415), "bei phi = -45°");
    EXPECT_EQ(text(240, 242), "R");  // the middle of the R line, below the axis
    // Decade markers from 1 kHz: 1 kHz at y = 240 + 159/2.5, 10 kHz with the Xc arrow.
    EXPECT_EQ(text(446, 300), "1kHz");
    EXPECT_EQ(text(446, 244), "10kHz");
    EXPECT_EQ(text(444, 281), "Xc");
    EXPECT_EQ(text(446, 237), "100kHz");
    EXPECT_EQ(text(446, 232), "1MHz");
    EXPECT_FALSE(run.Drew("100Hz"));
    // The fg marker (159 Hz) lies below the screen: drawn nowhere visible.
    EXPECT_GT(240 + std::floor(v.Xg) / 2.5f, 480);

    // The R line in resistanceColor along the axis, the entry and edge circles in markerColor.
    EXPECT_EQ(At(100, 240), c.resistanceColor & 15);
    EXPECT_EQ(At(440, 453), c.markerColor & 15);
    EXPECT_EQ(At(438, 440), c.markerColor & 15);
    // The bottom line keeps only the menu legend and the version tag.
    for (int x = 4; x <= 446; ++x) ASSERT_EQ(At(x, 470), c.backgroundColor & 15) << x;
}

TEST_F(SeriesLocusScreen, RcFstartAboveOneKilohertzDrawsBelowTheFrame) {
    p.values.C = 100e-9f;
    p.values.CText = "100nF";
    ShowLocus<CircuitKind::RcSeries>(p);
    const int curve = p.colours.curveColor & 15;
    // The sweep restarts at 1 kHz far below the screen; its points between the entry point and
    // the bottom line are drawn below the frame, those on the bottom line are cleared at the end.
    EXPECT_GE(RowsWith(440, 458, 462, curve).size(), 2u);
    EXPECT_TRUE(RowsWith(440, 464, 478, curve).empty());
    EXPECT_EQ(RowsWith(440, 243, 452, curve).size() > 100, true);
    EXPECT_FALSE(Result().Drew("1kHz"));
    EXPECT_TRUE(Result().Drew("10kHz"));
}

TEST_F(SeriesLocusScreen, RcLargeScaleMarksTheFirstDecadeBelowOneHertz) {
    // R = 10 MΩ with C = 1 µF: the line enters at 0.03 Hz; the 0.1 Hz mark stands in the middle
    // of the lower half, the 1 Hz mark just below the axis.
    p.values.R = 10e6f;
    p.ohmsPerPixel = 25000;
    p.scaleIndex = 15;
    p.values.C = 1e-6f;
    ShowLocus<CircuitKind::RcSeries>(p);
    const test::Run run = Result();
    const float y01 = RcSeriesPoint(p, 0.1f).y;  // 240 + 1591549 / 25000
    ASSERT_NEAR(y01, 303.6f, 0.1f);
    ASSERT_TRUE(run.TextAt(446, Rounded(y01 - 4)));
    EXPECT_EQ(run.TextDrawnAt(446, Rounded(y01 - 4)), "0.1Hz");
    EXPECT_EQ(At(440, Rounded(y01) + 2), p.colours.markerColor & 15);
    EXPECT_TRUE(run.Drew("1Hz"));
    EXPECT_TRUE(run.Drew("1MHz"));
}

}  // namespace
}  // namespace ok
