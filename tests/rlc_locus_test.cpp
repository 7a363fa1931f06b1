// What the two R/L/C locus screens share: the step around fres, the values squared before their
// products, and extreme values on both screens.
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

constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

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
        EXPECT_EQ(par.fgo, G / (4 * kPi * C) + parRoot) << R << " " << L << " " << C;
        EXPECT_EQ(par.fgu, 1 / (4 * pi2 * L * C) / par.fgo) << R << " " << L << " " << C;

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
            for (float delay : {0.0f, kSlowSweepDelaySeconds}) {
                const long most = delay == 0 ? 20000 : 10000;
                b.p.sweepDelaySeconds = delay;
                if (parallelPoints < most) {
                    b.Show(ShowLocus<CircuitKind::RlcParallel>);
                    ++whole;
                } else if (delay == 0) {
                    DrawRlcParallelMarkers(b.p, pv);
                    ++marksOnly;
                }
                if (seriesPoints < most) {
                    b.Show(ShowLocus<CircuitKind::RlcSeries>);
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
    none.Show(ShowLocus<CircuitKind::RlcParallel>);
    none.Show(ShowLocus<CircuitKind::RlcSeries>);
}

}  // namespace
}  // namespace ok
