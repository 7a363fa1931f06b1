// The R/L/C series locus screen: its band, values and points checked against the exact
// impedance, its marks and sweeps, and circuit 6 reached through the menu.
#include "locus/rlc_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/rlc_parallel.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/surface.h"
#include "program/program.h"
#include "program/value_text.h"
#include "rlc_screen_rig.h"
#include "screen_rig.h"

namespace ok {
namespace {

double SeriesX(double L, double C, double f) {
    const double w = 2 * M_PI * f;
    return w * L - 1 / (w * C);
}

TEST(RlcSeriesBand, ExampleRunsOverTheFrameInWholeHertzEndIncluded) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    const SweepBand band = RlcSeriesBand(v);
    EXPECT_EQ(band.start, 1212);  // fa = 1212.7 Hz
    EXPECT_EQ(band.end, 2088);
    EXPECT_EQ(band.step, 1);
    const std::vector<float> fs = Frequencies(band);
    EXPECT_EQ(fs.size(), 877u);
    EXPECT_EQ(fs.back(), 2088);
}

TEST(RlcSeriesValues, OneHundredOhmTenMilliHenryOneMicroFarad) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    EXPECT_NEAR(v.fres, 1591.55f, 0.05f);
    EXPECT_NEAR(v.Q, 1, 1e-5f);
    EXPECT_NEAR(v.b, 1591.55f, 0.05f);
    EXPECT_NEAR(v.fgu, 983.6f, 0.1f);
    EXPECT_NEAR(v.fgo, 2575.2f, 0.1f);
    EXPECT_NEAR(v.Zg, 141.42f, 0.01f);
    EXPECT_EQ(v.QText, "  1.0");
    EXPECT_EQ(v.ZgText, "  0.14kΩ");
    // Each frequency is where the reactance reaches its mark: ±R, ±220 and ±200 pixels.
    struct Mark {
        float f;
        double X;
    };
    for (const Mark& mark : {Mark{v.fgu, -100}, Mark{v.fgo, 100}, Mark{v.fa, -55}, Mark{v.fb, 55},
                             Mark{v.fe1, -50}, Mark{v.fe2, 50}})
        EXPECT_NEAR(SeriesX(0.01, 1e-6, mark.f), mark.X, 0.05) << mark.f;
    EXPECT_NEAR(v.fa, 1213, 1);
    EXPECT_NEAR(v.fb, 2088, 1);
}

TEST(RlcSeriesPoint, TheColumnOfRAtTheReactanceUnfloored) {
    struct Case {
        float R, ohmsPerPixel;
        float x;
    };
    for (const Case& c : {Case{100, 0.25f, 440}, Case{250, 1.25f, 240}, Case{999, 2.5f, 439},
                          Case{15000, 50, 340}}) {
        Bench b;
        b.Values(c.R, 10e-3f, 1e-6f, 0, c.ohmsPerPixel);
        for (double f : {1000.0, 1591.55, 2500.0}) {
            const Point at = RlcSeriesPoint(b.p, static_cast<float>(f));
            EXPECT_EQ(at.x, c.x) << c.R;
            EXPECT_NEAR(at.y, 240 - SeriesX(0.01, 1e-6, f) / c.ohmsPerPixel, 0.01) << f;
        }
    }
    // Marks floor the magnitude and take the side they are told.
    Bench b;
    b.Values(250, 10e-3f, 1e-6f, 2, 1.25f);
    EXPECT_EQ(RlcSeriesMarkPoint(b.p, 1000, true).y, 240 + 77);   // |X| = 96.3 Ω, 77.06 px
    EXPECT_EQ(RlcSeriesMarkPoint(b.p, 2000, false).y, 240 - 36);  // |X| = 46.1 Ω, 36.87 px
    EXPECT_EQ(RlcSeriesMarkPoint(b.p, 2000, true).y, 240 + 36);
}

// --- the series screen -----------------------------------------------------------------------

TEST(RlcSeriesLocus, VerticalLineAtRCrossingTheAxisAtResonance) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.Show(ShowLocus<CircuitKind::RlcSeries>);
    const ColorScheme& c = b.p.colours;
    // Every curve pixel of the plot area in the column x = 440, from about y 460 up to 20.
    std::vector<int> rows;
    for (const Point& px : b.PlotPixels(c.curveColor)) {
        EXPECT_EQ(px.x, 440) << px.y;
        rows.push_back(static_cast<int>(px.y));
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.front(), 21);
    EXPECT_GE(rows.back(), 459);
    // Each row between is drawn, but where a mark covers it.
    for (int y = 22; y <= 458; ++y) {
        const int got = b.Pixel(440, y);
        EXPECT_TRUE(got == c.curveColor || got == c.markerColor || got == c.promptColor ||
                    got == c.resistanceColor)
            << y << ": " << got;
    }
    EXPECT_EQ(b.Pixel(440, 238), c.promptColor);  // fres on the axis
    EXPECT_EQ(b.Pixel(438, 440), c.markerColor);  // the frame edges, the line drawn over them
    EXPECT_EQ(b.Pixel(442, 40), c.markerColor);
}

