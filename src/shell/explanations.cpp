/*
 * Draws the page on locus curves from constant tables: introduction lines, a grid of six cells,
 * and in each cell a caption, a small schematic and a sketch of the impedance plane. kPanels ties
 * together the tables of one cell; ShowExplanations walks through it, drawing each panel and then
 * grouping its texts for a reader, before it waits in CloseSequence. DrawLocusShapeSketches walks
 * the same table but draws just the axes and curves. LocusShapes hands out the shape and rectangle
 * of each sketch in the same order, so a change of layout has to be made in kPanels, kShapes and
 * the grid alike.
 */
#include "shell/explanations.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "program/figure.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

constexpr uint16_t kDotted = 0xAAAA;  // every other pixel
constexpr uint16_t kDashed = 0xEEEE;  // three drawn, one left out

// ---------------------------------------------------------------------------------------------
// Texts of the page

constexpr TextLine kIntroduction[] = {
    {3, 20, "'Was sind' Ortskurven ?"},
    {4, 30,
     "Ortskurven sind die frequenzabhängige Darstellung z. B. des Scheinwiderstandes Z einer "
     "komplexen Schaltung aus R - L - C ."},
    {4, 40,
     "Dabei ist der Scheinwiderstand Z aufgeteilt in Realteil = Wirkwiderstand R und dem "
     "Imaginärteil = Blinwiderstand ±jX ."},
    {4, 50,
     "Der Realteil R wird auf der X-Achse aufgetragen, der Imaginärteil ±jX auf der Y-Achse. Der "
     "bei der jeweiligen Frequenz"},
    {4, 60,
     "vorhandene Scheinwiderstand Z ist dann die Verbindungslinie eines Punktes auf der "
     "Ortskurve mit dem Ursprung."},
    {4, 70,
     "Der Phasenwinkel phi ist der Winkel des Z-Zeigers bezogen auf die X-Achse.    Es gibt auch "
     "Ortskurven für Leitwerte Y."},
};

// The cells in kPanels and kShapes stop one pixel short of these lines: 209 and 211 around y =
// 210, 334 and 336 around y = 335, 319 and 321 around x = 320. Moving a line means moving those
// edges too.
constexpr FigureStep kPanelGrid[] = {
    Line(1, 210, 638, 210, role::kFrame),
    Line(1, 335, 638, 335, role::kFrame),
    Line(320, 90, 320, 462, role::kFrame),
};

// Axis labels of every sketch, relative to its top-left corner.
constexpr TextLine kAxisLabels[] = {
    {-8, 47, "0"},     {-17, -3, "+5k"}, {-17, 7, "+jX"},
    {-17, 86, "-jX"},  {-17, 97, "-5k"}, {-22, 22, "Imag."},
    {-18, 31, "teil"}, {97, 42, "10kΩ"}, {88, 52, "Realteil R"},
};

