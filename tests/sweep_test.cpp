// The sweep plans of the parallel circuits: their decades and the bands that cannot advance.
#include "locus/sweep.h"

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
#include "locus/rl_parallel.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- frequency plans ---------------------------------------------------------------------------

TEST(SweepPlan, DecadesOfTheParallelCircuits) {
    const SweepPlan rc = DecadePlan(1, 5, 1);
    ASSERT_EQ(rc.size(), 5u);
    const float rcSteps[] = {1, 2, 20, 200, 2000};
    for (size_t i = 0; i < rc.size(); ++i) EXPECT_EQ(rc[i].step, rcSteps[i]);
    EXPECT_EQ(CountSweepPoints(rc), 1895);

    const SweepPlan rl = DecadePlan(2, 6);
    ASSERT_EQ(rl.size(), 5u);
    EXPECT_EQ(rl.front().start, 100);
    EXPECT_EQ(rl.back().end, 10e6f);
    EXPECT_EQ(rl.back().step, 20000);
    EXPECT_EQ(CountSweepPoints(rl), 2255);

    // Each decade ends on its end value, which the next decade plots once more.
    for (const SweepPlan* plan : {&rc, &rl}) {
        for (const SweepBand& band : *plan) {
            float last = NAN;
            int n = 0;
            ForEachFrequency(band, [&](float f) {
                last = f;
                ++n;
            });
            EXPECT_EQ(last, band.end) << band.start;
            EXPECT_EQ(n, band.start == 10 ? 91 : 451) << band.start;
        }
    }
}

TEST(SweepPlan, BandsThatCannotAdvanceEnd) {
    struct Case {
        SweepBand band;
        long points;
    };
    const Case cases[] = {
        {{10, 20, 0}, 1},           // no step
        {{10, 20, -1}, 1},          // backwards
        {{10, 20, NAN}, 1},         // no number
        {{NAN, 20, 1}, 0},          // no start
        {{10, NAN, 1}, 0},          // no end
        {{3e7f, 3.1e7f, 0.1f}, 1},  // too small a step for so high a frequency
        {{INFINITY, INFINITY, 1}, 1},
        {{20, 10, 1}, 0},          // end below start
        {{0.5f, 1.5f, 0.1f}, 10},  // the tenth float addition overshoots 1.5: the end is missed
    };
    for (const Case& c : cases) {
        const SweepBand bands[] = {c.band};
        EXPECT_EQ(CountSweepPoints(bands), c.points) << c.band.start << " " << c.band.step;
    }
}

}  // namespace
}  // namespace ok