TEST(RlcSeriesLocus, TextsAndMarksBeforeTheSweep) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.p.values.RText = "100Ω";
    b.p.values.LText = "10mH";
    b.p.values.CText = "1µF";
    b.Show(ShowLocus<CircuitKind::RlcSeries>);
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    EXPECT_EQ(b.TextAt(594, 71), "100Ω");
    EXPECT_EQ(b.TextAt(594, 112), "10mH");
    EXPECT_EQ(b.TextAt(594, 149), "1µF");
    EXPECT_EQ(b.TextAt(60, 25), "Darstellungsbereich: " + v.faText + " ....... " + v.fbText);
    EXPECT_EQ(b.TextAt(60, 25), "Darstellungsbereich: 1.21kHz ....... 2.09kHz");
    const std::pair<int, std::string> list[] = {
        {362, "fres = 1.59kHz"}, {372, "Q =   1.0"},      {382, "b = 1.59kHz"},
        {394, "fgu = 984Hz"},    {404, "Zgu =   0.14kΩ"}, {414, "phi(u) = -45°"},
        {426, "fgo = 2.58kHz"},  {436, "Zgo =   0.14kΩ"}, {446, "phi(o) = +45°"},
    };
    for (const auto& [y, text] : list) EXPECT_EQ(b.TextAt(540, y), text) << y;
    EXPECT_EQ(b.TextAt(467, 177), "Zeigerbilder:");
    EXPECT_EQ(b.TextAt(460, 345), "Imaginärteil = j(XL+Xc)");
    // fres left of its mark at x 440; the frame edges' frequencies; fgu and fgo lie 400 pixels
    // off the axis and are not marked.
    EXPECT_EQ(b.TextAt(366, 243), "fres = 1.59kHz");
    EXPECT_EQ(b.TextAt(444, 437), v.fe1Text);
    EXPECT_EQ(b.TextAt(444, 37), v.fe2Text);
    // Q = 1: none of the six frequency marks falls inside y 30 ... 450. The labels right of the
    // line: the frame edges' before the sweep, fgu and fgo only after it, off the screen.
    std::vector<std::pair<int, std::string>> rightOfLine;
    for (const test::TraceText& t : b.AsRun().Texts())
        if (t.x == 444 && t.font == 32) rightOfLine.push_back({t.y, t.text});
    const std::vector<std::pair<int, std::string>> expected = {
        {437, v.fe1Text}, {37, v.fe2Text}, {637, "fgu =" + v.fguText}, {-163, "fgo =" + v.fgoText}};
    EXPECT_EQ(rightOfLine, expected);
}

TEST(RlcSeriesLocus, HalfPowerMarksInsideTheLimits) {
    Bench b;
    b.Values(250, 0.1f, 100e-9f, 2, 1.25f);  // R spans 200 pixels; Q = 4
    b.Show(ShowLocus<CircuitKind::RlcSeries>);
    const ColorScheme& c = b.p.colours;
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    EXPECT_EQ(b.Pixel(240, 442), c.titleColor);   // fgu: Z = R − jR
    EXPECT_EQ(b.Pixel(240, 38), c.currentColor);  // fgo: Z = R + jR, the frame edge mark over it
    EXPECT_EQ(b.TextsAt(244, 437).front(), "fgu =" + v.fguText);
    EXPECT_EQ(b.TextsAt(244, 37).front(), "fgo =" + v.fgoText);
    // Before and after the sweep (Q >= 2 repeats them); fres label to the right of x 240.
    EXPECT_EQ(b.TextsAt(244, 437).size(), 3u);  // fgu twice, fe1 once in between
    EXPECT_EQ(b.TextAt(244, 243), "fres = " + v.fresText);
    EXPECT_EQ(b.TextsAt(244, 243).size(), 1u);
}

TEST(RlcSeriesEndMarkers, QOfTwoMarksTheHalfPowerPointsBelowItSixFrequencies) {
    Bench b;
    b.Values(250, 10e-3f, 1e-6f, 2, 1.25f);
    RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    v.Q = 1.99f;
    DrawRlcSeriesEndMarkers(b.p, v);
    // fres/2 and 2·fres lie 150 Ω = 120 pixels off the axis; the others beyond the limits.
    EXPECT_EQ(b.TextAt(244, 357), "  0.80kHz");
    EXPECT_EQ(b.TextAt(244, 117), "  3.18kHz");
    EXPECT_EQ(b.Pixel(240, 362), b.p.colours.markerColor);
    EXPECT_EQ(b.Pixel(240, 118), b.p.colours.markerColor);
    EXPECT_EQ(b.AsRun().Texts().size(), 4u);  // the two marks, fgu and fgo without limits
    EXPECT_EQ(b.TextAt(244, 437), "fgu =" + v.fguText);

    Bench q2;
    q2.Values(250, 10e-3f, 1e-6f, 2, 1.25f);
    v.Q = 2;
    DrawRlcSeriesEndMarkers(q2.p, v);
    EXPECT_EQ(q2.TextAt(244, 437), "fgu =" + v.fguText);
    EXPECT_EQ(q2.TextAt(244, 37), "fgo =" + v.fgoText);
    EXPECT_EQ(q2.AsRun().Texts().size(), 2u);  // the band's ends lie beyond 30 ... 450
    EXPECT_EQ(q2.Pixel(240, 238), q2.p.colours.promptColor);
}

