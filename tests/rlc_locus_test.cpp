// The R/L/C locus screens: the band around fres and its step, the point formulas checked against
// the exact complex impedance, the marks, and the screens drawn on a headless machine and
// reached through the menu with the example values of a lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
#include "locus/rlc_parallel.h"
#include "locus/rlc_series.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "platform/number_text.h"
#include "platform/surface.h"
#include "program/program.h"
#include "program/value_text.h"

namespace ok {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<float> Frequencies(const SweepBand& band) {
    std::vector<float> out;
    ForEachFrequency(band, [&out](float f) { out.push_back(f); });
    return out;
}

// The exact impedances, and where the plane puts them (+jX up).
std::complex<double> ParallelZ(double R, double L, double C, double f) {
    const std::complex<double> j(0, 1);
    const double w = 2 * M_PI * f;
    return 1.0 / (1.0 / R + 1.0 / (j * w * L) + j * w * C);
}
double SeriesX(double L, double C, double f) {
    const double w = 2 * M_PI * f;
    return w * L - 1 / (w * C);
}
Point ExactPoint(std::complex<double> Z, double ohmsPerPixel) {
    return {static_cast<float>(40 + Z.real() / ohmsPerPixel),
            static_cast<float>(240 - Z.imag() / ohmsPerPixel)};
}

// A host that presses one key by itself at the n-th poll point, so that a key can land in the
// middle of a fast sweep, which takes no virtual time.
class PollCountingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void PressAtPoll(long n, KeyString key) {
        pressAt_ = n;
        key_ = std::move(key);
    }
    bool Pressed() const { return sent_; }
    std::optional<KeyString> PollKey() override {
        if (!sent_ && !key_.empty() && polls_ >= pressAt_) {
            sent_ = true;
            return key_;
        }
        return HeadlessHost::PollKey();
    }
    void Present(const Surface&) override { ++polls_; }

  private:
    long polls_ = 0, pressAt_ = 0;
    KeyString key_;
    bool sent_ = false;
};

