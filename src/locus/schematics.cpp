#include "locus/schematics.h"

#include <span>
#include <string_view>

#include "program/text.h"

namespace ok {

namespace {

using Role = int ColorScheme::*;
constexpr Role kFrame = &ColorScheme::frameColor;
constexpr Role kTitle = &ColorScheme::titleColor;
constexpr Role kCurrent = &ColorScheme::currentColor;

enum class Op {
    Terminal,  // circle of radius 2 in frameColor; leaves the pen at its centre
    PenTo,     // circle of radius 0 in backgroundColor: only moves the pen
    Turtle,    // turtle string, the turtle colour set to the role first
    Coil,      // three right-hand half turns below (dx, dy - 5), then the lead string
    Label,     // pixel text
};

// One step of a schematic; (dx, dy) are offsets from the SchematicOrigin.
struct Step {
    Op op;
    float dx = 0, dy = 0;
    std::string_view text = {};
    Role colour = kFrame;
    int font = 0, spacing = 0;
};

constexpr Step Terminal(float dx, float dy) {
    return {Op::Terminal, dx, dy};
}
constexpr Step PenTo(float dx, float dy) {
    return {Op::PenTo, dx, dy};
}
constexpr Step Turtle(std::string_view commands, Role colour = kFrame) {
    return {Op::Turtle, 0, 0, commands, colour};
}
constexpr Step Coil(float dx, float dy, std::string_view lead) {
    return {Op::Coil, dx, dy, lead};
}
constexpr Step Label(float dx, float dy, int font, int spacing, Role colour,
                     std::string_view text) {
    return {Op::Label, dx, dy, text, colour, font, spacing};
}

constexpr float kArcFrom = 3 * kPi / 2;  // the right half of the circle, bottom to top
constexpr float kArcTo = kPi / 2;

void DrawCoil(Program& p, float x, float y, std::string_view lead) {
    for (int i = 0; i < 3; ++i)
        p.m.DrawArc(x, y + static_cast<float>(10 * i), 5, p.colours.frameColor, kArcFrom, kArcTo);
    p.m.SetTurtleColor(p.colours.frameColor);
    p.m.TurtleDraw(lead);
}

void Draw(Program& p, std::span<const Step> steps) {
    const float bx = p.schematicOrigin.x;
    const float by = p.schematicOrigin.y;
    for (const Step& s : steps) {
        switch (s.op) {
            case Op::Terminal:
                p.m.DrawCircle(bx + s.dx, by + s.dy, 2, p.colours.frameColor);
                break;
            case Op::PenTo:
                p.m.DrawCircle(bx + s.dx, by + s.dy, 0, p.colours.backgroundColor);
                break;
            case Op::Turtle:
                p.m.SetTurtleColor(p.colours.*s.colour);
                p.m.TurtleDraw(s.text);
                break;
            case Op::Coil:
                DrawCoil(p, bx + s.dx, by + s.dy, s.text);
                break;
            case Op::Label:
                Text(p, bx + s.dx, by + s.dy, p.colours.*s.colour, s.font, s.spacing, s.text);
                break;
        }
    }
}

// Terminal, source with its frequency arrow, top wire and resistor branch, top wire on to the
// second branch at x + 67 and down to y + 35: the start of every parallel schematic.
constexpr Step kParallelStart[] = {
    Terminal(0, 0), Turtle("TA0BL2L18D40R8D16L16U16R8BD16D40R18"),
    PenTo(-33, 60), Turtle("TA45R38TA60NL6TA30NL6TA0"),
    PenTo(0, 0),    Turtle("BR2R40D40R5D20L10U20R5BD20D35BU95R25D35"),
};

constexpr Step kRcParallelRest[] = {
    Turtle("D13L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D43"),
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, 32, 1, kFrame, "≈"),
    Label(-22, 46, 32, 1, kFrame, "≈"),
    Label(28, 40, 35, 1, kFrame, "R"),
    Label(78, 39, 35, 1, kFrame, "C"),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", kTitle),
    Label(4, 39, 32, 1, kTitle, "U"),
    PenTo(36, 4),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(23, 19, 32, 1, kCurrent, "IR"),
    PenTo(61, 4),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(48, 19, 32, 1, kCurrent, "Ic"),
    PenTo(7, -4),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(7, -13, 32, 0, kCurrent, "Iges"),
};

constexpr Step kCoilTurns[] = {Coil(67, 40, "BD5D31")};

constexpr Step kRlParallelRest[] = {
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, 32, 1, kFrame, "≈"),
    Label(-22, 46, 32, 1, kFrame, "≈"),
    Label(28, 45, 35, 1, kFrame, "R"),
    Label(78, 45, 35, 1, kFrame, "L"),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", kTitle),
    Label(4, 45, 32, 1, kTitle, "U"),
    PenTo(36, 7),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(23, 25, 32, 1, kCurrent, "IR"),
    PenTo(61, 7),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(48, 25, 32, 1, kCurrent, "IL"),
    PenTo(7, -5),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(7, -14, 32, 0, kCurrent, "Iges"),
};

// Terminal, source with its frequency arrow: the start of the two-element series schematics.
constexpr Step kSeriesStart[] = {
    Terminal(0, 0),
    Turtle("TA0BL2L28D40R8D16L16U16R8BD16D40R28"),
    PenTo(-43, 60),
    Turtle("TA45R38TA60NL6TA30NL6TA0"),
};

