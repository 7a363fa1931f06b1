#include "platform/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace ok {
namespace {

constexpr float kPi = 3.1415927f;

int CountColour(const Surface& s, int colour) {
    int n = 0;
    for (uint8_t p : s.Pixels()) n += p == colour;
    return n;
}

// Number of 8-connected groups of pixels of `colour`: a gap-free curve is one group.
int Groups(const Surface& s, int colour) {
    std::vector<bool> seen(kScreenPixels, false);
    int groups = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (s.Get(x, y) != colour || seen[y * kScreenWidth + x]) continue;
            ++groups;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * kScreenWidth + x] = true;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (s.Get(nx, ny) != colour || seen[ny * kScreenWidth + nx]) continue;
                        seen[ny * kScreenWidth + nx] = true;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return groups;
}

// Every step of the line, unclipped: step t along the major axis has the minor offset
// t * minor / major rounded, halves away from the first end point.
void ReferenceLine(Surface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour,
                   uint16_t style) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    auto along = [n](int64_t d, int64_t t) {
        if (n == 0) return int64_t{0};
        const int64_t m = (2 * t * std::llabs(d) + n) / (2 * n);
        return d < 0 ? -m : m;
    };
    for (int64_t t = 0; t <= n; ++t) {
        if (!((style >> (15 - t % 16)) & 1)) continue;
        const int64_t x = x1 + along(dx, t), y = y1 + along(dy, t);
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
            s.Set(static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
}

// --- Lines and boxes -----------------------------------------------------------------------

TEST(RasterLine, MatchesEveryStepIncludingClippedEnds) {
    struct Case {
        int x1, y1, x2, y2;
        uint16_t style;
    };
    const Case cases[] = {
        {10, 10, 10, 10, 0xFFFF},        {10, 10, 300, 10, 0xFFFF},
        {300, 10, 10, 10, 0xAAAA},       {5, 400, 5, 3, 0xEEEE},
        {0, 0, 639, 479, 0xFFFF},        {639, 0, 0, 479, 0xFAFA},
        {12, 7, 413, 190, 0xFFFF},       {413, 190, 12, 7, 0xAAAA},
        {100, 100, 107, 450, 0xEEEE},    {-300, -50, 900, 700, 0xFAFA},
        {-1000, 240, 2000, 200, 0xAAAA}, {620, -400, 20, 900, 0xEEEE},
        {700, 10, 900, 400, 0xFFFF},     {-50, 479, 700, 479, 0xAAAA},
    };
    for (const auto& c : cases) {
        Surface got, want;
        got.Clear(3);
        want.Clear(3);
        RasterLine(got, c.x1, c.y1, c.x2, c.y2, 12, c.style);
        ReferenceLine(want, c.x1, c.y1, c.x2, c.y2, 12, c.style);
        EXPECT_EQ(got.Pixels(), want.Pixels())
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " style " << c.style;
    }
}

TEST(RasterLine, StyleStartsAtFirstEndAndSparesTheOtherPixels) {
    struct Case {
        int x1, x2;
        uint16_t style;
        std::string row;  // x 0..20, '#' drawn, '.' kept
    };
    const Case cases[] = {
        {0, 20, 0xAAAA, "#.#.#.#.#.#.#.#.#.#.#"},
        {0, 20, 0xEEEE, "###.###.###.###.###.#"},
        {0, 20, 0xFAFA, "#####.#.#####.#.#####"},
        // Backwards: the mask runs from x2 = 20 down to x1 = 0.
        {20, 0, 0xC000, "...##..............##"},
    };
    for (const auto& c : cases) {
        Surface s;
        s.Clear(6);
        RasterLine(s, c.x1, 30, c.x2, 30, 17, c.style);  // colour 17 is colour 1
        std::string row;
        for (int x = 0; x <= 20; ++x)
            row += s.Get(x, 30) == 1 ? '#' : s.Get(x, 30) == 6 ? '.' : '?';
        EXPECT_EQ(row, c.row) << std::hex << c.style;
        EXPECT_EQ(CountColour(s, 1), static_cast<int>(std::count(row.begin(), row.end(), '#')));
    }
}

TEST(RasterLine, HugeCoordinatesClipToTheVisiblePart) {
    {
        // Slope 1/2 through (0, 240).
        Surface s;
        RasterLine(s, -100000000, 240 - 50000000, 100000000, 240 + 50000000, 5);
        int drawn = 0;
        for (int x = 0; x < kScreenWidth; ++x) {
            const int y = 240 + (x + 1) / 2;
            if (y >= kScreenHeight) break;
            EXPECT_EQ(s.Get(x, y), 5) << x;
            ++drawn;
        }
        EXPECT_EQ(CountColour(s, 5), drawn);
    }
    {
        // The far ends of the int range, on the diagonal.
        Surface s;
        RasterLine(s, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 9);
        EXPECT_EQ(CountColour(s, 9), kScreenHeight);
        EXPECT_EQ(s.Get(0, 0), 9);
        EXPECT_EQ(s.Get(479, 479), 9);
        RasterLine(s, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 10);
        RasterLine(s, INT_MIN, 5, INT_MAX, 5, 11);
        EXPECT_EQ(CountColour(s, 11), kScreenWidth);
    }
    {
        // Lines that pass beside the screen draw nothing.
        Surface s;
        RasterLine(s, -100000000, -1, 100000000, -1, 4);
        RasterLine(s, 640, -100000000, 100000000, 100000000, 4);
        RasterLine(s, -100000000, 100000000, 100000000, 100000000 - 1, 4);
        EXPECT_EQ(CountColour(s, 4), 0);
    }
}

TEST(RasterLine, ClippedDottedLineKeepsItsPhase) {
    Surface s;
    // The first end is an odd number of pixels left of x = 0, so odd columns are drawn.
    RasterLine(s, -100000001, 20, 1000, 20, 2, 0xAAAA);
    RasterLine(s, 30, 100000001, 30, -5, 3, 0xAAAA);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(s.Get(i, 20), i % 2 ? 2 : 0) << i;
        EXPECT_EQ(s.Get(30, 479 - i), i % 2 ? 0 : 3) << i;  // 100000001 - 479 is even
    }
}