// The captions, one line every 10 pixels, in the order of the panels.
constexpr std::string_view kCaption1[] = {
    "Die Ortskurve ist eine Senk-", "rechte im Abstand von R vom",
    "Ursprung. Die Frequenz 0",     "liegt auf der X-Achse, nach",
    "oben nimmt die Frequenz zu.",  "Beim Winkel +45° für Z liegt",
    "die Grenzfrequenz fg, bei",    "der XL = R ist.",
};
constexpr std::string_view kCaption2[] = {
    "Die Ortskurve ist eine Senk-", "rechte im Abstand von R vom",  "Ursprung. Die Frequenz 0",
    "liegt im Minus-Unendlichen.",  "Die X-Achse wird erreicht ",   "bei f gleich unendlich. Beim",
    "Winkel -45° für Z liegt die",  "Grenzfrequenz fg für Xc = R.",
};
// Nine lines are all this panel can hold: the first stands at 358 + 15 = 373 and the last at 453,
// while the cell ends at 462. A tenth would start at 463, outside it.
constexpr std::string_view kCaption3[] = {
    "Die Ortskurve ist eine Para-",      "llele im Abstand von R zur",
    "Y-Achse. Die Frequenz Null",        "liegt im Minus-Unendlichen. Die",
    "Frequenz Unendlich wird er- ",      "reicht bei Plus-Unendlich. Auf",
    "der X-Achse liegt fres, weil dort", "XL=Xc. Bei ±45° für Z liegen",
    "die beiden Grenzfrequenzen.",
};
constexpr std::string_view kCaption4[] = {
    "Die Ortskurve ist ein Halb-",      "kreis mit dem Durchmesser R.",
    "Die Frequenz 0 liegt im Ur-",      "sprung => Z = 0, weil XL = 0.",
    "Die Frequenz Unendlich liegt",     "bei R auf der X-Achse, weil",
    "XL = oo. Grenzfrequ.fg bei +45°.",
};
// "oo" is written for infinity: at f = 0 the capacitor's reactance is infinite, so R alone remains
// and the curve starts on the real axis. At infinite frequency the capacitor shorts R and Z is 0.
constexpr std::string_view kCaption5[] = {
    "Die Ortskurve ist ein Halb-",  "kreis mit dem Durchmesser R.",
    "Die Frequenz 0 liegt auf der", "X-Achse, weil Xc = oo. Die",
    "Frequenz Unendlich liegt im",  "Ursprung => Z = 0, weil Xc = 0.",
    "Die Grenzfrequ. fg bei -45°.",
};
constexpr std::string_view kCaption6[] = {
    "Die Ortskurve ist ein Kreis mit dem", "Durchmesser R. Für f=0 und f=oo",
    "ist jeweils Z=0 (Ursrung), weil bei", "f=0 => XL=0 u. bei f=oo => Xc=0.",
    "Bei fres ist XL=Xc. R bleibt übrig.", "Die beiden Grenzfrequ. bei ±45° .",
};

// ---------------------------------------------------------------------------------------------
// Mini schematics

// In the turtle strings "U5R20D10L20U5" is the resistor box, "U8R1D16R1NU16L2U8" one capacitor
// plate and "R1U1L2D2R2U1" a junction dot. The first schematic of the page turns the turtle to
// 0 degrees: a locus screen may have left an arrow's angle behind.
constexpr FigureStep kMiniRLSeries[] = {
    Label(12, -14, "R 6,8kΩ"),
    Label(54, -14, "L 75mH"),
    Terminal(0, 0),
    Turtle("TA0BR2R15U5R20D10L20U5BR20R15"),
    UpperCoil(57, 0),
    Turtle("BR5R13"),
    Terminal(97, 0),
};

// The second string goes on where the first left the pen, so the two must stay in this order. The
// first ends at x = 2 + 15 + 20 + 29 = 66, the plates stand at 66 and 71, and R23 reaches 94, two
// pixels before the terminal at 96. There is no TA0 here, so the angle set by an earlier schematic
// has to be still in force.
constexpr FigureStep kMiniRCSeries[] = {
    Terminal(0, 0),
    Turtle("BR2R15U5R20D10L20U5BR20R29"),
    Turtle("U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R23"),
    Terminal(96, 0),
    Label(14, -14, "R 6,8kΩ"),
    Label(58, -14, "C   4,7nF"),
};

// The wire from the resistor ends at x = 52, where the coil begins. The strings after it count on
// the coil leaving the pen at 77: BR5R13 leads to 95, R5 to the first plate at 100, the second
// plate stands at 105, and R20 ends at 125, just before the terminal at 127.
constexpr FigureStep kMiniRLCSeries[] = {
    Label(12, -14, "R 6,8kΩ"),
    Label(54, -14, "L 75mH"),
    Label(94, -14, "C  4,7nF"),
    Terminal(0, 0),
    Turtle("TA0BR2R15U5R20D10L20U5BR20R15"),
    UpperCoil(57, 0),
    Turtle("BR5R13"),
    Turtle("R5U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R20"),
    Terminal(127, 0),
};

