/*
 * Checks how a resistance selects one of 16 plot scales, each a pair of scale index and ohms per
 * pixel. The fixture puts an earlier choice and R into the program state, runs ChoosePlotScale and
 * reads the pair back. The earlier choice matters only above the last band, where it is kept.
 */
#include "locus/plot_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screen_rig.h"

namespace ok {
namespace {

class PlotScale : public ::testing::Test {
  protected:
    // The scale chosen for R, starting from the given earlier choice.
    std::pair<int, float> Choose(float R, int scaleIndex = 0, float ohmsPerPixel = 0) {
        p.scaleIndex = scaleIndex;
        p.ohmsPerPixel = ohmsPerPixel;
        p.values.R = R;
        ChoosePlotScale(p);
        return {p.scaleIndex, p.ohmsPerPixel};
    }

    // The rig must be declared before p, because members are initialised in order and p refers
    // into it.
    test::ScreenRig rig;
    Program& p = rig.p;
};

// Each band includes its upper bound and excludes its lower bound.
TEST_F(PlotScale, EveryBandEdge) {
    struct Band {
        int scaleIndex;
        float upper;
        float ohmsPerPixel;
    };
    const Band bands[] = {
        {0, 100.0f, 0.25f},          {1, 200.0f, 0.5f},         {2, 500.0f, 1.25f},
        {3, 1000.0f, 2.5f},          {4, 2000.0f, 5.0f},        {5, 5000.0f, 12.5f},
        {6, 10000.0f, 25.0f},        {7, 20000.0f, 50.0f},      {8, 50000.0f, 125.0f},
        {9, 100000.0f, 250.0f},      {10, 200000.0f, 500.0f},   {11, 500000.0f, 1250.0f},
        {12, 1000000.0f, 2500.0f},   {13, 2000000.0f, 5000.0f}, {14, 5000000.0f, 12500.0f},
        {15, 10000000.0f, 25000.0f},
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < std::size(bands); ++i) {
        const Band& b = bands[i];
        EXPECT_EQ(Choose(b.upper), std::pair(b.scaleIndex, b.ohmsPerPixel)) << b.upper;
        EXPECT_EQ(Choose(std::nextafter(b.upper, 0.0f)), std::pair(b.scaleIndex, b.ohmsPerPixel))
            << b.upper;
        // A resistance at the top of its band spans the 400-pixel frame.
        EXPECT_EQ(b.upper / 400.0f, b.ohmsPerPixel);
        // The last band has no successor; what happens above it is tested separately.
        if (i + 1 < std::size(bands)) {
            const Band& next = bands[i + 1];
            EXPECT_EQ(Choose(std::nextafter(b.upper, inf)),
                      std::pair(next.scaleIndex, next.ohmsPerPixel))
                << b.upper;
        }
    }
    EXPECT_EQ(Choose(100.5f), std::pair(1, 0.5f));
    EXPECT_EQ(Choose(2200.0f), std::pair(5, 12.5f));
}

TEST_F(PlotScale, AboveTenMegaohmKeepsThePreviousScale) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN belongs here because it compares false with every upper bound, just like a value that is
    // too large.
    for (float R : {std::nextafter(1e7f, inf), 2e7f, 3e38f, inf, std::nanf("")}) {
        EXPECT_EQ(Choose(R, 5, 12.5f), std::pair(5, 12.5f)) << R;
        // Index 0 with 0.25 is a real earlier choice. Only ohmsPerPixel 0 marks a scale never
        // chosen, since the index is 0 in both cases.
        EXPECT_EQ(Choose(R, 0, 0.25f), std::pair(0, 0.25f)) << R;
        // Never chosen before: the coarsest set, so that ohmsPerPixel is never 0.
        EXPECT_EQ(Choose(R, 0, 0), std::pair(15, 25000.0f)) << R;
    }
}

// The first band has no lower limit: anything up to 100 Ω, even minus infinity, replaces the
// earlier scale 9.
TEST_F(PlotScale, NegativeAndTinyResistanceTakeTheFinestScale) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float R :
         {0.0f, -0.0f, 1e-30f, std::numeric_limits<float>::denorm_min(), -4700.0f, -3e38f, -inf}) {
        EXPECT_EQ(Choose(R, 9, 250), std::pair(0, 0.25f)) << R;
    }
}

}  // namespace
}  // namespace ok