TEST(RasterBox, OutlineAndFlatBox) {
    Surface s;
    RasterBox(s, 10, 20, 30, 20, 7);  // equal y: one horizontal line
    for (int x = 10; x <= 30; ++x) EXPECT_EQ(s.Get(x, 20), 7);
    EXPECT_EQ(CountColour(s, 7), 21);

    Surface b;
    RasterBox(b, 50, 60, 40, 45, 8);  // corners in any order
    EXPECT_EQ(CountColour(b, 8), 2 * 11 + 2 * 14);
    EXPECT_EQ(b.Get(40, 45), 8);
    EXPECT_EQ(b.Get(50, 60), 8);
    EXPECT_EQ(b.Get(45, 52), 0);
}

TEST(RasterFill, RowsAndClipping) {
    Surface s;
    RasterFill(s, 0, 0, 639, 16, 4);
    EXPECT_EQ(CountColour(s, 4), 17 * 640);
    EXPECT_EQ(s.Get(639, 16), 4);
    EXPECT_EQ(s.Get(0, 17), 0);

    Surface c;
    RasterFill(c, 100000000, 5, -100000000, -100000000, 20);  // colour 4
    EXPECT_EQ(CountColour(c, 4), 6 * 640);
    RasterFill(c, 700, 0, 800, 479, 9);
    RasterFill(c, INT_MIN, INT_MIN, INT_MIN, INT_MAX, 9);
    EXPECT_EQ(CountColour(c, 9), 0);
}

// --- Circles and arcs ----------------------------------------------------------------------

TEST(RasterCircle, RoundClosedAndSymmetric) {
    for (float r : {0.0f, 1.0f, 2.0f, 5.0f, 14.0f, 41.0f, 100.5f}) {
        Surface s;
        RasterCircle(s, 320, 240, r, 14);
        EXPECT_EQ(s.Get(320 + static_cast<int>(std::nearbyint(r)), 240), 14) << r;
        EXPECT_EQ(s.Get(320, 240 - static_cast<int>(std::nearbyint(r))), 14) << r;
        EXPECT_EQ(Groups(s, 14), 1) << r;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                if (s.Get(x, y) != 14) continue;
                EXPECT_EQ(s.Get(640 - x, y), 14);      // mirrored about x = 320
                EXPECT_EQ(s.Get(y + 80, x - 80), 14);  // and about the diagonal
                EXPECT_NEAR(std::hypot(x - 320.0, y - 240.0), r, 0.75) << r;
            }
        }
    }
    Surface s;
    RasterCircle(s, 0, 0, 3, 1);  // a terminal in the corner: only the visible quarter
    EXPECT_EQ(s.Get(3, 0), 1);
    EXPECT_EQ(s.Get(0, 3), 1);
}