// The resistor branch is drawn first and runs on to x = 72. BL60 then takes the pen back to the
// left junction at x = 12 without drawing, and the coil branch follows 12 pixels lower until U12
// closes the loop at x = 62. A junction dot leaves the pen one pixel to the right of its centre,
// so BL51 rather than BL50 leads from the right dot to the left one.
constexpr FigureStep kMiniRLParallel[] = {
    Label(22, -26, "R 8,2kΩ"),
    Label(22, 20, "L 75mH"),
    Terminal(0, 0),
    Turtle("TA0BR2R10U12R15U5R20D10L20U5BR20R15D12R10"),
    Turtle("BL60D12R10"),
    LowerCoil(27, 12),
    Turtle("BR5R10"),
    Turtle("U12"),
    Turtle("R1U1L2D2R2U1"),
    Turtle("BL51R1U1L2D2R2U1"),
    Terminal(75, 0),
};

// The lower branch starts at x = 12: R21 leads to the first plate at 33, the second stands at 38,
// and R24 ends at 62, below the right junction. When one of these lengths changes, another has to
// make up for it, or U12 no longer meets the resistor branch.
constexpr FigureStep kMiniRCParallel[] = {
    Label(22, -26, "R 8,2kΩ"),
    Label(25, 15, "C   4,7nF"),
    Terminal(0, 0),
    Turtle("TA0BR2R10U12R15U5R20D10L20U5BR20R15D12R10"),
    Turtle("BL60D12R21U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R24"),
    Turtle("U12"),
    Turtle("R1U1L2D2R2U1"),
    Turtle("BL51R1U1L2D2R2U1"),
    Terminal(74, 0),
};

// Three branches at y = -20, 0 and 20. The capacitor branch comes last and starts from the left
// dot: L1 undoes the pixel the dot leaves the pen to the right, D20 goes down to the branch, and
// the final U20 climbs back to the right junction at x = 62.
constexpr FigureStep kMiniRLCParallel[] = {
    Label(22, -34, "R 8,2kΩ"),
    Label(22, -9, "L 75mH"),
    Label(25, 23, "C   4,7nF"),
    Terminal(0, 0),
    Turtle("TA0BR2R10U20R15U5R20D10L20U5BR20R15D20R10"),
    Turtle("BL60R10"),
    LowerCoil(27, 0),
    Turtle("BR5R10"),
    Turtle("R1U1L2D2R2U1"),
    Turtle("BL51R1U1L2D2R2U1"),
    Turtle("L1D20R21U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R24U20"),
    Terminal(75, 0),
};

// ---------------------------------------------------------------------------------------------
// Sketch elements

// R/L in series: the vertical line above the axis, rising with the frequency.
constexpr FigureStep kSketchRLSeries[] = {
    Line(68, 50, 68, -7, role::kCurve),
    Arc(0, 50, 25, 0, kPi / 6, role::kPrompt),
    Line(0, 50, 67, 50, role::kResistance),
    Line(0, 50, 68, 10, role::kTriangle),
    Label(43, 12, "Z", role::kTriangle),
    Dot(68, 10, role::kMarker),
    Label(33, 42, "6.8k", role::kResistance),
    Label(73, 2, "↑"),
    Label(74, -9, "f → o"),
    Label(97, -9, "o"),
    Label(73, 42, "↓"),
    Label(74, 32, "f → 0"),
    Label(4, 52, "+phi", role::kPrompt),
};

// R/C in series: the same line below the axis, coming up from minus infinity.
constexpr FigureStep kSketchRCSeries[] = {
    Line(68, 50, 68, 107, role::kCurve),
    Arc(0, 50, 25, 11 * kPi / 6, 0, role::kPrompt),
    Line(0, 50, 67, 50, role::kResistance),
    Line(0, 50, 68, 90, role::kTriangle),
    Label(43, 82, "Z", role::kTriangle),
    Dot(68, 90, role::kMarker),
    Label(33, 42, "6.8k", role::kResistance),
    Label(73, 52, "↑"),
    Label(74, 62, "f → o"),
    Label(97, 62, "o"),
    Label(73, 92, "↓"),
    Label(74, 102, "f → 0"),
    Label(4, 42, "-phi", role::kPrompt),
};