constexpr Step kRcSeriesRest[] = {
    Terminal(0, 0),
    Turtle("BR2R55D20R5D20L10U20R5BD20D15"),
    Turtle("D13L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D23"),
    Terminal(0, 96),
    Turtle("BR2R55"),
    Label(-32, 43, 32, 1, kFrame, "≈"),
    Label(-32, 46, 32, 1, kFrame, "≈"),
    Label(69, 20, 35, 1, kFrame, "R"),
    Label(69, 63, 35, 1, kFrame, "C"),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", kTitle),
    Label(4, 45, 32, 1, kTitle, "Uges"),
    PenTo(43, 4),
    Turtle("TA270R43TA290NL6TA250NL6", kTitle),
    Label(28, 25, 32, 1, kTitle, "UR"),
    PenTo(43, 50),
    Turtle("TA270R43TA290NL6TA250NL6", kTitle),
    Label(28, 66, 32, 1, kTitle, "Uc"),
    PenTo(10, -5),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(22, -14, 32, 1, kCurrent, "I"),
};

constexpr Step kRlSeriesRest[] = {
    Terminal(0, 0),
    Turtle("BR2R55D17R5D20L10U20R5BD20D15"),
    Coil(57, 58, "BD5D12"),
    Terminal(0, 96),
    Turtle("BR2R55"),
    Label(-32, 43, 32, 1, kFrame, "≈"),
    Label(-32, 46, 32, 1, kFrame, "≈"),
    Label(68, 17, 35, 1, kFrame, "R"),
    Label(68, 58, 35, 1, kFrame, "L"),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", kTitle),
    Label(4, 45, 32, 1, kTitle, "Uges"),
    PenTo(43, 4),
    Turtle("TA270R43TA290NL6TA250NL6", kTitle),
    Label(28, 25, 32, 1, kTitle, "UR"),
    PenTo(43, 50),
    Turtle("TA270R43TA290NL6TA250NL6", kTitle),
    Label(28, 66, 32, 1, kTitle, "UL"),
    PenTo(10, -5),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(22, -14, 32, 1, kCurrent, "I"),
};

constexpr Step kRlcParallelRest[] = {
    Turtle("R25U43L8U1R16U1NL16D2L8BU5L8U1R16U1NL16D2L8U48L25"),
    Turtle("L1U1R2D2L2U1R1BD96L1U1R2D2L2U1R1"),
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, 32, 1, kFrame, "≈"),
    Label(-22, 46, 32, 1, kFrame, "≈"),
    Label(28, 45, 35, 1, kFrame, "R"),
    Label(58, 45, 35, 1, kFrame, "L"),
    Label(104, 45, 35, 1, kFrame, "C"),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", kTitle),
    Label(4, 45, 32, 1, kTitle, "U"),
    PenTo(36, 7),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(23, 25, 32, 1, kCurrent, "IR"),
    PenTo(61, 7),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(48, 25, 32, 1, kCurrent, "IL"),
    PenTo(86, 7),
    Turtle("TA270R30TA290NL6TA250NL6", kCurrent),
    Label(73, 25, 32, 1, kCurrent, "Ic"),
    PenTo(7, -5),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(7, -14, 32, 0, kCurrent, "Iges"),
};

constexpr Step kRlcSeries[] = {
    Terminal(0, 0),
    Turtle("TA0BL2L28D55R8D16L16U16R8BD16D55R28"),
    PenTo(-43, 75),
    Turtle("TA45R38TA60NL6TA30NL6TA0"),
    Terminal(0, 0),
    Turtle("BR2R55D17R5D20L10U20R5BD20D15"),
    Coil(57, 58, "BD5D19L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D18"),
    Terminal(0, 126),
    Turtle("BR2R55"),
    Label(-32, 58, 32, 1, kFrame, "≈"),
    Label(-32, 61, 32, 1, kFrame, "≈"),
    Label(69, 18, 35, 1, kFrame, "R"),
    Label(69, 59, 35, 1, kFrame, "L"),
    Label(69, 96, 35, 1, kFrame, "C"),
    PenTo(0, 4),
    Turtle("TA270R118TA290NL6TA250NL6", kTitle),
    Label(4, 50, 32, 1, kTitle, "Uges"),
    PenTo(43, 2),
    Turtle("TA270R40TA290NL6TA250NL6", kTitle),
    Label(28, 22, 32, 1, kTitle, "UR"),
    PenTo(43, 46),
    Turtle("TA270R40TA290NL6TA250NL6", kTitle),
    Label(28, 65, 32, 1, kTitle, "UL"),
    PenTo(43, 89),
    Turtle("TA270R35TA290NL6TA250NL6", kTitle),
    Label(28, 103, 32, 1, kTitle, "Uc"),
    PenTo(10, 4),
    Turtle("TA0R25TA15NL6TA345NL6", kCurrent),
    Label(22, 7, 32, 1, kCurrent, "I"),
};

}  // namespace

void DrawCoilTurns(Program& p) {
    Draw(p, kCoilTurns);
}

void DrawRcParallelSchematic(Program& p) {
    Draw(p, kParallelStart);
    Draw(p, kRcParallelRest);
}

void DrawRlParallelSchematic(Program& p) {
    Draw(p, kParallelStart);
    DrawCoilTurns(p);
    Draw(p, kRlParallelRest);
}

void DrawRcSeriesSchematic(Program& p) {
    Draw(p, kSeriesStart);
    Draw(p, kRcSeriesRest);
}

void DrawRlSeriesSchematic(Program& p) {
    Draw(p, kSeriesStart);
    Draw(p, kRlSeriesRest);
}

void DrawRlcParallelSchematic(Program& p) {
    Draw(p, kParallelStart);
    DrawCoilTurns(p);
    Draw(p, kRlcParallelRest);
}

void DrawRlcSeriesSchematic(Program& p) {
    Draw(p, kRlcSeries);
}

}  // namespace ok
