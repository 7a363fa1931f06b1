/*
 * Draws the circuit schematics from tables of figure steps, with coordinates relative to
 * p.schematicOrigin, which has to be set beforehand. Circuits with common pieces are put together
 * from several tables, while the R/L/C series circuit has one of its own. Pen position and angle
 * carry over between steps and, in the parallel circuits, from one table to the next, so the order
 * of the parts matters. Each wire string is a closed sum of moves: changing one length shifts
 * everything after it until the next PenTo, Terminal or coil.
 */
#include "locus/schematics.h"

#include <initializer_list>
#include <span>

#include "program/figure.h"

namespace ok {

namespace {

// Terminal, source with its frequency arrow, top wire and resistor branch, top wire on to the
// second branch at x + 67 and down to y + 35: the start of every parallel schematic.
constexpr FigureStep kParallelStart[] = {
    Terminal(0, 0), Turtle("TA0BL2L18D40R8D16L16U16R8BD16D40R18"),
    PenTo(-33, 60), Turtle("TA45R38TA60NL6TA30NL6TA0"),
    PenTo(0, 0),    Turtle("BR2R40D40R5D20L10U20R5BD20D35BU95R25D35"),
};

// Continues from the pen position (67, 35) that kParallelStart leaves. D13 leads to y = 48, the
// plates fill y = 48 to 50 and 53 to 55, and D43 runs from 53 to the bottom wire at 96. The wire
// string after the terminal draws a small square around the junction at (42, 96), runs NR24 across
// to the second branch at x = 67 and adds the same square at the top.
constexpr FigureStep kRcParallelRest[] = {
    Turtle("D13L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D43"),
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, "≈", role::kFrame, 32, 1),
    Label(-22, 46, "≈", role::kFrame, 32, 1),
    Label(28, 40, "R", role::kFrame, 35, 1),
    Label(78, 39, "C", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", role::kTitle),
    Label(4, 39, "U", role::kTitle, 32, 1),
    PenTo(36, 4),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(23, 19, "IR", role::kCurrent, 32, 1),
    PenTo(61, 4),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(48, 19, "Ic", role::kCurrent, 32, 1),
    PenTo(7, -4),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(7, -13, "Iges", role::kCurrent, 32, 0),
};

// The coil of the parallel schematics: three right-hand half turns on x = origin + 67 from
// y + 35 to y + 65, then the lead down to y + 96.
constexpr FigureStep kCoilTurns[] = {VerticalCoil(67, 40), Turtle("BD5D31")};

// Starts with its own terminal, so it does not depend on where the coil left the pen. NR24 in the
// bottom wire reaches x = 67, where the coil's lead ends.
constexpr FigureStep kRlParallelRest[] = {
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, "≈", role::kFrame, 32, 1),
    Label(-22, 46, "≈", role::kFrame, 32, 1),
    Label(28, 45, "R", role::kFrame, 35, 1),
    Label(78, 45, "L", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", role::kTitle),
    Label(4, 45, "U", role::kTitle, 32, 1),
    PenTo(36, 7),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(23, 25, "IR", role::kCurrent, 32, 1),
    PenTo(61, 7),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(48, 25, "IL", role::kCurrent, 32, 1),
    PenTo(7, -5),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(7, -14, "Iges", role::kCurrent, 32, 0),
};

// Terminal, source with its frequency arrow: the start of the two-element series schematics.
constexpr FigureStep kSeriesStart[] = {
    Terminal(0, 0),
    Turtle("TA0BL2L28D40R8D16L16U16R8BD16D40R28"),
    PenTo(-43, 60),
    Turtle("TA45R38TA60NL6TA30NL6TA0"),
};

// The terminal at the origin is placed again to bring the pen back from the frequency arrow. The
// resistor spans y = 20 to 40 and its lead ends at 55; the next string goes on from there, with
// plates at 68 to 70 and 73 to 75, and D23 closes the branch at 96.
constexpr FigureStep kRcSeriesRest[] = {
    Terminal(0, 0),
    Turtle("BR2R55D20R5D20L10U20R5BD20D15"),
    Turtle("D13L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D23"),
    Terminal(0, 96),
    Turtle("BR2R55"),
    Label(-32, 43, "≈", role::kFrame, 32, 1),
    Label(-32, 46, "≈", role::kFrame, 32, 1),
    Label(69, 20, "R", role::kFrame, 35, 1),
    Label(69, 63, "C", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", role::kTitle),
    Label(4, 45, "Uges", role::kTitle, 32, 1),
    PenTo(43, 4),
    Turtle("TA270R43TA290NL6TA250NL6", role::kTitle),
    Label(28, 25, "UR", role::kTitle, 32, 1),
    PenTo(43, 50),
    Turtle("TA270R43TA290NL6TA250NL6", role::kTitle),
    Label(28, 66, "Uc", role::kTitle, 32, 1),
    PenTo(10, -5),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(22, -14, "I", role::kCurrent, 32, 1),
};

// The resistor sits 3 pixels higher than in the R/C circuit, at y = 17 to 37, to make room for the
// coil. Its lead ends at 52, and the coil begins at 53, 5 pixels above the y it is given.
constexpr FigureStep kRlSeriesRest[] = {
    Terminal(0, 0),
    Turtle("BR2R55D17R5D20L10U20R5BD20D15"),
    VerticalCoil(57, 58),
    Turtle("BD5D12"),
    Terminal(0, 96),
    Turtle("BR2R55"),
    Label(-32, 43, "≈", role::kFrame, 32, 1),
    Label(-32, 46, "≈", role::kFrame, 32, 1),
    Label(68, 17, "R", role::kFrame, 35, 1),
    Label(68, 58, "L", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", role::kTitle),
    Label(4, 45, "Uges", role::kTitle, 32, 1),
    PenTo(43, 4),
    Turtle("TA270R43TA290NL6TA250NL6", role::kTitle),
    Label(28, 25, "UR", role::kTitle, 32, 1),
    PenTo(43, 50),
    Turtle("TA270R43TA290NL6TA250NL6", role::kTitle),
    Label(28, 66, "UL", role::kTitle, 32, 1),
    PenTo(10, -5),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(22, -14, "I", role::kCurrent, 32, 1),
};

// Continues from (67, 96), the end of the coil's lead, and draws the capacitor branch from the
// bottom up: 25 to the right, plates at y = 53 to 51 and 48 to 46, then up to the top wire and
// back to (67, 0). The second string relies on that end point to put the junction squares at (67,
// 0) and, 96 lower, at (67, 96).
constexpr FigureStep kRlcParallelRest[] = {
    Turtle("R25U43L8U1R16U1NL16D2L8BU5L8U1R16U1NL16D2L8U48L25"),
    Turtle("L1U1R2D2L2U1R1BD96L1U1R2D2L2U1R1"),
    Terminal(0, 96),
    Turtle("BR2R41D1L2U2R2D1NR24BU95L2U2R2D1"),
    Label(-22, 43, "≈", role::kFrame, 32, 1),
    Label(-22, 46, "≈", role::kFrame, 32, 1),
    Label(28, 45, "R", role::kFrame, 35, 1),
    Label(58, 45, "L", role::kFrame, 35, 1),
    Label(104, 45, "C", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R88TA290NL6TA250NL6", role::kTitle),
    Label(4, 45, "U", role::kTitle, 32, 1),
    PenTo(36, 7),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(23, 25, "IR", role::kCurrent, 32, 1),
    PenTo(61, 7),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(48, 25, "IL", role::kCurrent, 32, 1),
    PenTo(86, 7),
    Turtle("TA270R30TA290NL6TA250NL6", role::kCurrent),
    Label(73, 25, "Ic", role::kCurrent, 32, 1),
    PenTo(7, -5),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(7, -14, "Iges", role::kCurrent, 32, 0),
};

// Three elements need more height, so the terminals are 126 apart instead of 96. The source's
// leads grow from 40 to 55 each (55 + 16 + 55 = 126), and the voltage arrow from 88 to 118, which
// keeps 4 pixels free at both ends. Below the coil the capacitor plates lie at y = 102 to 104 and
// 107 to 109.
constexpr FigureStep kRlcSeries[] = {
    Terminal(0, 0),
    Turtle("TA0BL2L28D55R8D16L16U16R8BD16D55R28"),
    PenTo(-43, 75),
    Turtle("TA45R38TA60NL6TA30NL6TA0"),
    Terminal(0, 0),
    Turtle("BR2R55D17R5D20L10U20R5BD20D15"),
    VerticalCoil(57, 58),
    Turtle("BD5D19L8D1R16D1NL16U2L8BD5L8D1R16D1NL16U2L8D18"),
    Terminal(0, 126),
    Turtle("BR2R55"),
    Label(-32, 58, "≈", role::kFrame, 32, 1),
    Label(-32, 61, "≈", role::kFrame, 32, 1),
    Label(69, 18, "R", role::kFrame, 35, 1),
    Label(69, 59, "L", role::kFrame, 35, 1),
    Label(69, 96, "C", role::kFrame, 35, 1),
    PenTo(0, 4),
    Turtle("TA270R118TA290NL6TA250NL6", role::kTitle),
    Label(4, 50, "Uges", role::kTitle, 32, 1),
    PenTo(43, 2),
    Turtle("TA270R40TA290NL6TA250NL6", role::kTitle),
    Label(28, 22, "UR", role::kTitle, 32, 1),
    PenTo(43, 46),
    Turtle("TA270R40TA290NL6TA250NL6", role::kTitle),
    Label(28, 65, "UL", role::kTitle, 32, 1),
    PenTo(43, 89),
    Turtle("TA270R35TA290NL6TA250NL6", role::kTitle),
    Label(28, 103, "Uc", role::kTitle, 32, 1),
    PenTo(10, 4),
    Turtle("TA0R25TA15NL6TA345NL6", role::kCurrent),
    Label(22, 7, "I", role::kCurrent, 32, 1),
};

// A schematic is drawn in parts, all at the SchematicOrigin.
void DrawSchematic(Program& p, std::initializer_list<std::span<const FigureStep>> parts) {
    // Draws the parts strictly in list order, since a later part may start where the previous one
    // left the pen.
    for (std::span<const FigureStep> part : parts) DrawFigure(p, part, p.schematicOrigin);
}

}  // namespace

void DrawRcParallelSchematic(Program& p) {
    // Nothing may come between these two: the capacitor's lead starts at the pen position the
    // first part leaves.
    DrawSchematic(p, {kParallelStart, kRcParallelRest});
}

void DrawRlParallelSchematic(Program& p) {
    DrawSchematic(p, {kParallelStart, kCoilTurns, kRlParallelRest});
}

void DrawRcSeriesSchematic(Program& p) {
    // The second part sets its own pen position but relies on the TA0 that ends the first;
    // otherwise its wires would be drawn at the arrow's angle.
    DrawSchematic(p, {kSeriesStart, kRcSeriesRest});
}

void DrawRlSeriesSchematic(Program& p) {
    DrawSchematic(p, {kSeriesStart, kRlSeriesRest});
}

void DrawRlcParallelSchematic(Program& p) {
    // The coil has to come before the last part, which starts at the foot of the coil's lead.
    DrawSchematic(p, {kParallelStart, kCoilTurns, kRlcParallelRest});
}

void DrawRlcSeriesSchematic(Program& p) {
    DrawSchematic(p, {kRlcSeries});
}

}  // namespace ok