// A program on a headless machine, the scheme whose roles all differ, R = 1 kΩ on set 3.
struct Bench {
    explicit Bench(std::vector<ScriptKey> keys = {}) : host(std::move(keys)), m(host), p(m) {
        m.SetScreenMode();
        p.colours = SchemeColours(SchemeId::FullColour);
        Values(1000, 10e-3f, 1e-6f, 3, 2.5f);
    }
    void Values(float R, float L, float C, int scaleIndex, float ohmsPerPixel) {
        p.values.R = R;
        p.values.L = L;
        p.values.C = C;
        p.scaleIndex = scaleIndex;
        p.ohmsPerPixel = ohmsPerPixel;
    }
    template <class Screen>
    void Show(Screen screen) {
        try {
            screen(p);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the screen looked for a key";
        }
    }
    test::Run Result() const {
        test::Run r;
        r.result.trace = host.TraceLines();
        r.result.screen = m.surface();
        return r;
    }
    std::vector<std::string> TextsAt(int x, int y) const {
        std::vector<std::string> out;
        for (const test::TraceText& t : Result().Texts())
            if (t.x == x && t.y == y) out.push_back(t.text);
        return out;
    }
    std::string TextAt(int x, int y) const {
        const std::vector<std::string> all = TextsAt(x, y);
        return all.empty() ? "<none>" : all.back();
    }
    int At(int x, int y) const { return m.surface().Get(x, y); }
    bool ColourNear(Point at, int colour, int reach = 1) const {
        int x = 0, y = 0;
        if (!ToPixel(at.x, x) || !ToPixel(at.y, y)) return false;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
    // Pixels of `colour` in the plot area left of the schematic (the phasors use the curve colour
    // too).
    std::vector<Point> PlotPixels(int colour) const {
        std::vector<Point> out;
        for (int y = 17; y <= 462; ++y)
            for (int x = 1; x <= 446; ++x)
                if (At(x, y) == colour)
                    out.push_back({static_cast<float>(x), static_cast<float>(y)});
        return out;
    }

    PollCountingHost host;
    Machine m;
    Program p;
};

// --- step tables and bands ------------------------------------------------------------------

TEST(ResonanceStep, DivisorByFresTimesFactorByQ) {
    struct Case {
        float fres, Q;
        float parallelStep, seriesStep;
    };
    const Case cases[] = {
        // fres bands, lower bound included
        {50, 1, 0.1f, 0.1f},     // 50/100 is below 1 Hz
        {99.9f, 1, 0.1f, 0.1f},  //
        {150, 1, 0.1f, 0.1f},    // 150/400, 150/350
        {999, 1, 2, 2},          // 999/400, 999/350
        {1000, 1, 1, 1},         // 1000/800, 1000/1000
        {9999, 1, 12, 9},        // /800, /1000
        {10000, 1, 10, 2},       // /1000, /4000
        {19999, 1, 19, 4},       // /1000, /4000
        {20000, 1, 10, 5},       // /2000, /4000
        {50000, 1, 12, 12},      // /4000, /4000
        {99999, 1, 24, 24},      // /4000, /4000
        {100000, 1, 12, 12},     // /8000, /8000
        {1e6f, 1, 62, 50},       // /16000, /20000
        {3e7f, 1, 1875, 1500},   // the last row holds on
        // Q bands: parallel 1, 2, 3, 5, 8, 12; series 1, 2, 3, 5, 10, 20
        {100000, 2.49f, 12, 12},
        {100000, 2.5f, 6, 6},
        {100000, 5, 4, 4},
        {100000, 10, 2, 2},
        {1e6f, 15, 7, 5},
        {1e6f, 24.9f, 7, 5},
        {1e6f, 25, 5, 2},
        {1e6f, 1e9f, 5, 2},
    };
    for (const Case& c : cases) {
        RlcParallelValues pv;
        pv.fres = c.fres;
        pv.Q = c.Q;
        EXPECT_EQ(RlcParallelBand(pv).step, c.parallelStep) << c.fres << " Q " << c.Q;
        RlcSeriesValues sv;
        sv.fres = c.fres;
        sv.Q = c.Q;
        const SweepBand series = RlcSeriesBand(sv);
        EXPECT_EQ(series.step, c.seriesStep) << c.fres << " Q " << c.Q;
        EXPECT_EQ(series.stepMask, c.seriesStep < 1 ? "#.#Hz" : "#####Hz") << c.fres;
    }
}

TEST(ResonanceStep, TablesWithoutARowForTheValue) {
    const StepRow rows[] = {{50, 100}, {100, 400}};
    EXPECT_EQ(StepTableValue(rows, 49), 100);  // below every row: the first
    EXPECT_EQ(StepTableValue(rows, kNaN), 100);
    EXPECT_EQ(StepTableValue(rows, kInf), 400);
    EXPECT_EQ(StepTableValue(rows, -kInf), 100);
    EXPECT_EQ(StepTableValue({}, 5), 0);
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

// The half-power and band frequencies in 32-bit floats, each square taken on its own before it
// joins a product: π²·L² is (π·π)·(L·L), not ((π·π)·L)·L, which differs in the last bits and,
// where the root nearly cancels the first term, by whole hundredths of a hertz.
TEST(RlcValues, SquaresAreTakenBeforeTheProducts) {
    struct Case {
        float R, L, C, ohmsPerPixel;
    };
    for (const Case& c : {Case{100, 10e-3f, 2.2e-6f, 0.25f}, Case{100, 0.1f, 1e-8f, 0.25f},
                          Case{1000, 1e-3f, 1e-6f, 2.5f}, Case{1000, 1e-3f, 4.7e-6f, 25},
                          Case{220, 1e-4f, 3.3e-11f, 12.5f}}) {
        Bench b;
        b.Values(c.R, c.L, c.C, 0, c.ohmsPerPixel);
        const float R = c.R, L = c.L, C = c.C, opp = c.ohmsPerPixel;
        const float pi2 = kPi * kPi;

        const RlcParallelValues par = ComputeRlcParallelValues(b.p);
        const float G = 1 / R;
        const float parRoot = std::sqrt(1 / (4 * pi2 * L * C) + G * G / (16 * pi2 * (C * C)));
        EXPECT_EQ(par.fgu, -G / (4 * kPi * C) + parRoot) << R << " " << L << " " << C;
        EXPECT_EQ(par.fgo, G / (4 * kPi * C) + parRoot) << R << " " << L << " " << C;

        const RlcSeriesValues ser = ComputeRlcSeriesValues(b.p);
        const float serRoot = (1 / (2 * kPi)) * std::sqrt((R * R) / (4 * (L * L)) + 1 / (C * L));
        EXPECT_EQ(ser.fgu, -R / (4 * kPi * L) + serRoot) << R << " " << L << " " << C;
        EXPECT_EQ(ser.fgo, R / (4 * kPi * L) + serRoot) << R << " " << L << " " << C;
        const float lc = 1 / (4 * pi2 * L * C);
        const float band = (1.1f * 50 * opp) / (kPi * L);
        const float bandRoot = std::sqrt(3025 * (opp * opp) / (pi2 * (L * L)) + lc);
        EXPECT_EQ(ser.fa, -band + bandRoot) << L << " " << C << " " << opp;
        EXPECT_EQ(ser.fb, band + bandRoot) << L << " " << C << " " << opp;
        const float edge = (50 * opp) / (kPi * L);
        const float edgeRoot = std::sqrt(2500 * (opp * opp) / (pi2 * (L * L)) + lc);
        EXPECT_EQ(ser.fe1, -edge + edgeRoot) << L << " " << C << " " << opp;
        EXPECT_EQ(ser.fe2, edge + edgeRoot) << L << " " << C << " " << opp;
    }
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

// --- the parallel screen ---------------------------------------------------------------------

TEST(RlcParallelLocus, CircleOfDiameterRThroughOriginAndR) {
    Bench b;
    b.p.values.RText = "1kΩ";
    b.p.values.LText = "10mH";
    b.p.values.CText = "1µF";
    b.Show(ShowRlcParallelLocus);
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
        EXPECT_TRUE(b.ColourNear(ExactPoint(ParallelZ(1000, 0.01, 1e-6, f), 2.5), c.curveColor))
            << f;
}

TEST(RlcParallelLocus, MarksAtTheHalfPowerPointsResonanceAndTheBandEnds) {
    Bench b;
    b.p.values.RText = "1kΩ";
    b.p.values.CText = "1µF";
    b.Show(ShowRlcParallelLocus);
    const ColorScheme& c = b.p.colours;
    const RlcParallelValues v = ComputeRlcParallelValues(b.p);
    // fgu at the top of the circle, fgo at the bottom, fres at R on the axis.
    EXPECT_EQ(b.At(238, 40), c.titleColor);
    EXPECT_EQ(b.At(240, 442), c.currentColor);
    EXPECT_EQ(b.At(440, 238), c.promptColor);
    EXPECT_EQ(b.TextAt(218, 29), "fgu =1.51kHz");
    EXPECT_EQ(b.TextAt(218, 444), "fgo =1.67kHz");
    EXPECT_EQ(b.TextAt(369, 243), "fres = 1.59kHz");  // moved left: R lies at x 440
    // The band's start above the axis, its end below, labelled at the left edge.
    const Point start = ExactPoint(ParallelZ(1000, 0.01, 1e-6, v.fstart), 2.5);
    const Point end = ExactPoint(ParallelZ(1000, 0.01, 1e-6, v.fend), 2.5);
    EXPECT_LT(start.y, 240);
    EXPECT_GT(end.y, 240);
    EXPECT_TRUE(b.ColourNear(start, c.markerColor, 2));
    EXPECT_TRUE(b.ColourNear(end, c.markerColor, 2));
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
    EXPECT_EQ(b.At(300, 240), c.resistanceColor);
}

TEST(RlcParallelLocus, ResonanceLabelStaysRightOfAMarkLeftOfX400) {
    Bench b;
    b.Values(800, 10e-3f, 1e-6f, 3, 2.5f);  // R at x 360
    b.Show(ShowRlcParallelLocus);
    EXPECT_EQ(b.TextAt(364, 243), "fres = 1.59kHz");
}

TEST(RlcParallelLocus, FastSweepShowsNothingRunningAndEndsWithTheMenuKeyOnly) {
    Bench b;
    b.Show(ShowRlcParallelLocus);
    const test::Run run = b.Result();
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    EXPECT_TRUE(b.TextsAt(155, 466).empty());
    EXPECT_TRUE(b.TextsAt(241, 466).empty());
    EXPECT_EQ(b.host.NowMicros(), 0);
    const int bg = b.p.colours.backgroundColor & 15;
    for (int x = 4; x <= 446; ++x)
        for (int y = 464; y <= 478; ++y) ASSERT_EQ(b.At(x, y), bg) << x << "," << y;
    EXPECT_EQ(b.TextAt(451, 466), "<┘ = zum Menü");
}

TEST(RlcParallelLocus, SlowSweepShowsEveryPointsFrequencyAndItsStep) {
    Bench b;
    b.p.sweepDelay = kSlowSweepDelay;
    b.Show(ShowRlcParallelLocus);
    const std::vector<float> fs = Frequencies(RlcParallelBand(ComputeRlcParallelValues(b.p)));
    const std::vector<std::string> readouts = b.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), fs.size());
    EXPECT_EQ(readouts.front(), FormatNumber(0.636f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(fs.back() / 1000, "####.###kHz"));
    EXPECT_EQ(b.TextsAt(241, 466), std::vector<std::string>{"step0.1Hz"});
    EXPECT_TRUE(b.Result().Drew("laufende Frequenz"));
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
        b.p.sweepDelay = kSlowSweepDelay;
        b.Show(ShowRlcParallelLocus);
        const ColorScheme& colours = b.p.colours;
        EXPECT_EQ(b.PlotPixels(colours.curveColor).empty(), !c.sweeps) << c.C;
        // The marks are there; the bottom line keeps its legend and heading without a sweep.
        EXPECT_EQ(b.TextsAt(540, 352).size(), 1u);
        EXPECT_FALSE(b.TextsAt(369, 243).empty());
        EXPECT_EQ(b.Result().Drew("laufende Frequenz"), true);
        EXPECT_EQ(b.At(20, 470) != (colours.backgroundColor & 15), !c.sweeps) << c.C;
        EXPECT_EQ(b.TextsAt(241, 466).empty(), !c.sweeps) << c.C;
    }
}

TEST(RlcParallelLocus, F12DuringASlowSweepRunsTheRestFast) {
    Bench b({{ScanKey(scan::F12), 2000000}});  // about 36 points into the sweep
    b.p.sweepDelay = kSlowSweepDelay;
    b.Show(ShowRlcParallelLocus);
    EXPECT_EQ(b.p.sweepDelay, 0);
    EXPECT_EQ(b.TextAt(300, 466), "langsamer Lauf = F11");
    EXPECT_NEAR(static_cast<double>(b.TextsAt(155, 466).size()), 2 * 18.2, 2);
    EXPECT_LT(b.host.NowMicros(), 2100000);
    // The curve is complete all the same, up to the band's end.
    const Point end = ExactPoint(ParallelZ(1000, 0.01, 1e-6, 2545), 2.5);
    EXPECT_TRUE(b.ColourNear(end, b.p.colours.curveColor));
}

TEST(RlcParallelLocus, F11DuringAFastSweepSlowsTheFollowingPoints) {
    Bench b;
    b.host.PressAtPoll(20000, ScanKey(scan::F11));  // a few thousand points in
    b.Show(ShowRlcParallelLocus);
    ASSERT_TRUE(b.host.Pressed());
    EXPECT_EQ(b.p.sweepDelay, kSlowSweepDelay);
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
    EXPECT_FALSE(b.Result().Drew("laufende Frequenz"));
    EXPECT_TRUE(b.TextsAt(241, 466).empty());
}

// --- the series screen -----------------------------------------------------------------------

TEST(RlcSeriesLocus, VerticalLineAtRCrossingTheAxisAtResonance) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.Show(ShowRlcSeriesLocus);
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
        const int got = b.At(440, y);
        EXPECT_TRUE(got == c.curveColor || got == c.markerColor || got == c.promptColor ||
                    got == c.resistanceColor)
            << y << ": " << got;
    }
    EXPECT_EQ(b.At(440, 238), c.promptColor);  // fres on the axis
    EXPECT_EQ(b.At(438, 440), c.markerColor);  // the frame edges, the line drawn over them
    EXPECT_EQ(b.At(442, 40), c.markerColor);
}