TEST(RasterCircle, HugeRadiusDrawsOnlyTheVisibleStretch) {
    Surface s;
    RasterCircle(s, 320, 10000240, 1.0e7f, 3);  // its top touches (320, 240)
    EXPECT_EQ(s.Get(320, 240), 3);
    EXPECT_EQ(Groups(s, 3), 1);
    EXPECT_EQ(CountColour(s, 3), 640);  // flat there: one pixel per column

    Surface t;
    RasterCircle(t, 320, 1840, 1600.0f, 3);  // also the sampled path, r / sqrt 2 > 1120
    EXPECT_EQ(t.Get(320, 240), 3);
    EXPECT_EQ(Groups(t, 3), 1);

    Surface none;
    RasterCircle(none, 320, 240, 3.0e38f, 3);
    RasterCircle(none, 320, 240, NAN, 3);
    RasterCircle(none, -100000000, 240, 1000.0f, 3);
    EXPECT_EQ(CountColour(none, 3), 0);
}

int ArcX(int xc, float r, float a) {
    return xc + static_cast<int>(std::nearbyint(r * std::cos(a)));
}
int ArcY(int yc, float r, float a) {
    return yc - static_cast<int>(std::nearbyint(r * std::sin(a)));
}

// Whether the point of the circle at angle a, or one of its eight neighbours, has `colour`: a
// dense arc passes through each of its angles, but a diagonal step may cut the exact corner.
bool NearArcPoint(const Surface& s, int xc, int yc, float r, float a, int colour) {
    const int x = ArcX(xc, r, a), y = ArcY(yc, r, a);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (s.Get(x + dx, y + dy) == colour) return true;
        }
    }
    return false;
}

TEST(RasterArc, CounterClockwiseFromStartToEnd) {
    struct Case {
        float a0, a1;
        std::vector<float> on, off;  // angles whose points are drawn, and not drawn
    };
    const Case cases[] = {
        {0.0f, kPi / 2, {0.0f, 0.7f, kPi / 2}, {2.0f, kPi, 4.0f, 5.5f}},
        {0.0f, kPi, {0.1f, 1.5f, 3.0f}, {3.5f, 4.7f, 6.0f}},  // upper coil half
        // Start beyond end: through angle 0.
        {3 * kPi / 2, kPi / 2, {4.8f, 6.2f, 0.0f, 1.4f}, {2.0f, kPi, 4.4f}},
        {5.1f, 0.0f, {5.1f, 5.6f, 6.2f, 0.0f}, {0.5f, 2.0f, 4.9f}},
        {kPi, 0.0f, {3.3f, 4.7f, 6.1f}, {0.5f, 1.6f, 3.0f}},  // lower coil half
        {5.28f, 5.45f, {5.28f, 5.36f, 5.45f}, {5.1f, 5.6f, 0.0f}},
    };
    for (const auto& c : cases) {
        Surface s;
        const float r = 41.0f;
        RasterArc(s, 320, 240, r, 11, c.a0, c.a1);
        // The end points exactly, the angles between them at least by a neighbour.
        EXPECT_EQ(s.Get(ArcX(320, r, c.a0), ArcY(240, r, c.a0)), 11) << c.a0 << ".." << c.a1;
        EXPECT_EQ(s.Get(ArcX(320, r, c.a1), ArcY(240, r, c.a1)), 11) << c.a0 << ".." << c.a1;
        for (float a : c.on) {
            EXPECT_TRUE(NearArcPoint(s, 320, 240, r, a, 11)) << c.a0 << ".." << c.a1 << " @" << a;
        }
        for (float a : c.off) {
            EXPECT_FALSE(NearArcPoint(s, 320, 240, r, a, 11)) << c.a0 << ".." << c.a1 << " @" << a;
        }
        EXPECT_EQ(Groups(s, 11), 1) << c.a0 << ".." << c.a1;
    }
}

TEST(RasterArc, NegativeAngleAlsoDrawsThatRadius) {
    struct Case {
        float a0, a1;
        bool radius0, radius1;
    };
    const float start = 0.5f, end = 2.0f;
    const Case cases[] = {
        {start, end, false, false},
        {-start, end, true, false},
        {start, -end, false, true},
        {-start, -end, true, true},
    };
    for (const auto& c : cases) {
        Surface s;
        const float r = 30.0f;
        RasterArc(s, 200, 200, r, 13, c.a0, c.a1);
        // Half way along each radius, and the centre.
        EXPECT_EQ(NearArcPoint(s, 200, 200, r / 2, start, 13), c.radius0);
        EXPECT_EQ(NearArcPoint(s, 200, 200, r / 2, end, 13), c.radius1);
        EXPECT_EQ(s.Get(200, 200) == 13, c.radius0 || c.radius1);
        EXPECT_TRUE(NearArcPoint(s, 200, 200, r, 1.2f, 13));  // the arc itself
        EXPECT_FALSE(NearArcPoint(s, 200, 200, r, 3.0f, 13));
        EXPECT_EQ(Groups(s, 13), 1);
    }
}

