// The R/L parallel locus screen on a headless machine with the values set by hand.
#include "locus/rl_parallel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
#include "locus/plot_frame.h"
#include "locus/rc_parallel.h"
#include "locus/sweep.h"
#include "locus_screen_rig.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

std::complex<double> RlParallel(double R, double L, double f) {
    const std::complex<double> j(0, 1);
    return 1.0 / (1.0 / R + 1.0 / (j * 2.0 * M_PI * f * L));
}

struct Circuit2 : Screen {
    Circuit2() {
        Values(2, 1000, 3, 2.5f);
        p.values.L = 0.1f;
        p.values.RText = "1kΩ";
        p.values.LText = "100mH";
    }
    void Show() { BasicScreenRig::Show(ShowRlParallelLocus); }
};

TEST(RlParallelLocus, SemicircleAboveTheAxisWithItsMarkers) {
    Circuit2 s;
    s.Show();
    const test::Run run = s.AsRun();
    const ColorScheme& c = s.p.colours;
    for (double f : {120.0, 500.0, 1591.5, 5000.0, 30000.0, 300000.0})
        EXPECT_TRUE(ColourNear(run, ExactPoint(RlParallel(1000, 0.1, f), 2.5), c.curveColor))
            << f << " Hz";
    int curvePixels = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 446; ++x)
            if (run.Pixel(x, y) == c.curveColor) {
                ++curvePixels;
                EXPECT_LE(y, 240) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
            }
    EXPECT_GT(curvePixels, 300);

    // fg at the highest point, labelled above it.
    EXPECT_EQ(run.Pixel(238, 40), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 40), c.currentColor);
    EXPECT_EQ(run.TextAt(224, 29)->text, "fg = 1.59kHz");
    for (double f : {100.0, 1000.0, 10000.0, 100000.0})
        EXPECT_TRUE(ColourNear(run, ExactPoint(RlParallel(1000, 0.1, f), 2.5), c.markerColor, 2))
            << f << " Hz";
    EXPECT_TRUE(run.Drew("10MHz"));

    EXPECT_EQ(run.TextAt(572, 115)->text, "L = 100mH");
    EXPECT_EQ(run.TextAt(457, 415)->text, "bei phi = +45°");
    EXPECT_EQ(run.TextAt(100, 447)->text, "Darstellungsbereich:  100Hz........10MHz");
    // Tick labels and the R label below the axis.
    EXPECT_EQ(run.TextAt(73, 242)->text, "0.1");
    EXPECT_EQ(run.TextAt(240, 241)->text, "R");
}

TEST(RlParallelLocus, SlowSweepPlots2255PointsOneDecadeHigher) {
    Circuit2 s;
    s.p.sweepDelay = kSlowSweepDelay;
    s.Show();
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 2255u);
    EXPECT_EQ(readouts.front(), FormatNumber(0.1f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(10000, "####.###kHz"));
    EXPECT_EQ(s.TextsAt(241, 466).front(), "step" + FormatNumber(2, "#####Hz"));
    EXPECT_TRUE(s.AsRun().Drew("laufende Frequenz"));
}

TEST(RlParallelLocus, ExtremeValuesDrawWhatFitsAndNothingBreaks) {
    ShowWithExtremeValues<Circuit2>(2, &ComponentValues::L);
}

}  // namespace
}  // namespace ok