TEST(RlcSeriesLocus, TextsAndMarksBeforeTheSweep) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.p.values.RText = "100Ω";
    b.p.values.LText = "10mH";
    b.p.values.CText = "1µF";
    b.Show(ShowRlcSeriesLocus);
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
    for (const test::TraceText& t : b.Result().Texts())
        if (t.x == 444 && t.font == 32) rightOfLine.push_back({t.y, t.text});
    const std::vector<std::pair<int, std::string>> expected = {
        {437, v.fe1Text}, {37, v.fe2Text}, {637, "fgu =" + v.fguText}, {-163, "fgo =" + v.fgoText}};
    EXPECT_EQ(rightOfLine, expected);
}

TEST(RlcSeriesLocus, HalfPowerMarksInsideTheLimits) {
    Bench b;
    b.Values(250, 0.1f, 100e-9f, 2, 1.25f);  // R spans 200 pixels; Q = 4
    b.Show(ShowRlcSeriesLocus);
    const ColorScheme& c = b.p.colours;
    const RlcSeriesValues v = ComputeRlcSeriesValues(b.p);
    EXPECT_EQ(b.At(240, 442), c.titleColor);   // fgu: Z = R − jR
    EXPECT_EQ(b.At(240, 38), c.currentColor);  // fgo: Z = R + jR, the frame edge mark over it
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
    EXPECT_EQ(b.At(240, 362), b.p.colours.markerColor);
    EXPECT_EQ(b.At(240, 118), b.p.colours.markerColor);
    EXPECT_EQ(b.Result().Texts().size(), 4u);  // the two marks, fgu and fgo without limits
    EXPECT_EQ(b.TextAt(244, 437), "fgu =" + v.fguText);

    Bench q2;
    q2.Values(250, 10e-3f, 1e-6f, 2, 1.25f);
    v.Q = 2;
    DrawRlcSeriesEndMarkers(q2.p, v);
    EXPECT_EQ(q2.TextAt(244, 437), "fgu =" + v.fguText);
    EXPECT_EQ(q2.TextAt(244, 37), "fgo =" + v.fgoText);
    EXPECT_EQ(q2.Result().Texts().size(), 2u);  // the band's ends lie beyond 30 ... 450
    EXPECT_EQ(q2.At(240, 238), q2.p.colours.promptColor);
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
        EXPECT_EQ(b.At(440, y + 2), b.p.colours.markerColor) << mark.times;
        EXPECT_EQ(y > 240, mark.times < 1) << mark.times;
    }
    EXPECT_EQ(b.Result().Texts().size(), 8u);  // and fgu, fgo
}

