// Both parallel locus screens: the semicircle where the impedance puts it, fg and the decades.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "e2e.h"
#include "locus_screen_rig.h"

namespace ok {
namespace {

TEST(ParallelLocus, SemicircleOnItsSideOfTheAxisWithItsMarkers) {
    for (const ParallelScreenCase& c : kParallelScreens) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.Values(0, 1000, 3, 2.5f);
        s.p.values.*c.reactive = c.value;
        s.Show(c.show);
        const test::Run run = s.AsRun();
        const ColorScheme& colours = s.p.colours;

        // The curve where the impedance puts it, over the whole sweep.
        for (double f : c.curveAt)
            EXPECT_TRUE(ColourNear(run, ExactPoint(c.exact(f), 2.5), colours.curveColor))
                << f << " Hz";
        // Nothing of the curve strays from the semicircle of diameter R on its side.
        int curvePixels = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 446; ++x)
                if (run.Pixel(x, y) == colours.curveColor) {
                    ++curvePixels;
                    EXPECT_GE((y - 240) * c.side, 0) << x << "," << y;
                    EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
                }
        EXPECT_GT(curvePixels, 300);

        // fg at the far point of the semicircle, labelled beyond it; the decade marks.
        const int yg = 240 + 200 * c.side;
        EXPECT_EQ(run.Pixel(238, yg), colours.currentColor);
        EXPECT_EQ(run.Pixel(242, yg), colours.currentColor);
        EXPECT_EQ(run.TextDrawnAt(static_cast<int>(c.fgLabel.x), static_cast<int>(c.fgLabel.y)),
                  "fg = 1.59kHz");
        for (double f : c.markedAt)
            EXPECT_TRUE(ColourNear(run, ExactPoint(c.exact(f), 2.5), colours.markerColor, 2))
                << f << " Hz";
        EXPECT_TRUE(run.Drew(c.highestDecade));
    }
}

}  // namespace
}  // namespace ok
