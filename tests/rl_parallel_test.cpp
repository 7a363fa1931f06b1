// The R/L parallel locus screen on a headless machine with the values set by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "locus_screen_rig.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

struct Circuit2 : Screen {
    Circuit2() {
        Values(2, 1000, 3, 2.5f);
        p.values.L = 0.1f;
        p.values.RText = "1kΩ";
        p.values.LText = "100mH";
    }
    void Show() { BasicScreenRig::Show(ShowLocus<CircuitKind::RlParallel>); }
};

// The semicircle, fg and the decade marks: ParallelLocus in parallel_locus_test.cpp.
TEST(RlParallelLocus, LabelsValuesAndTheRLineBelowTheAxis) {
    Circuit2 s;
    s.Show();
    const test::Run run = s.AsRun();
    EXPECT_EQ(run.TextDrawnAt(572, 115), "L = 100mH");
    EXPECT_EQ(run.TextDrawnAt(457, 415), "bei phi = +45°");
    EXPECT_EQ(run.TextDrawnAt(100, 447), "Darstellungsbereich:  100Hz........10MHz");
    // Tick labels and the R label below the axis.
    EXPECT_EQ(run.TextDrawnAt(73, 242), "0.1");
    EXPECT_EQ(run.TextDrawnAt(240, 241), "R");
}

TEST(RlParallelLocus, SlowSweepPlots2255PointsOneDecadeHigher) {
    Circuit2 s;
    s.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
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