TEST(RlcSeriesLocus, SlowSweepAndTheStepText) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.p.sweepDelay = kSlowSweepDelay;
    b.Show(ShowRlcSeriesLocus);
    EXPECT_EQ(b.TextsAt(155, 466).size(), 877u);
    EXPECT_EQ(b.TextsAt(241, 466), std::vector<std::string>{"step" + FormatNumber(1, "#####Hz")});
    EXPECT_EQ(b.TextsAt(155, 466).front(), FormatNumber(1.212f, "####.###kHz"));
    EXPECT_EQ(static_cast<long>(TicksAt(b.host.NowMicros())), 877);
    for (int x = 4; x <= 446; ++x) ASSERT_EQ(b.At(x, 470), b.p.colours.backgroundColor & 15) << x;
}

TEST(RlcSeriesLocus, F11DuringAFastSweepSlowsTheFollowingPoints) {
    Bench b;
    b.Values(100, 10e-3f, 1e-6f, 0, 0.25f);
    b.host.PressAtPoll(1500, ScanKey(scan::F11));
    b.Show(ShowRlcSeriesLocus);
    ASSERT_TRUE(b.host.Pressed());
    EXPECT_EQ(b.p.sweepDelay, kSlowSweepDelay);
    const std::vector<std::string> readouts = b.TextsAt(155, 466);
    ASSERT_GT(readouts.size(), 10u);
    ASSERT_LT(readouts.size(), 877u);
    EXPECT_EQ(readouts.back(), FormatNumber(2.088f, "####.###kHz"));
    EXPECT_EQ(b.TextAt(300, 466), "schneller Lauf = F12");
}

