// The R/L/C parallel locus screen: its band, values and points checked against the exact
// impedance, its marks and sweeps, and circuit 5 reached through the menu.
#include "locus/rlc_parallel.h"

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
#include "locus/rlc_series.h"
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

// The exact impedances, and where the plane puts them (+jX up).
std::complex<double> ParallelZ(double R, double L, double C, double f) {
    const std::complex<double> j(0, 1);
    const double w = 2 * M_PI * f;
    return 1.0 / (1.0 / R + 1.0 / (j * w * L) + j * w * C);
}

Point ExactPoint(std::complex<double> Z, double ohmsPerPixel) {
    return {static_cast<float>(40 + Z.real() / ohmsPerPixel),
            static_cast<float>(240 - Z.imag() / ohmsPerPixel)};
}

TEST(RlcParallelBand, ExampleRunsFrom636To2546InTenthsOfAHertz) {
    Bench b;  // 1 kΩ, 10 mH, 1 µF
    const RlcParallelValues v = ComputeRlcParallelValues(b.p);
    const SweepBand band = RlcParallelBand(v);
    EXPECT_EQ(band.start, 636);
    EXPECT_EQ(band.end, 2546);
    EXPECT_EQ(band.step, 0.1f);
    EXPECT_EQ(band.stepMask, "#.#Hz");
    EXPECT_EQ(FormatNumber(band.step, band.stepMask), "0.1Hz");
    const std::vector<float> fs = Frequencies(band);
    // (2546 − 636) / 0.1 + 1 points, up to the rounding of the running float sum.
    EXPECT_NEAR(static_cast<double>(fs.size()), 19101, 2);
    EXPECT_LE(fs.back(), 2546);
    EXPECT_GT(fs.back() + 0.1f, 2546);
}

// --- values and point formulas ---------------------------------------------------------------

TEST(RlcParallelValues, OneKiloOhmTenMilliHenryOneMicroFarad) {
    Bench b;
    const RlcParallelValues v = ComputeRlcParallelValues(b.p);
    EXPECT_NEAR(v.fres, 1591.55f, 0.05f);
    EXPECT_NEAR(v.Q, 10, 1e-4f);
    EXPECT_NEAR(v.b, 159.155f, 0.01f);
    EXPECT_NEAR(v.fgu, 1513.96f, 0.05f);
    EXPECT_NEAR(v.fgo, 1673.12f, 0.05f);
    EXPECT_NEAR(v.fgo - v.fgu, v.b, 0.01f);
    EXPECT_NEAR(v.Zg, 707.107f, 0.01f);
    EXPECT_NEAR(v.fstart, 636.6f, 0.05f);
    EXPECT_NEAR(v.fend, 2546.5f, 0.05f);
    EXPECT_EQ(v.fresText, "1.59kHz");
    EXPECT_EQ(v.QText, " 10.0");
    EXPECT_EQ(v.bText, "159Hz");
    EXPECT_EQ(v.ZgText, "  0.71kΩ");
    // At fgu and fgo the exact impedance is R/√2 at ±45°.
    for (float f : {v.fgu, v.fgo}) {
        const std::complex<double> Z = ParallelZ(1000, 0.01, 1e-6, f);
        EXPECT_NEAR(std::abs(Z), 707.1, 0.5) << f;
        EXPECT_NEAR(std::abs(std::arg(Z)), M_PI / 4, 1e-3) << f;
    }
}

// The half-power frequencies to float precision at every Q, against the roots taken in doubles;
// fgu stays positive where root − G/(4πC) would be rounding noise (Q 10⁻⁴: "fgu =%-64Hz"). fgo
// as it was: beyond a float where its squares are.
TEST(RlcParallelValues, HalfPowerFrequenciesRightAtEveryQ) {
    struct Case {
        float R, L, C;
        const char* fguText;  // "" where only the value is checked
    };
    for (const Case& c :
         {Case{100, 1, 1e-12f, "16Hz"}, Case{1, 1, 1e-12f, ""}, Case{10, 10, 1e-12f, ""},
          Case{1000, 0.01f, 1e-6f, "1.51kHz"}, Case{1e6f, 1e-6f, 1e-6f, ""},
          Case{100, 0.01f, 1e-6f, ""}, Case{10, 1e-4f, 1e-6f, ""}, Case{100, 1, 1e-9f, ""},
          // G²/(16π²C²) beyond a float: Q 3·10⁻¹², fgu still 1.59 kHz
          Case{1000, 0.1f, 1e-30f, "1.59kHz"}}) {
        Bench b;
        b.Values(c.R, c.L, c.C, 0, 2.5f);
        const RlcParallelValues v = ComputeRlcParallelValues(b.p);
        const double R = c.R, L = c.L, C = c.C, pi = M_PI;
        const double half = 1 / (4 * pi * R * C);
        const double root = std::sqrt(1 / (4 * pi * pi * L * C) + half * half);
        const double fgo = half + root, fgu = 1 / (4 * pi * pi * L * C) / fgo;
        SCOPED_TRACE(testing::Message() << c.R << " Ω " << c.L << " H " << c.C << " F, Q " << v.Q);
        EXPECT_GT(v.fgu, 0);
        EXPECT_NEAR(v.fgu / fgu, 1, 1e-6);
        if (c.C > 1e-20f) {
            EXPECT_NEAR(v.fgo / fgo, 1, 1e-6);
        }
        EXPECT_EQ(v.fguText, *FormatFrequency(v.fgu));
        if (*c.fguText) {
            EXPECT_EQ(v.fguText, c.fguText);
        }
    }
}

