#include "wien/wien_schematic.h"

#include "program/figure.h"

namespace ok {

namespace {

constexpr FigureStep kWienSchematic[] = {
    // Upper input terminal, top wire, C1 as two short plates at x0 + 62.
    Circle(0, 0, 2),
    Turtle("TA0BR2R60D15L8D1R16U1L8BD4L8D1R16U1L8"),
    // R1 below C1, the wire to the parallel branch, then R2 at x0 + 77.
    Turtle("D15L5D20R10U20L5BD20D15R15"),
    Turtle("D15L5D20R10U20L5BD20D15"),
    // Junction of the parallel branch, and C2 at x0 + 47.
    Circle(62, 69, 1),
    Turtle("U1L1D2R2U2L1D1"),
    Turtle("L15D23L8D1R16U1L8BD4L8D1R16U1L8D23"),
    // The other junction and the wire to the upper output terminal.
    Circle(77, 69, 1),
    Turtle("U1L1D2R2U2L1D1R44"),
    // The bottom wire back to the input side and on to the lower output terminal.
    Circle(77, 120, 1),
    Turtle("U1L1D2R2U2L1D1NL75R44"),
    Circle(47, 120, 1),
    Turtle("U1L1D2R2U2L1D1"),
    // Lower input terminal and the two output terminals.
    Circle(0, 120, 2),
    Circle(123, 69, 2),
    Circle(123, 120, 2),
    Label(41, 12, "C1", role::kFrame, 35),
    Label(43, 37, "R1", role::kFrame, 35),
    Label(24, 85, "C2", role::kFrame, 35),
    Label(86, 85, "R2", role::kFrame, 35),
    Label(35, -13, "Wien-Glied", role::kFrame, 35),
    // The voltage arrows U1 and U2: a line down with the head just above its lower end, and the
    // name beside it.
    Line(0, 5, 0, 115, role::kTitle),
    Fill(-1, 113, 1, 108, role::kTitle),
    Fill(-2, 109, 2, 108, role::kTitle),
    Label(3, 50, "U1", role::kTitle),
    Line(123, 73, 123, 115, role::kTitle),
    Fill(122, 113, 124, 108, role::kTitle),
    Fill(121, 109, 125, 108, role::kTitle),
    Label(126, 85, "U2", role::kTitle),
};

}  // namespace

void DrawWienSchematic(Program& p) {
    DrawFigure(p, kWienSchematic, p.schematicOrigin);
    p.m.SetColors(p.colours.frameColor);
}

}  // namespace ok
