// The R/L series locus screen: its values, frequency plan, markers, and the screen drawn on a
// headless machine with the example values of a lesson.
#include "locus/rl_series.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "e2e.h"
#include "host/capture.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/rc_series.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"
#include "program/value_text.h"
#include "screen_rig.h"
#include "series_screen_rig.h"
#include "shell/main_menu.h"

namespace ok {
namespace {

TEST(SeriesLocusValues, RlOneKiloOhmHundredMilliHenry) {
    SeriesBench b;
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

// The classic program's plan starts at 10 Hz and ends at fend, where the curve leaves the
// picture. With R = 100 Ω (0.25 Ω a pixel) and L above 855 mH, XL passes 215 pixels below
// 10 Hz: the range reads "10Hz........10Hz" (fend 9.5 Hz) and no point is swept, although the
// hint for that R suggests L from 100 mH to 1 H. At 850 mH fend is just above 10 Hz: one point.
TEST(RlSeriesPlan, AboveTheFrameAtTenHertzNoPointIsSwept) {
    struct Case {
        const char* keys;
        long points;
        const char* range;
    } const cases[] = {
        {"4100{Enter}{Enter}900{Enter}m{Enter}js", 0, "10Hz........10Hz"},
        {"4100{Enter}{Enter}1{Enter}{Enter}js", 0, "10Hz........ 9Hz"},
        {"4100{Enter}{Enter}850{Enter}m{Enter}js", 1, "10Hz........10Hz"},
    };
    for (const Case& c : cases) {
        test::ScreenRig rig(c.keys);
        SweptPoints swept;
        rig.p.sweepObserver = &swept;
        rig.Call(MainMenu);
        EXPECT_EQ(swept.Points(), c.points) << c.keys;
        const test::Run run = rig.AsRun();
        EXPECT_TRUE(
            run.Drew("  Wenn Sie L zwischen 100mH und 1H wählen, => dann ist die "
                     "Grenzfrequenz fg = 159Hz ..... 16Hz"))
            << c.keys;
        EXPECT_TRUE(run.Drew(std::string("Darstellungsbereich:  ") + c.range)) << c.keys;
    }
}

TEST(RlSeriesPlan, NanOrNegativeFendStaysFinite) {
    for (float fend : {kNaN, -1.0f, -kInf, 0.0f}) {
        size_t total = 0;
        for (const SweepBand& d : RlSeriesSweepPlan(fend)) total += Frequencies(d).size();
        EXPECT_LE(total, 91u + 451 + 451 + 901 + 1801) << fend;
    }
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

TEST_F(SeriesLocusScreen, RlCurveRisesFromTheAxisToTheExitPoint) {
    p.values.L = 0.1f;
    p.values.LText = "100mH";
    ShowLocus<CircuitKind::RlSeries>(p);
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
    ShowLocus<CircuitKind::RlSeries>(p);
    const int curve = p.colours.curveColor & 15;
    // 1 MHz gives XL = 6.28 Ohm: the curve stops 2 pixels above the axis; the exit label still
    // names fend.
    EXPECT_TRUE(RowsWith(440, 17, 236, curve).empty());
    EXPECT_TRUE(Result().Drew(*FormatFrequency(ComputeRlSeriesValues(p).fend)));
}

TEST_F(SeriesLocusScreen, SlowSweepShowsEveryPointsFrequency) {
    p.values.L = 0.1f;
    p.values.LText = "100mH";
    p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    ShowLocus<CircuitKind::RlSeries>(p);
    const test::Run run = Result();
    int readouts = 0;
    for (const test::TraceText& t : run.Texts())
        if (t.x == 155 && t.y == 466 && t.color == (p.colours.promptColor & 15)) ++readouts;
    EXPECT_EQ(readouts, 91 + 378);
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
}

}  // namespace
}  // namespace ok