TEST(RlcParallelValues, AFlatResonanceStartsTheBandAt10Hz) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);  // Q = 1: fres − 6b far below zero
    const RlcParallelValues v = ComputeRlcParallelValues(b.p);
    EXPECT_EQ(v.fstart, 10);
    EXPECT_EQ(v.fstartText, *FormatFrequency(10));
    EXPECT_EQ(RlcParallelBand(v).start, 10);
}

TEST(RlcParallelPoint, OnTheCircleWhereTheExactImpedanceIs) {
    Bench b;
    const float fres = ComputeRlcParallelValues(b.p).fres;
    for (double f : {700.0, 1200.0, 1514.5, 1580.0, 1600.0, 1673.7, 2000.0, 2500.0}) {
        const Point got = RlcParallelPoint(b.p, fres, static_cast<float>(f));
        const Point exact = ExactPoint(ParallelZ(1000, 0.01, 1e-6, f), 2.5);
        EXPECT_NEAR(got.x, exact.x, 0.5f) << f;  // the floor of the ohms: under half a pixel
        EXPECT_NEAR(got.y, exact.y, 0.5f) << f;
        EXPECT_EQ(got.y < 240, f < fres) << f;  // inductive above, capacitive below
    }
    // At fres itself the branches cancel: the point R on the axis.
    const Point at = RlcParallelPoint(b.p, fres, fres);
    EXPECT_NEAR(at.x, 440, 0.5f);
    EXPECT_NEAR(at.y, 240, 0.5f);
}

// --- the parallel screen ---------------------------------------------------------------------

TEST(RlcParallelLocus, CircleOfDiameterRThroughOriginAndR) {
    Bench b;
    b.p.values.RText = "1kΩ";
    b.p.values.LText = "10mH";
    b.p.values.CText = "1µF";
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    const ColorScheme& c = b.p.colours;
    // Every curve pixel on the circle of diameter R, centre (240, 240), radius 200; both halves.
    int above = 0, below = 0;
    for (const Point& px : b.PlotPixels(c.curveColor)) {
        EXPECT_NEAR(std::hypot(px.x - 240.0, px.y - 240.0), 200.0, 1.5) << px.x << "," << px.y;
        (px.y < 240 ? above : below)++;
    }
    EXPECT_GT(above, 300);
    EXPECT_GT(below, 300);
    for (double f : {650.0, 1000.0, 1400.0, 1560.0, 1620.0, 1800.0, 2300.0, 2540.0})
        EXPECT_TRUE(ColourNear(b, ExactPoint(ParallelZ(1000, 0.01, 1e-6, f), 2.5), c.curveColor))
            << f;
}

