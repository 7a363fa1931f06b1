// The R/C and R/L series locus screens: frequency plans, marker placement, and the screens drawn
// on a headless machine with the example values of a lesson.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
#include "locus/rc_series.h"
#include "locus/rl_series.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"
#include "program/value_text.h"

namespace ok {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The frequencies a band plots, as the sweep runs them.
std::vector<float> Frequencies(const SweepBand& band) {
    std::vector<float> out;
    ForEachFrequency(band, [&out](float f) { out.push_back(f); });
    return out;
}

// A program on a headless machine with R = 1 kΩ on its scale (set 3, 2.5 Ω per pixel).
struct Bench {
    HeadlessHost host{{}};
    Machine m{host};
    Program p{m};
    Bench() {
        m.SetScreenMode();
        p.scaleIndex = 3;
        p.ohmsPerPixel = 2.5f;
        p.values.R = 1000;
        p.values.RText = "1kΩ";
    }
};

// --- values -----------------------------------------------------------------------------------

TEST(SeriesLocusValues, RcOneKiloOhmOneMicroFarad) {
    Bench b;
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

TEST(SeriesLocusValues, RlOneKiloOhmHundredMilliHenry) {
    Bench b;
    b.p.values.L = 0.1f;
    const RlSeriesValues v = ComputeRlSeriesValues(b.p);
    EXPECT_NEAR(v.fend, 855.5f, 0.1f);
    EXPECT_NEAR(v.f200, 795.8f, 0.05f);
    EXPECT_NEAR(v.fg, 1591.5f, 0.1f);
    EXPECT_EQ(v.xR, 440);
    EXPECT_NEAR(RlSeriesPoint(b.p, v.fend).y, 25, 0.5f);
    EXPECT_NEAR(RlSeriesPoint(b.p, v.f200).y, 40, 0.5f);
    EXPECT_EQ(RlSeriesPoint(b.p, 100).x, 440);
    b.p.values.L = 1e-3f;
    EXPECT_NEAR(ComputeRlSeriesValues(b.p).fend, 85540, 10);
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

struct RlPlanCase {
    float fend;
    std::array<float, 5> steps, ends;
    std::array<size_t, 5> counts;
};

TEST(RlSeriesPlan, StepsAndEndsFollowFend) {
    const RlPlanCase cases[] = {
        // 1 kOhm, 100 mH: 10 ... 100 Hz in 1-Hz steps, 100 ... 855 Hz in 2-Hz steps, then nothing
        {855.4f, {1, 2, 20, 100, 500}, {100, 855.4f, 855.4f, 855.4f, 855.4f}, {91, 378, 0, 0, 0}},
        // 1 kOhm, 1 mH: up to 85.5 kHz, the last decade empty
        {85540, {2, 20, 20, 100, 500}, {100, 1000, 10000, 85540, 85540}, {46, 46, 451, 756, 0}},
        {5000, {2, 5, 20, 100, 500}, {100, 1000, 5000, 5000, 5000}, {46, 181, 201, 0, 0}},
        // bounds belong to the coarser step
        {1000, {2, 5, 20, 100, 500}, {100, 1000, 1000, 1000, 1000}, {46, 181, 1, 0, 0}},
        {10000, {2, 20, 20, 100, 500}, {100, 1000, 10000, 10000, 10000}, {46, 46, 451, 1, 0}},
        {100000, {2, 20, 50, 100, 500}, {100, 1000, 10000, 100000, 100000}, {46, 46, 181, 901, 1}},
        // a tiny L: never beyond 1 MHz
        {5e6f,
         {2, 20, 50, 200, 500},
         {100, 1000, 10000, 100000, 1000000},
         {46, 46, 181, 451, 1801}},
    };
    for (const RlPlanCase& c : cases) {
        const SweepPlan plan = RlSeriesSweepPlan(c.fend);
        ASSERT_EQ(plan.size(), 5u);
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].start, std::pow(10.0f, static_cast<float>(i + 1))) << c.fend;
            EXPECT_EQ(plan[i].step, c.steps[i]) << c.fend << " decade " << i + 1;
            EXPECT_EQ(plan[i].end, c.ends[i]) << c.fend << " decade " << i + 1;
            EXPECT_EQ(Frequencies(plan[i]).size(), c.counts[i]) << c.fend << " decade " << i + 1;
        }
    }
}

