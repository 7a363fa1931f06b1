// The pass band of the Wien network: its axes, curves, marks and sweeps.
#include "wien/pass_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "screen_rig.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"
#include "wien/wien_network.h"
#include "wien_run.h"

namespace ok {
namespace {

// True if a pixel of `colour` lies within one pixel of (x, y).
TEST(PassBand, LogarithmicFrequencyAndLinearPhaseAxes) {
    struct Case {
        float f, x;
    } cases[] = {{10, 17}, {100, 166.67f}, {1000, 316.34f}, {10000, 466.01f}, {100000, 615.68f}};
    for (const Case& c : cases) EXPECT_NEAR(BodeX(c.f), c.x, 0.01f) << c.f;
    EXPECT_EQ(BodePhaseY(0), 379);
    EXPECT_EQ(BodePhaseY(90), 307);
    EXPECT_EQ(BodePhaseY(-90), 451);
    EXPECT_EQ(BodePhaseY(15), 367);
}

TEST(VoltsAxes, TheBandOfU2oChoosesTheScale) {
    // Each band excludes its lower bound and includes its upper one; above the last band the
    // last set stays, so labels and curve always agree.
    struct Case {
        float U2o, bode, locus;
    } cases[] = {
        {0.001f, 24, 200}, {2, 24, 200},    {2.0001f, 24, 80}, {5, 24, 80},     {6, 24, 40},
        {6.01f, 12, 40},   {10, 12, 40},    {10.5f, 12, 20},   {20, 6, 20},     {24, 6, 8},
        {36, 4, 8},        {48, 3, 8},      {50, 2.4f, 8},     {60, 2.4f, 4},   {72, 2, 4},
        {84, 1.71f, 4},    {100, 1.71f, 4}, {150, 1.71f, 4},   {NAN, 1.71f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BodeVoltsScale(c.U2o), c.bode) << c.U2o;
        EXPECT_EQ(LocusVoltsScale(c.U2o), c.locus) << c.U2o;
    }
}

// --- the pass band ----------------------------------------------------------------------------

TEST(PassBand, CurvesMarksAndLabelsWithTheExampleValues) {
    const Trace run = RunKeys(Equal10k10n("6") + "js");
    // Stopped at "weiter zur Ortskurve": the diagram is on the screen.
    const auto prompt = run.TextAt(4, 466);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text, "weiter zur Ortskurve = j / n oder 'RETURN");
    EXPECT_EQ(prompt->spacing, 1);
    EXPECT_EQ(run.TextDrawnAt(295, 465), "┘ '");

    // The 6 V set: 24 pixels per volt, labels 6 … 0.
    EXPECT_EQ(run.TextDrawnAt(9, 304), "6");
    EXPECT_EQ(run.TextDrawnAt(9, 446), "0");
    EXPECT_EQ(run.TextDrawnAt(7, 340), "V");
    const auto phase = run.TextAt(618, 314);
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->text, "φ/°");
    EXPECT_EQ(phase->color, kCurve);

    // fo at x ≈ 346.5; the maximum 2 V at y 403 with its label above it.
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    const float xo = BodeX(w.fo);
    EXPECT_NEAR(xo, 346.5f, 0.1f);
    const int labelX = Round(xo - 12);
    EXPECT_EQ(run.TextDrawnAt(labelX, 296), "fo=1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(Round(xo - 14), 393), "Uo=2.00Vss");
    EXPECT_EQ(run.Pixel(Round(xo), 405), kMarker);     // the curve runs through its middle
    EXPECT_TRUE(ColourNear(run, {xo, 320}, kPrompt));  // the dashed fo line

    // Both curves where the formulas put them, at frequencies of the sweep.
    for (float f : {20.0f, 500.0f, 1000.0f, 5000.0f, 50000.0f}) {
        const WienResponse r = WienAt(w, 6, f);
        const float x = BodeX(f);
        EXPECT_EQ(run.Pixel(Round(x), Round(451 - 24 * r.U2)), kTitle) << f;
        EXPECT_EQ(run.Pixel(Round(x), Round(BodePhaseY(r.psi / 3.1415927f * 180))), kCurve) << f;
    }
    // The phase crosses the 0° line at fo.
    EXPECT_TRUE(ColourNear(run, {xo, 379}, kCurve));
    // Readouts and the speed legend are gone; the menu key and the tag stay.
    EXPECT_EQ(run.Pixel(320, 470), kBackground);
}

TEST(PassBand, TheUoLabelGoesBelowAMaximumNearTheTop) {
    // 17.5 V: U2o = 5.83 V on the 6 V set lies at y 311, above 315, so its label moves below
    // and further left; 15 V (5 V at y 331) keeps it above.
    struct Case {
        const char* U1;
        const char* label;
        float dx, dy;
    } cases[] = {{"17.5", "Uo=5.83Vss", -20, 5}, {"15", "Uo=5.00Vss", -14, -10}};
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    const float xo = BodeX(w.fo);
    for (const Case& c : cases) {
        const Trace run = RunKeys(Equal10k10n(c.U1) + "js");
        const float yo = 451 - 24 * std::stof(run.State("U2o"));
        const auto t = run.TextAt(Round(xo + c.dx), Round(yo + c.dy));
        ASSERT_TRUE(t) << c.U1;
        EXPECT_EQ(t->text, c.label);
        EXPECT_EQ(t->color, kTitle);
        EXPECT_EQ(run.Pixel(Round(xo), Round(yo) - 2), kMarker) << c.U1;
    }
}

TEST(PassBand, SlowSweepShows634ReadoutsAndFourSteps) {
    const Trace run = RunKeys(Equal10k10n("6") + "jl");
    EXPECT_EQ(run.State("sweepDelay"), "0.03");
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    const std::vector<std::string> readouts = TextsAt(run, 155, 466);
    ASSERT_EQ(readouts.size(), 634u);
    EXPECT_EQ(readouts.front(), FormatNumber(0.01f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(100, "####.###kHz"));
    EXPECT_EQ(TextsAt(run, 241, 466),
              (std::vector<std::string>{
                  "step" + FormatNumber(1, "#####Hz"), "step" + FormatNumber(5, "#####Hz"),
                  "step" + FormatNumber(50, "#####Hz"), "step" + FormatNumber(500, "#####Hz")}));
}

TEST(PassBand, F12DuringTheSlowSweepRunsTheRestFastAndF11SlowsItAgain) {
    const Trace fast = RunKeys(Equal10k10n("6") + "jl{wait:3}{F12}");
    EXPECT_EQ(fast.State("sweepDelay"), "0");
    EXPECT_TRUE(fast.Drew("langsamer Lauf = F11"));
    const size_t readouts = TextsAt(fast, 155, 466).size();
    EXPECT_GT(readouts, 30u);
    EXPECT_LT(readouts, 100u);

    const Trace again = RunKeys(Equal10k10n("6") + "jl{wait:3}{F12}{wait:1}{F11}");
    EXPECT_EQ(again.State("sweepDelay"), "0.03");
    EXPECT_EQ(again.TextDrawnAt(300, 466), "schneller Lauf = F12");
}

}  // namespace
}  // namespace ok