TEST(RlcParallelLocus, MarksAtTheHalfPowerPointsResonanceAndTheBandEnds) {
    Bench b;
    b.p.values.RText = "1kΩ";
    b.p.values.CText = "1µF";
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    const ColorScheme& c = b.p.colours;
    const RlcParallelValues v = ComputeRlcParallelValues(b.p);
    // fgu at the top of the circle, fgo at the bottom, fres at R on the axis.
    EXPECT_EQ(b.Pixel(238, 40), c.titleColor);
    EXPECT_EQ(b.Pixel(240, 442), c.currentColor);
    EXPECT_EQ(b.Pixel(440, 238), c.promptColor);
    EXPECT_EQ(b.TextAt(218, 29), "fgu =1.51kHz");
    EXPECT_EQ(b.TextAt(218, 444), "fgo =1.67kHz");
    EXPECT_EQ(b.TextAt(369, 243), "fres = 1.59kHz");  // moved left: R lies at x 440
    // The band's start above the axis, its end below, labelled at the left edge.
    const Point start = ExactPoint(ParallelZ(1000, 0.01, 1e-6, v.fstart), 2.5);
    const Point end = ExactPoint(ParallelZ(1000, 0.01, 1e-6, v.fend), 2.5);
    EXPECT_LT(start.y, 240);
    EXPECT_GT(end.y, 240);
    EXPECT_TRUE(ColourNear(b, start, c.markerColor, 2));
    EXPECT_TRUE(ColourNear(b, end, c.markerColor, 2));
    int startY = 0, endY = 0;
    ASSERT_TRUE(ToPixel(RlcParallelPointOn(b.p, v.fstart, Reactance::Inductive).y, startY));
    ASSERT_TRUE(ToPixel(RlcParallelPointOn(b.p, v.fend, Reactance::Capacitive).y, endY));
    EXPECT_EQ(b.TextAt(2, startY + 3), "637Hz");
    EXPECT_EQ(b.TextAt(2, endY - 10), "2.55kHz");
    // Drawn before the sweep and again after it.
    EXPECT_EQ(b.TextsAt(218, 29).size(), 2u);

    // Texts of the screen.
    EXPECT_EQ(b.TextAt(582, 105), "R = 1kΩ");
    EXPECT_EQ(b.TextAt(582, 125), "C = 1µF");
    EXPECT_EQ(b.TextAt(80, 21), "Darstellungsbereich: 637Hz.......2.55kHz");
    EXPECT_EQ(b.TextAt(460, 352), "aktuelle Werte:");
    const std::pair<int, std::string> list[] = {
        {352, "fres = 1.59kHz"}, {362, "Q =  10.0"},      {372, "b = 159Hz"},
        {384, "fgu = 1.51kHz"},  {394, "Zgu =   0.71kΩ"}, {404, "phi(u) = +45°"},
        {416, "fgo = 1.67kHz"},  {426, "Zgo =   0.71kΩ"}, {436, "phi(o) = -45°"},
    };
    for (const auto& [y, text] : list) EXPECT_EQ(b.TextAt(540, y), text) << y;
    EXPECT_EQ(b.TextAt(460, 147), "Zeigerbilder:");
    EXPECT_EQ(b.TextAt(532, 212), "G=Y");
    EXPECT_EQ(b.TextAt(240, 242), "R");  // the middle of the R line, below the axis
    EXPECT_EQ(b.Pixel(300, 240), c.resistanceColor);
}

TEST(RlcParallelLocus, ResonanceLabelStaysRightOfAMarkLeftOfX400) {
    Bench b;
    b.Values(800, 10e-3f, 1e-6f, 3, 2.5f);  // R at x 360
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    EXPECT_EQ(b.TextAt(364, 243), "fres = 1.59kHz");
}

TEST(RlcParallelLocus, FastSweepShowsNothingRunningAndEndsWithTheMenuKeyOnly) {
    Bench b;
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    const test::Run run = b.AsRun();
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    EXPECT_TRUE(b.TextsAt(155, 466).empty());
    EXPECT_TRUE(b.TextsAt(241, 466).empty());
    EXPECT_EQ(b.host.NowMicros(), 0);
    const int bg = b.p.colours.backgroundColor & 15;
    for (int x = 4; x <= 446; ++x)
        for (int y = 464; y <= 478; ++y) ASSERT_EQ(b.Pixel(x, y), bg) << x << "," << y;
    EXPECT_EQ(b.TextAt(451, 466), "<┘ = zum Menü");
}

TEST(RlcParallelLocus, SlowSweepShowsEveryPointsFrequencyAndItsStep) {
    Bench b;
    b.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    const std::vector<float> fs = Frequencies(RlcParallelBand(ComputeRlcParallelValues(b.p)));
    const std::vector<std::string> readouts = b.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), fs.size());
    EXPECT_EQ(readouts.front(), FormatNumber(0.636f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(fs.back() / 1000, "####.###kHz"));
    EXPECT_EQ(b.TextsAt(241, 466), std::vector<std::string>{"step0.1Hz"});
    EXPECT_TRUE(b.AsRun().Drew("laufende Frequenz"));
    EXPECT_EQ(static_cast<size_t>(TicksAt(b.host.NowMicros())), fs.size());
}