TEST(RasterArc, HugeOrBrokenArgumentsStaySafe) {
    Surface s;
    // Centre far to the left; the arc around angle 0 crosses the middle of the screen. A float
    // angle resolves such a radius only coarsely, but the walk must end and hit the screen.
    RasterArc(s, -100000000, 240, 100000320.0f, 6, 6.0f, 0.5f);
    EXPECT_GT(CountColour(s, 6), 0);
    Surface none;
    RasterArc(none, 320, 240, 20.0f, 6, NAN, 1.0f);
    RasterArc(none, 320, 240, INFINITY, 6, 0.0f, 1.0f);
    RasterArc(none, 320, 240, 20.0f, 6, 0.0f, -INFINITY);
    RasterArc(none, INT_MAX, INT_MIN, 20.0f, 6, -1.0f, -2.0f);
    EXPECT_EQ(CountColour(none, 6), 0);
    RasterArc(none, 320, 240, 20.0f, 6, 1.0e30f, -3.0e38f);  // outside the interface: no crash
}

// --- Flood fill ----------------------------------------------------------------------------

TEST(RasterFlood, FillsInsideTheOutlineOnly) {
    Surface s;
    s.Clear(1);
    RasterBox(s, 100, 100, 200, 150, 4);
    s.Set(120, 120, 7);                    // stray pixel inside: filled over
    RasterLine(s, 150, 101, 150, 149, 9);  // a wall in the fill colour does not stop it
    RasterFlood(s, 110, 110, 9, 4);
    for (int y = 101; y <= 149; ++y) {
        for (int x = 101; x <= 199; ++x) ASSERT_EQ(s.Get(x, y), 9) << x << "," << y;
    }
    EXPECT_EQ(CountColour(s, 4), 2 * 101 + 2 * 49);  // outline intact
    EXPECT_EQ(CountColour(s, 9), 99 * 49);           // nothing leaked outside
}

TEST(RasterFlood, DiagonalOutlineHolds) {
    Surface s;
    RasterLine(s, 100, 300, 400, 100, 2);
    RasterLine(s, 400, 100, 500, 420, 2);
    RasterLine(s, 500, 420, 100, 300, 2);
    RasterFlood(s, 350, 250, 3, 2);
    EXPECT_EQ(s.Get(10, 10), 0);
    EXPECT_EQ(s.Get(630, 470), 0);
    EXPECT_EQ(s.Get(350, 250), 3);
    EXPECT_GT(CountColour(s, 3), 30000);
    EXPECT_LT(CountColour(s, 3), 60000);
}

TEST(RasterFlood, NothingFromBorderOrOffScreen) {
    Surface s;
    RasterBox(s, 10, 10, 20, 20, 4);
    RasterFlood(s, 10, 15, 5, 4);  // on the border
    RasterFlood(s, -1, 15, 5, 4);
    RasterFlood(s, 640, 0, 5, 4);
    EXPECT_EQ(CountColour(s, 5), 0);
    RasterFlood(s, 15, 15, 5, 20);  // border colour taken modulo 16
    EXPECT_EQ(CountColour(s, 5), 81);
    RasterFlood(s, 300, 300, 4, 4);  // fill in the border colour: the outside, once
    EXPECT_EQ(CountColour(s, 0), 0);
}

// --- Turtle --------------------------------------------------------------------------------

struct Turtle {
    Surface s;
    TurtleState state;
    int cx = 320, cy = 240;
    void Run(std::string_view commands) { RunTurtle(s, state, cx, cy, commands); }
};

TEST(RunTurtle, TurnAngleRotatesAndPersistsAcrossStrings) {
    Turtle t;
    t.Run("TA90");
    t.Run("R25");
    for (int y = 215; y <= 240; ++y) EXPECT_EQ(t.s.Get(320, y), 15) << y;
    EXPECT_EQ(CountColour(t.s, 15), 26);
    EXPECT_EQ(t.cx, 320);
    EXPECT_EQ(t.cy, 215);
    t.Run("R5");  // still turned
    EXPECT_EQ(t.cy, 210);
    t.Run("TA0R5");
    EXPECT_EQ(t.cx, 325);
    EXPECT_EQ(t.state.angle, 0);
}