// R/L/C in series: the whole vertical line, crossing the axis at fres.
constexpr FigureStep kSketchRLCSeries[] = {
    Line(68, -7, 68, 107, role::kCurve),
    Line(0, 50, 67, 50, role::kResistance),
    Line(0, 50, 68, 10, role::kTriangle, kDashed),
    Label(43, 12, "Z2", role::kTriangle),
    Dot(68, 10, role::kMarker),
    Line(0, 50, 68, 90, role::kTriangle),
    Label(43, 82, "Z1", role::kTriangle),
    Dot(68, 90, role::kMarker),
    Dot(68, 50, role::kPrompt),
    Label(72, 42, "fres", role::kPrompt),
    Label(33, 42, "6.8k", role::kResistance),
    Label(73, 2, "↑"),
    Label(73, -9, "f → o"),
    Label(96, -9, "o"),
    Label(73, 92, "↓"),
    Label(74, 102, "f → 0"),
};

// R/L parallel: the inductive half circle above the axis.
constexpr FigureStep kSketchRLParallel[] = {
    Arc(41, 50, 41, 0, kPi, role::kCurve),
    Arc(0, 50, 30, 0, kPi / 4.5f, role::kPrompt),
    Line(0, 50, 81, 50, role::kResistance),
    Label(43, 42, "8.2k", role::kResistance),
    Line(0, 50, 41, 9, role::kTriangle),
    Label(33, 22, "Z", role::kTriangle),
    Dot(41, 9, role::kMarker),
    Label(30, 1, "fg", role::kMarker),
    Label(83, 32, "f → o"),
    Label(106, 32, "o"),
    Line(83, 48, 93, 39, role::kMarker),
    Label(3, 62, "f → 0"),
    Line(1, 49, 12, 61, role::kMarker),
    Label(8, 41, "+phi", role::kPrompt),
};

// R/C parallel: the capacitive half circle below the axis (from pi through 3 pi/2 to 2 pi).
constexpr FigureStep kSketchRCParallel[] = {
    Arc(41, 50, 41, kPi, 0, role::kCurve),
    Arc(0, 50, 30, 8 * kPi / 4.5f, 0, role::kPrompt),
    Line(0, 50, 81, 50, role::kResistance),
    Label(43, 42, "8.2k", role::kResistance),
    Line(0, 50, 41, 91, role::kTriangle),
    Label(33, 72, "Z", role::kTriangle),
    Dot(41, 91, role::kMarker),
    Label(30, 92, "fg", role::kMarker),
    Label(3, 32, "f → o"),
    Label(26, 32, "o"),
    Line(1, 51, 12, 39, role::kMarker),
    Label(44, 52, "f → 0"),
    Line(68, 55, 81, 52, role::kMarker),
    Label(8, 52, "-phi", role::kPrompt),
};

// R/L/C parallel: the full circle, inductive below fres and capacitive above it.
constexpr FigureStep kSketchRLCParallel[] = {
    Circle(41, 50, 41, role::kCurve),
    Line(0, 50, 81, 50, role::kResistance),
    Label(43, 42, "8.2k", role::kResistance),
    Line(0, 50, 41, 9, role::kTriangle),
    Label(33, 22, "Z1", role::kTriangle),
    Line(0, 50, 41, 91, role::kTriangle),
    Label(33, 72, "Z2", role::kTriangle),
    Dot(82, 50, role::kPrompt),
    Label(85, 32, "fres", role::kPrompt),
    Line(83, 48, 93, 39, role::kPrompt),
    Dot(41, 9, role::kTitle),
    Label(30, 1, "fgu", role::kTitle),
    Dot(41, 91, role::kCurrent),
    Label(30, 92, "fgo", role::kCurrent),
    Label(10, 42, "f → 0"),
    Line(1, 48, 9, 45, role::kMarker),
    Label(10, 52, "f → o"),
    Label(33, 52, "o"),
    Line(1, 52, 9, 55, role::kMarker),
};

// ---------------------------------------------------------------------------------------------
// The six panels

