// Both series locus screens: every point where the reactance puts it, and extreme values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/rc_series.h"
#include "locus/rl_series.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"
#include "program/value_text.h"
#include "screen_rig.h"
#include "series_screen_rig.h"

namespace ok {
namespace {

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
            SeriesBench b;
            b.p.values.R = c.R;
            b.p.ohmsPerPixel = c.ohmsPerPixel;
            b.p.values.C = c.C;
            b.p.values.L = c.L;
            const ColorScheme& colours = b.p.colours;
            const int curve = colours.curveColor & 15;
            SweepPlan plan;
            if (inductive) {
                ShowLocus<CircuitKind::RlSeries>(b.p);
                plan = RlSeriesSweepPlan(ComputeRlSeriesValues(b.p).fend);
            } else {
                ShowLocus<CircuitKind::RcSeries>(b.p);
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

// Each screen runs to its end: its last step clears the bottom line's readouts.
TEST_F(SeriesLocusScreen, ExtremeValuesNeitherCrashNorHang) {
    auto both = [this](const char* what) {
        ShowLocus<CircuitKind::RcSeries>(p);
        EXPECT_EQ(bench.PixelsLeftInReadouts(), 0) << "R/C, " << what;
        ShowLocus<CircuitKind::RlSeries>(p);
        EXPECT_EQ(bench.PixelsLeftInReadouts(), 0) << "R/L, " << what;
    };
    const float values[] = {kNaN, kInf, -kInf, 0.0f, -1e-6f, 1e-30f, -1e-30f, 3e38f, -3e38f};
    for (float x : values) {
        SCOPED_TRACE(x);
        p.values.C = x;
        p.values.L = x;
        both("C and L");
        p.values.R = x;
        both("R, C and L");
        p.values.R = 1000;
    }
    p.ohmsPerPixel = 0;  // no scale ever chosen
    p.values.C = 1e-6f;
    p.values.L = 1e-3f;
    both("no scale");
}

}  // namespace
}  // namespace ok