TEST(RunTurtle, RotatedMovesRoundToNearest) {
    struct Case {
        std::string_view commands;
        int dx, dy;
    };
    const Case cases[] = {
        {"TA90R10", 0, -10},  {"TA180R10", -10, 0},
        {"TA270R88", 0, 88},  {"TA-90R10", 0, 10},
        {"TA360R10", 10, 0},  {"TA-360U3", 0, -3},
        {"TA45R10", 7, -7},   {"TA30R10", 9, -5},
        {"TA15L7", -7, 2},    {"TA345L7", -7, -2},
        {"TA70R70", 24, -66}, {"TA-70R69", 24, 65},
        {"TA10D6", 1, 6},     {"TA75R11", 3, -11},
        {"TA290L6", -2, -6},  {"TA45BM100,50", -220, -190},  // absolute moves are not turned
    };
    for (const auto& c : cases) {
        Turtle t;
        t.Run(c.commands);
        EXPECT_EQ(t.cx - 320, c.dx) << c.commands;
        EXPECT_EQ(t.cy - 240, c.dy) << c.commands;
    }
}

TEST(RunTurtle, PrefixesAndDefaults) {
    Turtle t;
    t.Run("NL7");
    for (int x = 313; x <= 320; ++x) EXPECT_EQ(t.s.Get(x, 240), 15);
    EXPECT_EQ(CountColour(t.s, 15), 8);
    EXPECT_EQ(t.cx, 320);
    t.Run("BR2");
    EXPECT_EQ(t.cx, 322);
    EXPECT_EQ(CountColour(t.s, 15), 8);
    t.Run("C4RD");  // n omitted is 1
    EXPECT_EQ(t.cx, 323);
    EXPECT_EQ(t.cy, 241);
    EXPECT_EQ(t.s.Get(323, 240), 4);
    EXPECT_EQ(t.s.Get(323, 241), 4);
    EXPECT_EQ(t.state.colour, 4);
    t.Run("BM-5,7R10");  // negative absolute position, then the visible part of the line
    EXPECT_EQ(t.cx, 5);
    EXPECT_EQ(t.cy, 7);
    EXPECT_EQ(t.s.Get(0, 7), 4);
    EXPECT_EQ(t.s.Get(5, 7), 4);
    t.Run("NM20,20");  // drawn to an absolute point, cursor stays
    EXPECT_EQ(t.s.Get(20, 20), 4);
    EXPECT_EQ(t.cx, 5);
}

TEST(RunTurtle, ResistorOfAMiniSchematic) {
    Turtle t;
    t.cx = 50;
    t.cy = 50;
    t.state.angle = 30;  // left over from an arrow head: TA0 undoes it
    t.Run("TA0BR2R15U5R20D10L20U5BR20R15");
    EXPECT_EQ(t.cx, 102);
    EXPECT_EQ(t.cy, 50);
    for (int x = 52; x <= 67; ++x) EXPECT_EQ(t.s.Get(x, 50), 15) << x;
    for (int x = 87; x <= 102; ++x) EXPECT_EQ(t.s.Get(x, 50), 15) << x;
    for (int x = 68; x <= 86; ++x) EXPECT_EQ(t.s.Get(x, 50), 0) << x;  // crossed by BR20
    EXPECT_EQ(t.s.Get(51, 50), 0);
    EXPECT_EQ(CountColour(t.s, 15), 16 + 16 + 2 * 21 + 2 * 9 - 2);  // two joints shared
    EXPECT_EQ(t.s.Get(77, 45), 15);
    EXPECT_EQ(t.s.Get(77, 55), 15);
}

TEST(RunTurtle, MalformedStringsNeverCrash) {
    const std::string_view strings[] = {
        "",
        "BM",
        "BM12",
        "BM12,",
        "BM,5",
        "TA",
        "T",
        "TAx",
        "R-",
        "C",
        "NNNB",
        "B",
        "C=",
        "TA=",
        "R=7",
        ";;",
        "r5 u5 l5 d5",
        "R99999999999999999999999",
        "TA99999999999R5",
        "BM-99999999999,99999999999R1",
        "\x80\xff\x01R1",
    };
    for (auto str : strings) {
        Turtle t;
        t.Run(str);
        EXPECT_LE(std::llabs(t.cx), 1000000000) << str;
        EXPECT_LE(std::llabs(t.cy), 1000000000) << str;
    }
    Turtle t;
    t.Run("R=7");  // a variable formatted as digits
    EXPECT_EQ(t.cx, 327);
    t.Run("r3 u2");  // lower case and blanks
    EXPECT_EQ(t.cx, 330);
    EXPECT_EQ(t.cy, 238);
    t.Run("TA=-90R4");
    EXPECT_EQ(t.cy, 242);
    for (int i = 0; i < 4; ++i) t.Run("R999999999");  // the cursor stops at its bound
    EXPECT_EQ(t.cy, 1000000000);
}

}  // namespace
}  // namespace ok