TEST(RlSeriesPlan, NanOrNegativeFendStaysFinite) {
    for (float fend : {kNaN, -1.0f, -kInf, 0.0f}) {
        size_t total = 0;
        for (const SweepBand& d : RlSeriesSweepPlan(fend)) total += Frequencies(d).size();
        EXPECT_LE(total, 91u + 451 + 451 + 901 + 1801) << fend;
    }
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

std::vector<float> RlMarkers(float fend) {
    std::array<float, 40> out{};
    const int n = RlSeriesMarkerFrequencies(fend, out);
    return {out.begin(), out.begin() + n};
}

TEST(RlSeriesMarkers, DecadesUpToFend) {
    using V = std::vector<float>;
    EXPECT_EQ(RlMarkers(855.4f), (V{10, 100}));
    EXPECT_EQ(RlMarkers(85540), (V{10, 100, 1e3f, 1e4f}));
    EXPECT_EQ(RlMarkers(1000), (V{10, 100, 1e3f}));
    EXPECT_EQ(RlMarkers(5e6f), (V{10, 100, 1e3f, 1e4f, 1e5f, 1e6f}));
    EXPECT_TRUE(RlMarkers(9.9f).empty());
    EXPECT_TRUE(RlMarkers(kNaN).empty());
    EXPECT_EQ(RlMarkers(kInf).size(), 38u);  // 10 ... 1e38, then the powers overflow
}

// --- the screens on a headless machine --------------------------------------------------------

class SeriesLocusScreen : public ::testing::Test {
  protected:
    Bench bench;
    HeadlessHost& host = bench.host;
    Machine& m = bench.m;
    Program& p = bench.p;

    test::Run Result() const {
        HeadlessResult r;
        r.trace = host.TraceLines();
        r.screen = m.surface();
        return test::Run{r};
    }
    int At(int x, int y) const { return m.surface().Get(x, y); }
    // Rows of column x in [y0, y1] that hold colour c.
    std::vector<int> RowsWith(int x, int y0, int y1, int c) const {
        std::vector<int> rows;
        for (int y = y0; y <= y1; ++y)
            if (At(x, y) == c) rows.push_back(y);
        return rows;
    }
    // Pixels of curveColor in the box, column `column` left out.
    int CurvePixelsOffColumn(int column, int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                n += x != column && At(x, y) == (p.colours.curveColor & 15);
        return n;
    }
    int Rounded(float v) const {
        int out = 0;
        EXPECT_TRUE(ToPixel(v, out));
        return out;
    }
};

TEST_F(SeriesLocusScreen, RcCurveIsTheColumnOfRFromTheEntryPointUp) {
    p.values.C = 1e-6f;
    p.values.CText = "1µF";
    ShowRcSeriesLocus(p);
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

// On other scales the line moves to the column of R; each point sits where its reactance puts
// it, unless a marker of the final pass covers it.
struct ColumnCase {
    float R, ohmsPerPixel, C, L;
    int xR;
};

TEST_F(SeriesLocusScreen, PointsSitWhereTheReactancePutsThem) {
    const ColumnCase cases[] = {
        {15000, 50, 100e-9f, 1, 340},      // set 7: fstart 148 Hz, fend 1.7 kHz
        {47, 0.25f, 10e-6f, 1e-3f, 228},   // set 0: fstart 296 Hz, fend 8.6 kHz
        {3.3e6f, 12500, 1e-12f, 10, 304},  // set 14: fstart 59 kHz, fend 43 kHz
    };
    for (const ColumnCase& c : cases) {
        for (bool inductive : {false, true}) {
            Bench b;
            b.p.values.R = c.R;
            b.p.ohmsPerPixel = c.ohmsPerPixel;
            b.p.values.C = c.C;
            b.p.values.L = c.L;
            const ColorScheme& colours = b.p.colours;
            const int curve = colours.curveColor & 15;
            SweepPlan plan;
            if (inductive) {
                ShowRlSeriesLocus(b.p);
                plan = RlSeriesSweepPlan(ComputeRlSeriesValues(b.p).fend);
            } else {
                ShowRcSeriesLocus(b.p);
                plan = RcSeriesSweepPlan(ComputeRcSeriesValues(b.p).fstart);
            }
            std::set<int> onCurve, covered;  // rows
            for (const SweepBand& band : plan) {
                for (float f : Frequencies(band)) {
                    const Point at = inductive ? RlSeriesPoint(b.p, f) : RcSeriesPoint(b.p, f);
                    int x = 0, y = 0;
                    ASSERT_TRUE(ToPixel(at.x, x) && ToPixel(at.y, y));
                    ASSERT_EQ(x, c.xR) << c.R;
                    if (y < 17 || y > 463) continue;
                    const int got = b.m.surface().Get(x, y);
                    if (got == curve) {
                        onCurve.insert(y);
                    } else {
                        covered.insert(y);
                        EXPECT_TRUE(got == (colours.markerColor & 15) ||
                                    got == (colours.currentColor & 15) ||
                                    got == (colours.resistanceColor & 15))
                            << c.R << (inductive ? " L " : " C ") << f << " colour " << got;
                    }
                }
            }
            EXPECT_GE(onCurve.size(), 50u) << c.R;
            EXPECT_LE(covered.size(), 30u) << c.R;  // a few rows per marker circle
            EXPECT_EQ(CurvePixelsOffColumn(c.xR, 41, 419, 17, 462), 0) << c.R;
        }
    }
}

TEST_F(SeriesLocusScreen, RcMarkersAndTexts) {
    p.values.C = 1e-6f;
    p.values.CText = "1µF";
    ShowRcSeriesLocus(p);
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
    ShowRcSeriesLocus(p);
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
    ShowRcSeriesLocus(p);
    const test::Run run = Result();
    const float y01 = RcSeriesPoint(p, 0.1f).y;  // 240 + 1591549 / 25000
    ASSERT_NEAR(y01, 303.6f, 0.1f);
    ASSERT_TRUE(run.TextAt(446, Rounded(y01 - 4)));
    EXPECT_EQ(run.TextAt(446, Rounded(y01 - 4))->text, "0.1Hz");
    EXPECT_EQ(At(440, Rounded(y01) + 2), p.colours.markerColor & 15);
    EXPECT_TRUE(run.Drew("1Hz"));
    EXPECT_TRUE(run.Drew("1MHz"));
}

TEST_F(SeriesLocusScreen, RlCurveRisesFromTheAxisToTheExitPoint) {
    p.values.L = 0.1f;
    p.values.LText = "100mH";
    ShowRlSeriesLocus(p);
    const int curve = p.colours.curveColor & 15;
    const test::Run run = Result();
    auto text = [&](int x, int y) { return run.TextAt(x, y).value_or(test::TraceText{}).text; };

    // 10 Hz ... 855 Hz fill the column from just above the axis to the exit point at 25.
    for (int y = 28; y <= 235; ++y) {
        const bool marker = (y >= 38 && y <= 42) || y == 213 || y == 217;
        EXPECT_TRUE(marker || At(440, y) == curve) << y;
    }
    EXPECT_EQ(CurvePixelsOffColumn(440, 300, 419, 17, 239), 0);  // the XL arrow stands at 425

    const RlSeriesValues v = ComputeRlSeriesValues(p);
    const std::string fendText = *FormatFrequency(v.fend);
    EXPECT_NE(fendText.find("855"), std::string::npos);
    EXPECT_EQ(text(80, 25), "Darstellungsbereich:  10Hz........" + fendText);
    EXPECT_EQ(text(449, 22), fendText);
    EXPECT_EQ(text(449, 37), *FormatFrequency(v.f200));
    EXPECT_EQ(text(593, 64), "1kΩ");
    EXPECT_EQ(text(593, 105), "100mH");
    EXPECT_EQ(text(457, 415), "bei phi = +45°");
    EXPECT_EQ(text(425, 165), "XL");
    EXPECT_EQ(text(240, 229), "R");  // above the axis
    // Markers at 10 Hz (y = 240 - 6/2.5) and 100 Hz (y = 240 - 62/2.5), nothing above.
    EXPECT_EQ(text(446, 240), "10Hz");
    EXPECT_EQ(text(446, 213), "100Hz");
    EXPECT_FALSE(run.Drew("1kHz"));
}

TEST_F(SeriesLocusScreen, RlSmallInductanceEndsTheSweepAtOneMegahertz) {
    p.values.L = 1e-6f;  // fend 85.5 MHz
    p.values.LText = "1µH";
    ShowRlSeriesLocus(p);
    const int curve = p.colours.curveColor & 15;
    // 1 MHz gives XL = 6.28 Ohm: the curve stops 2 pixels above the axis; the exit label still
    // names fend.
    EXPECT_TRUE(RowsWith(440, 17, 236, curve).empty());
    EXPECT_TRUE(Result().Drew(*FormatFrequency(ComputeRlSeriesValues(p).fend)));
}

TEST_F(SeriesLocusScreen, ExtremeValuesNeitherCrashNorHang) {
    const float values[] = {kNaN, kInf, -kInf, 0.0f, -1e-6f, 1e-30f, -1e-30f, 3e38f, -3e38f};
    for (float x : values) {
        p.values.C = x;
        p.values.L = x;
        ShowRcSeriesLocus(p);
        ShowRlSeriesLocus(p);
        p.values.R = x;
        ShowRcSeriesLocus(p);
        ShowRlSeriesLocus(p);
        p.values.R = 1000;
    }
    p.ohmsPerPixel = 0;  // no scale ever chosen
    p.values.C = 1e-6f;
    p.values.L = 1e-3f;
    ShowRcSeriesLocus(p);
    ShowRlSeriesLocus(p);
}

TEST_F(SeriesLocusScreen, SlowSweepShowsEveryPointsFrequency) {
    p.values.L = 0.1f;
    p.values.LText = "100mH";
    p.sweepDelay = kSlowSweepDelay;
    ShowRlSeriesLocus(p);
    const test::Run run = Result();
    int readouts = 0;
    for (const test::TraceText& t : run.Texts())
        if (t.x == 155 && t.y == 466 && t.color == (p.colours.promptColor & 15)) ++readouts;
    EXPECT_EQ(readouts, 91 + 378);
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
}

}  // namespace
}  // namespace ok