// --- extreme values --------------------------------------------------------------------------

TEST(RlcLocus, ExtremeValuesNeitherCrashNorHang) {
    // Values no entry should give and a scale never chosen. A flat resonance far above the
    // sweep's 10 Hz floor can give a band of millions of points: such a band still ends (at the
    // latest where the step no longer moves the float frequency), and only its marks are drawn
    // here, to keep the test quick; the other screens run whole, fast, and slow as well when
    // their sweep is short.
    const float values[] = {kNaN, kInf, -kInf, 0.0f, -1e-3f, 1e-30f, 3e38f, -3e38f};
    int whole = 0, marksOnly = 0;
    for (float x : values)
        for (int which = 0; which < 4; ++which) {
            Bench b;
            b.p.values.RText = "x";
            if (which == 0) b.p.values.R = x;
            if (which == 1) b.p.values.L = x;
            if (which == 2) b.p.values.C = x;
            if (which == 3) b.p.ohmsPerPixel = x;
            const RlcParallelValues pv = ComputeRlcParallelValues(b.p);
            const RlcSeriesValues sv = ComputeRlcSeriesValues(b.p);
            const SweepBand parallel[] = {RlcParallelBand(pv)};
            const SweepBand series[] = {RlcSeriesBand(sv)};
            const long parallelPoints = pv.fres >= 50 ? CountSweepPoints(parallel) : 0;
            const long seriesPoints = sv.fres >= 50 ? CountSweepPoints(series) : 0;
            EXPECT_LT(parallelPoints, 1L << 25) << x << " " << which;
            EXPECT_LT(seriesPoints, 1L << 25) << x << " " << which;
            for (float delay : {0.0f, kSlowSweepDelay}) {
                const long most = delay == 0 ? 20000 : 10000;
                b.p.sweepDelay = delay;
                if (parallelPoints < most) {
                    b.Show(ShowRlcParallelLocus);
                    ++whole;
                } else if (delay == 0) {
                    DrawRlcParallelMarkers(b.p, pv);
                    ++marksOnly;
                }
                if (seriesPoints < most) {
                    b.Show(ShowRlcSeriesLocus);
                    ++whole;
                } else if (delay == 0) {
                    DrawRlcSeriesMarkers(b.p, sv);
                    DrawRlcSeriesEndMarkers(b.p, sv);
                    ++marksOnly;
                }
            }
        }
    EXPECT_GT(whole, 100);
    EXPECT_LE(marksOnly, 8);
    Bench none;
    none.p.ohmsPerPixel = 0;
    none.p.scaleIndex = 0;
    none.Show(ShowRlcParallelLocus);
    none.Show(ShowRlcSeriesLocus);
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
    EXPECT_EQ(run.TextAt(218, 29)->text, "fgu =1.51kHz");
    EXPECT_EQ(run.TextAt(540, 352)->text, "fres = 1.59kHz");
    EXPECT_EQ(run.TextAt(582, 105)->text, "R = 1.0kΩ");
    EXPECT_EQ(run.Ops("tone").size(), 4u);  // on to the closing jingle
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
    EXPECT_EQ(run.TextAt(540, 362)->text, "fres = 1.59kHz");
    EXPECT_EQ(run.TextAt(594, 112)->text, "10mH");
    EXPECT_EQ(run.Ops("tone").size(), 4u);
}

}  // namespace
}  // namespace ok