TEST(RlcParallelLocus, BelowFiftyHertzTheScreenStaysWithoutASweep) {
    struct Case {
        float L, C;
        bool sweeps;
    };
    // 1 H with 10.15 µF resonates at 49.96 Hz, with 10.1 µF at 50.08 Hz.
    for (const Case& c : {Case{1, 10.15e-6f, false}, Case{1, 10.1e-6f, true}}) {
        Bench b;
        b.Values(1000, c.L, c.C, 3, 2.5f);
        b.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
        b.Show(ShowLocus<CircuitKind::RlcParallel>);
        const ColorScheme& colours = b.p.colours;
        EXPECT_EQ(b.PlotPixels(colours.curveColor).empty(), !c.sweeps) << c.C;
        // The marks are there; the bottom line keeps its legend and heading without a sweep.
        EXPECT_EQ(b.TextsAt(540, 352).size(), 1u);
        EXPECT_FALSE(b.TextsAt(369, 243).empty());
        EXPECT_EQ(b.AsRun().Drew("laufende Frequenz"), true);
        EXPECT_EQ(b.Pixel(20, 470) != (colours.backgroundColor & 15), !c.sweeps) << c.C;
        EXPECT_EQ(b.TextsAt(241, 466).empty(), !c.sweeps) << c.C;
    }
}

TEST(RlcParallelLocus, F12DuringASlowSweepRunsTheRestFast) {
    Bench b({{ScanKey(scan::F12), 2000000}});  // about 36 points into the sweep
    b.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    EXPECT_EQ(b.p.sweepDelaySeconds, 0);
    EXPECT_EQ(b.TextAt(300, 466), "langsamer Lauf = F11");
    EXPECT_NEAR(static_cast<double>(b.TextsAt(155, 466).size()), 2 * 18.2, 2);
    EXPECT_LT(b.host.NowMicros(), 2100000);
    // The curve is complete all the same, up to the band's end.
    const Point end = ExactPoint(ParallelZ(1000, 0.01, 1e-6, 2545), 2.5);
    EXPECT_TRUE(ColourNear(b, end, b.p.colours.curveColor));
}

TEST(RlcParallelLocus, F11DuringAFastSweepSlowsTheFollowingPoints) {
    Bench b;
    b.host.PressAtPoll(20000, ScanKey(scan::F11));  // a few thousand points in
    b.Show(ShowLocus<CircuitKind::RlcParallel>);
    ASSERT_TRUE(b.host.Pressed());
    EXPECT_EQ(b.p.sweepDelaySeconds, kSlowSweepDelaySeconds);
    EXPECT_EQ(b.TextAt(300, 466), "schneller Lauf = F12");
    // From the next point to the end every point shows its readout and waits a tick.
    const std::vector<std::string> readouts = b.TextsAt(155, 466);
    ASSERT_GT(readouts.size(), 1000u);
    const std::vector<float> fs = Frequencies(RlcParallelBand(ComputeRlcParallelValues(b.p)));
    ASSERT_LT(readouts.size(), fs.size());
    EXPECT_EQ(readouts.back(), FormatNumber(fs.back() / 1000, "####.###kHz"));
    // (the point of the press waits already, its readout may come too late for it)
    EXPECT_NEAR(static_cast<double>(TicksAt(b.host.NowMicros())),
                static_cast<double>(readouts.size()), 1);
    // The heading and the step text belong to a sweep that starts slow.
    EXPECT_FALSE(b.AsRun().Drew("laufende Frequenz"));
    EXPECT_TRUE(b.TextsAt(241, 466).empty());
}

// --- through the menu ------------------------------------------------------------------------

TEST(RlcLocusThroughTheMenu, Circuit5DrawsTheCircleAndItsMarks) {
    const test::Run run = test::RunKeys("51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js");
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("circuit"), "5");
    EXPECT_TRUE(
        run.Drew(" >>>>>           Ortskurve einer Parallelschaltung R - L - C        "
                 "   <<<<< "));
    for (double f : {700.0, 1400.0, 1700.0, 2400.0}) {
        const Point at = ExactPoint(ParallelZ(1000, 0.01, 1e-6, f), 2.5);
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near |= run.Pixel(static_cast<int>(std::lround(at.x)) + dx,
                                  static_cast<int>(std::lround(at.y)) + dy) == (c.curveColor & 15);
        EXPECT_TRUE(near) << f;
    }
    EXPECT_EQ(run.TextDrawnAt(218, 29), "fgu =1.51kHz");
    EXPECT_EQ(run.TextDrawnAt(540, 352), "fres = 1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(582, 105), "R = 1.0kΩ");
    EXPECT_EQ(run.Ops("tone").size(), 4u);  // on to the closing jingle
}

}  // namespace
}  // namespace ok