struct Panel {
    // The schematic's origin, which is the centre of its left terminal; the caption takes its left
    // edge from x0 as well, six pixels further left.
    float x0, y0;  // caption and schematic
    // Distance from y0 down to the first caption line. It is larger for the parallel circuits
    // because their schematics reach further down: the capacitor's label in kMiniRLCParallel
    // stands at 23, so that caption starts at 32.
    float firstCaptionDy;
    std::span<const std::string_view> caption;
    std::span<const FigureStep> schematic;
    // The top-left corner of the 100 x 100 plane, not of everything drawn: axis labels start up to
    // 22 pixels to its left, and some curves and labels begin above it.
    float ox, oy;  // sketch
    // Drawn to the scale of the axis labels, 100 pixels for 10 kΩ. So 6.8 kΩ puts the vertical
    // line at x = 68, and 8.2 kΩ gives a circle of diameter 82, with centre and radius both 41.
    // The real axis is at y = 50.
    std::span<const FigureStep> sketch;
    Box cell;  // the panel's part of the page, between the grid's lines
};

// The upper cells begin at y = 80, ten pixels higher than the rectangles in kShapes, so that they
// take in the label of R in kMiniRLParallel, which stands at 111 - 26 = 85.
const Panel kPanels[] = {
    {10, 105, 15, kCaption1, kMiniRLSeries, 180, 100, kSketchRLSeries, {1, 80, 319, 209}},
    {10, 235, 15, kCaption2, kMiniRCSeries, 180, 225, kSketchRCSeries, {1, 211, 319, 334}},
    {10, 358, 15, kCaption3, kMiniRLCSeries, 180, 353, kSketchRLCSeries, {1, 336, 319, 462}},
    {330, 111, 29, kCaption4, kMiniRLParallel, 500, 100, kSketchRLParallel, {321, 80, 638, 209}},
    {330, 240, 25, kCaption5, kMiniRCParallel, 500, 225, kSketchRCParallel, {321, 211, 638, 334}},
    {330, 372, 32, kCaption6, kMiniRLCParallel, 500, 353, kSketchRLCParallel, {321, 336, 638, 462}},
};

// How a reader takes a panel, relative to its sketch's top-left corner: the panel's text with
// its schematic's labels first, then the axis labels (left of the sketch, and under its right
// end), then the sketch's own labels.
struct ReadingPart {
    Box box;
    std::string_view caption;
};
// The axis labels lie in two separate places, hence two entries with the same caption. The second
// box overlaps the sketch's box: "10kΩ" at (97, 42) and "Realteil R" at (88, 52) fall into both,
// so the axis entries have to stay ahead of the sketch's.
constexpr ReadingPart kSketchReading[] = {
    {{-22, -3, -1, 100}, "Achsen:"},
    {{85, 40, 140, 60}, "Achsen:"},
    {{0, -12, 130, 110}, "Skizze:"},
};

void ReadPanelTogether(Program& p, const Panel& panel) {
    auto read = [&p](const Box& b, std::string_view caption) {
        // The tables hold whole pixels, so the casts lose nothing; a fractional coordinate would
        // be cut off here.
        p.m.ReadTogether(static_cast<int>(b.x1), static_cast<int>(b.y1), static_cast<int>(b.x2),
                         static_cast<int>(b.y2), InLanguage(p, caption));
    };
    // The cell covers the whole panel, the sketch included, and is passed before the smaller boxes
    // within it.
    read(panel.cell, "Schaltbild:");
    for (const ReadingPart& part : kSketchReading)
        read({panel.ox + part.box.x1, panel.oy + part.box.y1, panel.ox + part.box.x2,
              panel.oy + part.box.y2},
             part.caption);
}

