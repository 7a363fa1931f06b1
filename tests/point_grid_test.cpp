// The point under the pointer: the nearest plotted point, looked up around the pointer.
#include "program/point_grid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ok {
namespace {

TEST(PointGrid, FindsTheNearestPlottedPointWithinTheRadius) {
    PointGrid grid;
    EXPECT_FALSE(grid.Nearest(100, 100, 10)) << "nothing plotted yet";
    grid.Add(10, 100, 100);
    grid.Add(20, 104, 100);
    grid.Add(30, 100.4f, 100.4f);  // the same pixel as 10: the later point is what it shows
    grid.Add(40, -3, 50);          // off the picture
    grid.Add(50, NAN, 50);
    grid.Add(60, 639.4f, 479.4f);  // the last pixel
    struct Case {
        int x, y, radius;
        std::optional<float> f;
    };
    const Case cases[] = {
        {100, 100, 10, 30}, {103, 100, 10, 20}, {102, 100, 10, 30},  // a tie: the left one
        {100, 108, 10, 30}, {100, 112, 10, {}}, {0, 50, 10, {}},
        {639, 479, 0, 60},  {630, 470, 10, {}},  // 12.7 pixels away
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.Nearest(c.x, c.y, c.radius), c.f) << c.x << "," << c.y << " r " << c.radius;
}

}  // namespace
}  // namespace ok