TEST(RlcSeriesEndMarkers, SixFrequencyLabelsFromFresTenthToTenfold) {
    // fres = 500 kHz and sqrt(L/C) = 100 kΩ against R = 5 MΩ (Q = 0.02): all six marks lie
    // within 30 ... 450, the three below resonance below the axis; from 1 MHz on in MHz.
    Bench b;
    b.Values(5e6f, 31.831e-3f, 3.1830e-12f, 14, 12500);
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    ASSERT_NEAR(v.fres, 500000, 20);
    ASSERT_GT(v.fres, 500000);
    DrawRlcSeriesEndMarkers(b.p, v);
    struct Mark {
        double times;  // fres
        std::string label;
    };
    const Mark marks[] = {{0.1, " 50.00kHz"}, {0.2, "100.00kHz"}, {0.5, "250.00kHz"},
                          {2, "1.00MHz"},     {5, "2.50MHz"},     {10, "5.00MHz"}};
    for (const Mark& mark : marks) {
        const double X = SeriesX(31.831e-3, 3.1830e-12, mark.times * v.fres);
        const int y = static_cast<int>(240 - (X < 0 ? -1 : 1) * std::floor(std::fabs(X) / 12500));
        EXPECT_EQ(b.TextAt(444, y - 3), mark.label) << mark.times;
        EXPECT_EQ(b.Pixel(440, y + 2), b.p.colours.markerColor) << mark.times;
        EXPECT_EQ(y > 240, mark.times < 1) << mark.times;
    }
    EXPECT_EQ(b.AsRun().Texts().size(), 8u);  // and fgu, fgo
}

TEST(RlcSeriesLocus, SlowSweepAndTheStepText) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    b.Show(ShowLocus<CircuitKind::RlcSeries>);
    EXPECT_EQ(b.TextsAt(155, 466).size(), 877u);
    EXPECT_EQ(b.TextsAt(241, 466), std::vector<std::string>{"step" + FormatNumber(1, "#####Hz")});
    EXPECT_EQ(b.TextsAt(155, 466).front(), FormatNumber(1.212f, "####.###kHz"));
    EXPECT_EQ(static_cast<long>(TicksAt(b.host.NowMicros())), 877);
    for (int x = 4; x <= 446; ++x)
        ASSERT_EQ(b.Pixel(x, 470), b.p.colours.backgroundColor & 15) << x;
}

TEST(RlcSeriesLocus, F11DuringAFastSweepSlowsTheFollowingPoints) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.host.PressAtPoll(1500, ScanKey(scan::F11));
    b.Show(ShowLocus<CircuitKind::RlcSeries>);
    ASSERT_TRUE(b.host.Pressed());
    EXPECT_EQ(b.p.sweepDelaySeconds, kSlowSweepDelaySeconds);
    const std::vector<std::string> readouts = b.TextsAt(155, 466);
    ASSERT_GT(readouts.size(), 10u);
    ASSERT_LT(readouts.size(), 877u);
    EXPECT_EQ(readouts.back(), FormatNumber(2.088f, "####.###kHz"));
    EXPECT_EQ(b.TextAt(300, 466), "schneller Lauf = F12");
}

TEST(RlcLocusThroughTheMenu, Circuit6SlowWithF12HalfwayDrawsTheLine) {
    // 100 Ω (Enter: no prefix), 10 mH, 1 µF; slow; F12 two seconds after the "l", less the
    // rest of the prompt's blink cycle (up to 0.4 s), into the sweep.
    const test::Run run =
        test::RunKeys("6100{Enter}{Enter}10{Enter}m{Enter}1{Enter}u{Enter}jl{wait:2}{F12}");
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("sweepDelay"), "0");
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    EXPECT_TRUE(run.Drew("langsamer Lauf = F11"));
    int readouts = 0;
    for (const test::TraceText& t : run.Texts()) readouts += t.x == 155 && t.y == 466;
    EXPECT_GE(readouts, 28);
    EXPECT_LE(readouts, 37);
    // The whole line x = 440 all the same.
    int onLine = 0;
    for (int y = 20; y <= 460; ++y) onLine += run.Pixel(440, y) == (c.curveColor & 15);
    EXPECT_GT(onLine, 400);
    EXPECT_EQ(run.TextDrawnAt(540, 362), "fres = 1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(594, 112), "10mH");
    EXPECT_EQ(run.Ops("tone").size(), 4u);
}

}  // namespace
}  // namespace ok
