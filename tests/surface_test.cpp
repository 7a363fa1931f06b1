/*
 * Checks the drawing surface's palette, its bounds and the rounding of float coordinates to pixels
 * by comparing small worked values.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace ok {
namespace {

TEST(Surface, BackgroundValueRecoloursColourZero) {
    struct Case {
        int value;
        uint32_t rgb;
    };
    // In these cases a low bit adds 0xAA and the bit three places higher adds 0x55: 36 is 4 + 32,
    // so red gets both, 0xFF.
    for (auto c : {Case{0, 0x000000}, Case{7, 0xAAAAAA}, Case{63, 0xFFFFFF}, Case{1, 0x0000AA},
                   Case{8, 0x000055}, Case{36, 0xFF0000}}) {
        EXPECT_EQ(PaletteRgb(0, c.value), c.rgb) << c.value;
    }
    Surface s;
    s.Set(3, 4, 0);
    s.SetBackgroundValue(63);
    EXPECT_EQ(s.Rgb(3, 4), 0xFFFFFFu);
}

TEST(Surface, ColoursModulo16AndClipping) {
    Surface s;
    s.Set(1, 1, 17);
    EXPECT_EQ(s.Get(1, 1), 1);
    s.Set(-1, 0, 5);
    s.Set(640, 479, 5);
    EXPECT_EQ(s.Get(640, 479), -1);
    EXPECT_EQ(PaletteRgb(14, 0), 0xFFFF55u);
}

TEST(Surface, ToPixelRoundsHalvesToEvenAndRejectsNonFinite) {
    int p = -7;
    ASSERT_TRUE(ToPixel(100.5f, p));
    EXPECT_EQ(p, 100);
    ASSERT_TRUE(ToPixel(101.5f, p));
    EXPECT_EQ(p, 102);
    ASSERT_TRUE(ToPixel(-2.5f, p));
    EXPECT_EQ(p, -2);
    EXPECT_FALSE(ToPixel(std::nanf(""), p));
    EXPECT_FALSE(ToPixel(INFINITY, p));
    // Finite, but far beyond what an int can hold.
    EXPECT_FALSE(ToPixel(3e38f, p));
}

}  // namespace
}  // namespace ok