// A 100 x 100 sketch of the impedance plane with its top-left corner at (ox, oy): frame, real
// axis, dotted grid and axis labels.
void DrawSketchAxes(Program& p, float ox, float oy) {
    Machine& m = p.m;
    const int colour = p.colours.frameColor;
    m.DrawBox(ox, oy, ox + 100, oy + 100, colour);
    m.DrawLine(ox, oy + 50, ox + 100, oy + 50, colour);
    // The edges at 0 and 100 are left to the box. The fifth line falls on the real axis, which
    // stays solid because the dots have the same colour.
    for (int i = 1; i <= 9; ++i)
        m.DrawLine(ox, oy + static_cast<float>(10 * i), ox + 100, oy + static_cast<float>(10 * i),
                   colour, kDotted);
    for (int i = 1; i <= 9; ++i)
        m.DrawLine(ox + static_cast<float>(10 * i), oy, ox + static_cast<float>(10 * i), oy + 100,
                   colour, kDotted);
    DrawTextLines(p, kAxisLabels, {32, 0, role::kFrame}, Point{ox, oy});
}

// Places the panel's three parts from its two origins: caption and schematic from (x0, y0), axes
// and sketch from (ox, oy). Nothing is clipped to the cell, so the tables themselves must keep
// within it.
void DrawPanel(Program& p, const Panel& panel) {
    float y = panel.y0 + panel.firstCaptionDy;
    for (std::string_view line : panel.caption) {
        Text(p, panel.x0 - 6, y, p.colours.markerColor, font::kSmall, 0, line);
        y += 10;
    }
    DrawFigure(p, panel.schematic, {panel.x0, panel.y0});
    // The axes come before the sketch because the coloured line for R lies exactly on the real
    // axis, at oy + 50; in the other order the frame colour would cover it.
    DrawSketchAxes(p, panel.ox, panel.oy);
    DrawFigure(p, panel.sketch, {panel.ox, panel.oy});
}

// Each shape must match the sketch at the same index of kPanels: LineAbove belongs to
// kSketchRLSeries, CircleDownwards to kSketchRLCParallel.
constexpr ShapeSketch kShapes[] = {
    {CurveShape::LineAbove, 1, 90, 319, 209},
    {CurveShape::LineBelow, 1, 211, 319, 334},
    {CurveShape::LineUpwards, 1, 336, 319, 462},
    {CurveShape::HalfCircleAbove, 321, 90, 638, 209},
    {CurveShape::HalfCircleBelow, 321, 211, 638, 334},
    {CurveShape::CircleDownwards, 321, 336, 638, 462},
};
// This catches a missing or extra entry, but not two entries in a different order; that has to be
// checked by hand.
static_assert(std::size(kShapes) == std::size(kPanels));

}  // namespace

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const ShapeSketch> LocusShapes() {
    return kShapes;
}

// Draws and returns without waiting for a key, leaving prompts and waits to the caller. The values
// and marks within the sketches, such as "6.8k" and "fres", are still drawn, as they belong to the
// sketch tables.
void DrawLocusShapeSketches(Program& p) {
    DrawScreenFrame(p);
    DrawFigure(p, kPanelGrid);
    for (const Panel& panel : kPanels) {
        DrawSketchAxes(p, panel.ox, panel.oy);
        DrawFigure(p, panel.sketch, {panel.ox, panel.oy});
    }
}

void ShowExplanations(Program& p) {
    const ColorScheme& c = p.colours;
    DrawScreenFrame(p);
    Text(p, 70, 2, c.titleColor, font::kScreen, 1,
         " >>>>>                  Allgemeine Erklärungen zu Ortskurven               <<<<< ");
    DrawTextLines(p, kIntroduction, {32, 0, role::kFrame});
    DrawFigure(p, kPanelGrid);
    // The table's order matters for drawing too: the first schematic sets the turtle's angle,
    // which the second one relies on.
    for (const Panel& panel : kPanels) {
        DrawPanel(p, panel);
        ReadPanelTogether(p, panel);
    }
    MenuKeyTextLegend(p);
    Summarize(p,
              "Allgemeine Erklärungen zu Ortskurven: eine Einleitung, dann sechs Tafeln, jede mit "
              "ihrem Text und den Achsen ihrer Skizze. Zweimal eine beliebige Taste: zurück zum "
              "Hauptmenü.");
    // Keys pressed while the page was drawn end the first wait and are discarded there.
    CloseSequence(p);
}

}  // namespace ok
