#include "shell/explanations.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

using Role = int ColorScheme::*;
constexpr Role kFrame = &ColorScheme::frameColor;
constexpr Role kPrompt = &ColorScheme::promptColor;
constexpr Role kTitle = &ColorScheme::titleColor;
constexpr Role kCurrent = &ColorScheme::currentColor;
constexpr Role kMarker = &ColorScheme::markerColor;
constexpr Role kCurve = &ColorScheme::curveColor;
constexpr Role kResistance = &ColorScheme::resistanceColor;
constexpr Role kTriangle = &ColorScheme::triangleColor;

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

struct GridLine {
    float x1, y1, x2, y2;
};

constexpr GridLine kPanelGrid[] = {
    {1, 210, 638, 210},
    {1, 335, 638, 335},
    {320, 90, 320, 462},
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

enum class MiniOp {
    Label,      // "text" at (dx, dy), font 32
    Terminal,   // circle of radius 2; leaves the pen at its centre
    Turtle,     // turtle string from the pen
    UpperCoil,  // three half turns bulging upwards, centred at (dx, dy), +10, +20
    LowerCoil,  // the same bulging downwards
};

// One step of a mini schematic; (dx, dy) are offsets from its left terminal.
struct MiniStep {
    MiniOp op;
    float dx = 0, dy = 0;
    std::string_view text = {};
};

constexpr MiniStep Label(float dx, float dy, std::string_view text) {
    return {MiniOp::Label, dx, dy, text};
}
constexpr MiniStep Terminal(float dx, float dy) {
    return {MiniOp::Terminal, dx, dy};
}
constexpr MiniStep Turtle(std::string_view commands) {
    return {MiniOp::Turtle, 0, 0, commands};
}
constexpr MiniStep UpperCoil(float dx, float dy) {
    return {MiniOp::UpperCoil, dx, dy};
}
constexpr MiniStep LowerCoil(float dx, float dy) {
    return {MiniOp::LowerCoil, dx, dy};
}

// In the turtle strings "U5R20D10L20U5" is the resistor box, "U8R1D16R1NU16L2U8" one capacitor
// plate and "R1U1L2D2R2U1" a junction dot. The first schematic of the page turns the turtle to
// 0 degrees: a locus screen may have left an arrow's angle behind.
constexpr MiniStep kMiniRLSeries[] = {
    Label(12, -14, "R 6,8kΩ"),
    Label(54, -14, "L 75mH"),
    Terminal(0, 0),
    Turtle("TA0BR2R15U5R20D10L20U5BR20R15"),
    UpperCoil(57, 0),
    Turtle("BR5R13"),
    Terminal(97, 0),
};

constexpr MiniStep kMiniRCSeries[] = {
    Terminal(0, 0),
    Turtle("BR2R15U5R20D10L20U5BR20R29"),
    Turtle("U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R23"),
    Terminal(96, 0),
    Label(14, -14, "R 6,8kΩ"),
    Label(58, -14, "C   4,7nF"),
};

constexpr MiniStep kMiniRLCSeries[] = {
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

constexpr MiniStep kMiniRLParallel[] = {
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

constexpr MiniStep kMiniRCParallel[] = {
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

constexpr MiniStep kMiniRLCParallel[] = {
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

void DrawMini(Program& p, float x0, float y0, std::span<const MiniStep> steps) {
    Machine& m = p.m;
    const int colour = p.colours.frameColor;
    m.SetTurtleColor(colour);
    for (const MiniStep& s : steps) {
        switch (s.op) {
            case MiniOp::Label:
                Text(p, x0 + s.dx, y0 + s.dy, colour, 32, 0, s.text);
                break;
            case MiniOp::Terminal:
                m.DrawCircle(x0 + s.dx, y0 + s.dy, 2, colour);
                break;
            case MiniOp::Turtle:
                m.TurtleDraw(s.text);
                break;
            case MiniOp::UpperCoil:
            case MiniOp::LowerCoil: {
                // Each arc leaves the pen at its centre, so the lead goes on from the last one.
                const bool upper = s.op == MiniOp::UpperCoil;
                for (int i = 0; i < 3; ++i)
                    m.DrawArc(x0 + s.dx + static_cast<float>(10 * i), y0 + s.dy, 5, colour,
                              upper ? 0 : kPi, upper ? kPi : 0);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sketch elements

enum class ElementOp {
    Line,      // (a, b)-(c, d), with an optional style
    Arc,       // centre (a, b), radius c, from `from` to `to`
    Circle,    // centre (a, b), radius c
    Point,     // a circle of radius 2 at (a, b)
    Text,      // "text" at (a, b)
    Infinity,  // "f → o" at (a, b) and its second "o" at (c, b): f → oo
    Zero,      // "f → 0" at (a, b)
};

// One element of a sketch; coordinates are offsets from the sketch's top-left corner.
struct Element {
    ElementOp op;
    float a = 0, b = 0, c = 0, d = 0;
    Role colour = kFrame;
    std::string_view text = {};
    float from = 0, to = 0;
    uint16_t style = 0;  // 0: a solid line
};

constexpr Element Line(float x1, float y1, float x2, float y2, Role colour, uint16_t style = 0) {
    return {ElementOp::Line, x1, y1, x2, y2, colour, {}, 0, 0, style};
}
constexpr Element Arc(float xc, float yc, float r, float from, float to, Role colour) {
    return {ElementOp::Arc, xc, yc, r, 0, colour, {}, from, to};
}
constexpr Element Circle(float xc, float yc, float r, Role colour) {
    return {ElementOp::Circle, xc, yc, r, 0, colour};
}
constexpr Element Dot(float x, float y, Role colour) {
    return {ElementOp::Point, x, y, 0, 0, colour};
}
constexpr Element Label(float x, float y, Role colour, std::string_view text) {
    return {ElementOp::Text, x, y, 0, 0, colour, text};
}
constexpr Element UpArrow(float x, float y) {
    return Label(x, y, kFrame, "↑");
}
constexpr Element DownArrow(float x, float y) {
    return Label(x, y, kFrame, "↓");
}
constexpr Element InfinityLabel(float x, float y, float secondOx) {
    return {ElementOp::Infinity, x, y, secondOx, 0, kFrame};
}
constexpr Element ZeroLabel(float x, float y) {
    return {ElementOp::Zero, x, y, 0, 0, kFrame};
}

// R/L in series: the vertical line above the axis, rising with the frequency.
constexpr Element kSketchRLSeries[] = {
    Line(68, 50, 68, -7, kCurve),
    Arc(0, 50, 25, 0, kPi / 6, kPrompt),
    Line(0, 50, 67, 50, kResistance),
    Line(0, 50, 68, 10, kTriangle),
    Label(43, 12, kTriangle, "Z"),
    Dot(68, 10, kMarker),
    Label(33, 42, kResistance, "6.8k"),
    UpArrow(73, 2),
    InfinityLabel(74, -9, 97),
    DownArrow(73, 42),
    ZeroLabel(74, 32),
    Label(4, 52, kPrompt, "+phi"),
};

// R/C in series: the same line below the axis, coming up from minus infinity.
constexpr Element kSketchRCSeries[] = {
    Line(68, 50, 68, 107, kCurve),
    Arc(0, 50, 25, 11 * kPi / 6, 0, kPrompt),
    Line(0, 50, 67, 50, kResistance),
    Line(0, 50, 68, 90, kTriangle),
    Label(43, 82, kTriangle, "Z"),
    Dot(68, 90, kMarker),
    Label(33, 42, kResistance, "6.8k"),
    UpArrow(73, 52),
    InfinityLabel(74, 62, 97),
    DownArrow(73, 92),
    ZeroLabel(74, 102),
    Label(4, 42, kPrompt, "-phi"),
};

// R/L/C in series: the whole vertical line, crossing the axis at fres.
constexpr Element kSketchRLCSeries[] = {
    Line(68, -7, 68, 107, kCurve),
    Line(0, 50, 67, 50, kResistance),
    Line(0, 50, 68, 10, kTriangle, kDashed),
    Label(43, 12, kTriangle, "Z2"),
    Dot(68, 10, kMarker),
    Line(0, 50, 68, 90, kTriangle),
    Label(43, 82, kTriangle, "Z1"),
    Dot(68, 90, kMarker),
    Dot(68, 50, kPrompt),
    Label(72, 42, kPrompt, "fres"),
    Label(33, 42, kResistance, "6.8k"),
    UpArrow(73, 2),
    InfinityLabel(73, -9, 96),
    DownArrow(73, 92),
    ZeroLabel(74, 102),
};

// R/L parallel: the inductive half circle above the axis.
constexpr Element kSketchRLParallel[] = {
    Arc(41, 50, 41, 0, kPi, kCurve),
    Arc(0, 50, 30, 0, kPi / 4.5f, kPrompt),
    Line(0, 50, 81, 50, kResistance),
    Label(43, 42, kResistance, "8.2k"),
    Line(0, 50, 41, 9, kTriangle),
    Label(33, 22, kTriangle, "Z"),
    Dot(41, 9, kMarker),
    Label(30, 1, kMarker, "fg"),
    InfinityLabel(83, 32, 106),
    Line(83, 48, 93, 39, kMarker),
    ZeroLabel(3, 62),
    Line(1, 49, 12, 61, kMarker),
    Label(8, 41, kPrompt, "+phi"),
};

// R/C parallel: the capacitive half circle below the axis (from pi through 3 pi/2 to 2 pi).
constexpr Element kSketchRCParallel[] = {
    Arc(41, 50, 41, kPi, 0, kCurve),
    Arc(0, 50, 30, 8 * kPi / 4.5f, 0, kPrompt),
    Line(0, 50, 81, 50, kResistance),
    Label(43, 42, kResistance, "8.2k"),
    Line(0, 50, 41, 91, kTriangle),
    Label(33, 72, kTriangle, "Z"),
    Dot(41, 91, kMarker),
    Label(30, 92, kMarker, "fg"),
    InfinityLabel(3, 32, 26),
    Line(1, 51, 12, 39, kMarker),
    ZeroLabel(44, 52),
    Line(68, 55, 81, 52, kMarker),
    Label(8, 52, kPrompt, "-phi"),
};

// R/L/C parallel: the full circle, inductive below fres and capacitive above it.
constexpr Element kSketchRLCParallel[] = {
    Circle(41, 50, 41, kCurve),
    Line(0, 50, 81, 50, kResistance),
    Label(43, 42, kResistance, "8.2k"),
    Line(0, 50, 41, 9, kTriangle),
    Label(33, 22, kTriangle, "Z1"),
    Line(0, 50, 41, 91, kTriangle),
    Label(33, 72, kTriangle, "Z2"),
    Dot(82, 50, kPrompt),
    Label(85, 32, kPrompt, "fres"),
    Line(83, 48, 93, 39, kPrompt),
    Dot(41, 9, kTitle),
    Label(30, 1, kTitle, "fgu"),
    Dot(41, 91, kCurrent),
    Label(30, 92, kCurrent, "fgo"),
    ZeroLabel(10, 42),
    Line(1, 48, 9, 45, kMarker),
    InfinityLabel(10, 52, 33),
    Line(1, 52, 9, 55, kMarker),
};

void DrawSketchElements(Program& p, float ox, float oy, std::span<const Element> elements) {
    Machine& m = p.m;
    for (const Element& e : elements) {
        const int colour = p.colours.*e.colour;
        switch (e.op) {
            case ElementOp::Line:
                if (e.style)
                    m.DrawLine(ox + e.a, oy + e.b, ox + e.c, oy + e.d, colour, e.style);
                else
                    m.DrawLine(ox + e.a, oy + e.b, ox + e.c, oy + e.d, colour);
                break;
            case ElementOp::Arc:
                m.DrawArc(ox + e.a, oy + e.b, e.c, colour, e.from, e.to);
                break;
            case ElementOp::Circle:
                m.DrawCircle(ox + e.a, oy + e.b, e.c, colour);
                break;
            case ElementOp::Point:
                m.DrawCircle(ox + e.a, oy + e.b, 2, colour);
                break;
            case ElementOp::Text:
                Text(p, ox + e.a, oy + e.b, colour, 32, 0, e.text);
                break;
            case ElementOp::Infinity:
                Text(p, ox + e.a, oy + e.b, colour, 32, 0, "f → o");
                Text(p, ox + e.c, oy + e.b, colour, 32, 0, "o");
                break;
            case ElementOp::Zero:
                Text(p, ox + e.a, oy + e.b, colour, 32, 0, "f → 0");
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The six panels

struct Panel {
    float x0, y0;  // caption and schematic
    float firstCaptionDy;
    std::span<const std::string_view> caption;
    void (*drawSchematic)(Program&, float, float);
    float ox, oy;  // sketch
    std::span<const Element> sketch;
};

const Panel kPanels[] = {
    {10, 105, 15, kCaption1, DrawMiniRLSeries, 180, 100, kSketchRLSeries},
    {10, 235, 15, kCaption2, DrawMiniRCSeries, 180, 225, kSketchRCSeries},
    {10, 358, 15, kCaption3, DrawMiniRLCSeries, 180, 353, kSketchRLCSeries},
    {330, 111, 29, kCaption4, DrawMiniRLParallel, 500, 100, kSketchRLParallel},
    {330, 240, 25, kCaption5, DrawMiniRCParallel, 500, 225, kSketchRCParallel},
    {330, 372, 32, kCaption6, DrawMiniRLCParallel, 500, 353, kSketchRLCParallel},
};

void DrawPanel(Program& p, const Panel& panel) {
    float y = panel.y0 + panel.firstCaptionDy;
    for (std::string_view line : panel.caption) {
        Text(p, panel.x0 - 6, y, p.colours.markerColor, 32, 0, line);
        y += 10;
    }
    panel.drawSchematic(p, panel.x0, panel.y0);
    DrawSketchAxes(p, panel.ox, panel.oy);
    DrawSketchElements(p, panel.ox, panel.oy, panel.sketch);
}

}  // namespace

void DrawSketchAxes(Program& p, float ox, float oy) {
    Machine& m = p.m;
    const int colour = p.colours.frameColor;
    m.DrawBox(ox, oy, ox + 100, oy + 100, colour);
    m.DrawLine(ox, oy + 50, ox + 100, oy + 50, colour);
    for (int i = 1; i <= 9; ++i)
        m.DrawLine(ox, oy + static_cast<float>(10 * i), ox + 100, oy + static_cast<float>(10 * i),
                   colour, kDotted);
    for (int i = 1; i <= 9; ++i)
        m.DrawLine(ox + static_cast<float>(10 * i), oy, ox + static_cast<float>(10 * i), oy + 100,
                   colour, kDotted);
    for (const TextLine& label : kAxisLabels)
        Text(p, ox + label.x, oy + label.y, colour, 32, 0, label.text);
}

void DrawMiniRLSeries(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRLSeries);
}
void DrawMiniRCSeries(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRCSeries);
}
void DrawMiniRLCSeries(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRLCSeries);
}
void DrawMiniRLParallel(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRLParallel);
}
void DrawMiniRCParallel(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRCParallel);
}
void DrawMiniRLCParallel(Program& p, float x0, float y0) {
    DrawMini(p, x0, y0, kMiniRLCParallel);
}

void ShowExplanations(Program& p) {
    const ColorScheme& c = p.colours;
    DrawScreenFrame(p);
    Text(p, 70, 2, c.titleColor, 31, 1,
         " >>>>>                  Allgemeine Erklärungen zu Ortskurven               <<<<< ");
    DrawTextLines(p, kIntroduction, {32, 0, role::kFrame});
    for (const GridLine& line : kPanelGrid)
        p.m.DrawLine(line.x1, line.y1, line.x2, line.y2, c.frameColor);
    for (const Panel& panel : kPanels) DrawPanel(p, panel);
    MenuKeyTextLegend(p);
    // Keys pressed while the page was drawn end the first wait and are discarded there.
    CloseSequence(p);
}

}  // namespace ok
