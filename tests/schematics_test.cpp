/*
 * Checks the circuit drawings pixel by pixel and text by text against a hand-written table,
 * without running any locus screen. One table gives, for each circuit, the drawing function, an
 * origin and the expected pixels and labels as offsets from that origin. The first test compares a
 * drawing with its table entry; the second draws the same circuit at two origins and compares the
 * two pictures with each other, so it needs no expected pixels. The last test draws a coil through
 * DrawFigure directly. Each drawing starts on a cleared screen in a rig of its own.
 */
#include "locus/schematics.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/figure.h"
#include "screen_rig.h"

namespace ok {
namespace {

using Role = int ColorScheme::*;

// One pixel to probe. A null colour means the pixel must still be 0, which catches a shape that is
// filled or drawn too wide: in the RC parallel entry (42, 50) lies between the frame pixels at x
// 37 and 47.
struct Spot {
    int dx, dy;  // from the SchematicOrigin
    Role colour;
};

// One text expected exactly at this offset, in this font and colour. Unlike in a Spot the colour
// must not be null, since the label check dereferences it without testing.
struct Label {
    int dx, dy;
    const char* text;
    int font;
    Role colour;
};

struct Schematic {
    const char* name;
    // Takes no position: the function draws at p.schematicOrigin, which has to be set before the
    // call.
    void (*draw)(Program&);
    Point origin;  // where its circuit sequence draws it
    std::vector<Spot> spots;
    std::vector<Label> labels;
};

// Pointers to members rather than colour numbers, so the expected value is read from the scheme of
// the very Program that drew.
constexpr Role F = &ColorScheme::frameColor;
constexpr Role B = nullptr;  // left untouched (the cleared screen's 0)
constexpr Role T = &ColorScheme::titleColor;
constexpr Role I = &ColorScheme::currentColor;

// Built on the first call and then shared, read-only, by the tests that loop over it.
const std::vector<Schematic>& Schematics() {
    static const std::vector<Schematic> all = {
        {"RC parallel",
         DrawRcParallelSchematic,
         {50, 210},
         {{0, 2, F},
          {0, 98, F},
          {-28, 40, F},
          {-12, 56, F},
          {37, 40, F},
          {47, 60, F},
          {42, 50, B},
          {59, 49, F},
          {75, 54, F},
          {67, 51, B},
          {67, 90, F},
          {43, 97, F},
          {43, 1, F},
          {0, 50, T},
          {36, 20, I},
          {61, 20, I},
          {20, -4, I}},
         {{28, 40, "R", 35, F},
          {78, 39, "C", 35, F},
          {-22, 43, "≈", 32, F},
          {4, 39, "U", 32, T},
          {48, 19, "Ic", 32, I},
          {7, -13, "Iges", 32, I}}},
        {"RL parallel",
         DrawRlParallelSchematic,
         {50, 210},
         {{-28, 40, F},
          {37, 40, F},
          {72, 40, F},
          {72, 60, F},
          {62, 40, B},
          {67, 80, F},
          {43, 97, F},
          {0, 50, T},
          {36, 25, I},
          {61, 25, I},
          {20, -5, I}},
         {{28, 45, "R", 35, F},
          {78, 45, "L", 35, F},
          {4, 45, "U", 32, T},
          {48, 25, "IL", 32, I},
          {7, -14, "Iges", 32, I}}},
        {"RC series",
         DrawRcSeriesSchematic,
         {50, 210},
         {{0, 2, F},
          {-38, 40, F},
          {-22, 56, F},
          {52, 20, F},
          {62, 40, F},
          {49, 69, F},
          {65, 74, F},
          {57, 71, B},
          {57, 85, F},
          {30, 96, F},
          {0, 98, F},
          {0, 50, T},
          {43, 20, T},
          {43, 70, T},
          {20, -5, I}},
         {{69, 20, "R", 35, F},
          {69, 63, "C", 35, F},
          {-32, 46, "≈", 32, F},
          {4, 45, "Uges", 32, T},
          {28, 66, "Uc", 32, T},
          {22, -14, "I", 32, I}}},
        {"RL series",
         DrawRlSeriesSchematic,
         {50, 210},
         {{-38, 40, F},
          {52, 17, F},
          {62, 37, F},
          {62, 58, F},
          {62, 78, F},
          {52, 58, B},
          {57, 90, F},
          {30, 96, F},
          {43, 20, T},
          {43, 70, T},
          {20, -5, I}},
         {{68, 17, "R", 35, F},
          {68, 58, "L", 35, F},
          {28, 66, "UL", 32, T},
          {22, -14, "I", 32, I}}},
        {"RLC parallel",
         DrawRlcParallelSchematic,
         {50, 205},
         {{-28, 40, F},
          {37, 40, F},
          {72, 40, F},
          {62, 40, B},
          {84, 52, F},
          {100, 47, F},
          {92, 50, B},
          {92, 20, F},
          {92, 80, F},
          {80, 0, F},
          {80, 96, F},
          {66, -1, F},
          {68, 97, F},
          {43, 97, F},
          {0, 50, T},
          {36, 25, I},
          {61, 25, I},
          {86, 25, I},
          {20, -5, I}},
         {{28, 45, "R", 35, F},
          {58, 45, "L", 35, F},
          {104, 45, "C", 35, F},
          {73, 25, "Ic", 32, I},
          {7, -14, "Iges", 32, I}}},
        {"RLC series",
         DrawRlcSeriesSchematic,
         {50, 200},
         {{0, 2, F},
          {-38, 55, F},
          {-22, 71, F},
          {-30, 100, F},
          {52, 17, F},
          {62, 58, F},
          {49, 103, F},
          {65, 108, F},
          {57, 105, B},
          {57, 120, F},
          {0, 128, F},
          {30, 126, F},
          {0, 60, T},
          {43, 20, T},
          {43, 60, T},
          {43, 100, T},
          {20, 4, I}},
         {{69, 18, "R", 35, F},
          {69, 59, "L", 35, F},
          {69, 96, "C", 35, F},
          {-32, 61, "≈", 32, F},
          {4, 50, "Uges", 32, T},
          {28, 103, "Uc", 32, T},
          {22, 7, "I", 32, I}}},
    };
    return all;
}

TEST(Schematics, DrawnAtTheSchematicOrigin) {
    for (const Schematic& s : Schematics()) {
        // A new rig for each circuit keeps the trace to its own texts. Several circuits share the
        // origin (50, 210) and even label offsets, so a label left from an earlier one could
        // otherwise pass for the one expected.
        test::ScreenRig run("");
        run.p.m.ClearScreen();
        run.p.schematicOrigin = s.origin;
        s.draw(run.p);
        const int bx = static_cast<int>(s.origin.x), by = static_cast<int>(s.origin.y);
        // With the origin (50, 210) the spot (43, 1) is read at pixel (93, 211). The mask with 15
        // reduces the scheme's colour to the four bits compared with the surface.
        for (const Spot& spot : s.spots)
            EXPECT_EQ(run.Pixel(bx + spot.dx, by + spot.dy),
                      spot.colour ? (run.p.colours.*spot.colour) & 15 : 0)
                << s.name << " at +" << spot.dx << ",+" << spot.dy;
        const test::Run r = run.AsRun();
        for (const Label& l : s.labels) {
            auto t = r.TextAt(bx + l.dx, by + l.dy);
            // Must be an ASSERT, because the lines below dereference t. A missing label therefore
            // ends the whole test, the remaining circuits included.
            ASSERT_TRUE(t) << s.name << " " << l.text;
            EXPECT_EQ(t->text, l.text) << s.name;
            EXPECT_EQ(t->font, l.font) << s.name << " " << l.text;
            EXPECT_EQ(t->color, (run.p.colours.*l.colour) & 15) << s.name << " " << l.text;
        }
    }
}

// The locus screens and the overview draw the same schematic elsewhere, after other turtle
// drawings: the picture only moves with the origin, whatever turn angle was left behind.
TEST(Schematics, SamePictureAtAnyOriginAndLeftoverAngle) {
    for (const Schematic& s : Schematics()) {
        test::ScreenRig a(""), b("");
        a.p.m.ClearScreen();
        b.p.m.ClearScreen();
        a.p.schematicOrigin = s.origin;
        s.draw(a.p);
        // Leaves a turn angle of 137 degrees behind in b only. The pictures can agree only if the
        // drawing does not depend on the angle it finds.
        b.p.m.TurtleDraw("TA137");
        b.p.schematicOrigin = {485, 40};
        s.draw(b.p);
        // The shift from a pixel in a to its counterpart in b: for the origin (50, 210) it is
        // (435, -170), so a's pixel (93, 211) is compared with b's (528, 41).
        const int dx = 485 - static_cast<int>(s.origin.x);
        const int dy = 40 - static_cast<int>(s.origin.y);
        int differing = 0, drawn = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x + dx < 640 && x < 640; ++x) {
                // Only pixels whose counterpart is on the screen are compared and counted. With
                // the shift (435, -170) these are x 0 to 204 and y 170 to 479 of a.
                if (x + dx < 0 || y + dy < 0 || y + dy >= 480) continue;
                const int pa = a.Pixel(x, y);
                if (pa != 0) ++drawn;
                if (pa != b.Pixel(x + dx, y + dy)) ++differing;
            }
        // Without this, two empty pictures would count as equal.
        EXPECT_GT(drawn, 300) << s.name;
        EXPECT_EQ(differing, 0) << s.name;
    }
}

TEST(Schematics, CoilTurnsAloneAtTheOrigin) {
    test::ScreenRig run("");
    run.p.m.ClearScreen();
    // The coil of the parallel schematics.
    constexpr FigureStep kCoilTurns[] = {VerticalCoil(67, 40), Turtle("BD5D31")};
    // The origin is added to the coil's (67, 40), which puts its axis at x 117 and its first turn
    // at y 250. The turns follow 10 pixels apart, at y 250, 260 and 270.
    DrawFigure(run.p, kCoilTurns, {50, 210});
    const int frame = run.p.colours.frameColor & 15;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run.Pixel(122, 250 + 10 * i), frame) << i;  // right half of each turn
        EXPECT_EQ(run.Pixel(112, 250 + 10 * i), 0) << i;      // never the left half
    }
    for (int y = 276; y <= 306; ++y) EXPECT_EQ(run.Pixel(117, y), frame) << y;  // the lead
    EXPECT_EQ(run.Pixel(117, 307), 0);
    // The turtle has to stop at the lead's last pixel, so that a following step can join on there:
    // 270 for the last turn, 5 down without drawing, then 31 drawn, gives 306.
    EXPECT_EQ(run.p.m.CursorX(), 117);
    EXPECT_EQ(run.p.m.CursorY(), 306);
}

}  // namespace
}  // namespace ok
