/*
 * Interprets a table of figure steps: each step's colour role is looked up in the current scheme,
 * its position is shifted by the origin, and its operation becomes calls on the machine or to
 * Text. Steps run strictly in table order, because pen position and turtle colour carry over from
 * one to the next.
 */
#include "program/figure.h"

#include "program/text.h"

namespace ok {

void DrawFigure(Program& p, std::span<const FigureStep> steps, Point origin) {
    Machine& m = p.m;
    for (const FigureStep& s : steps) {
        // A null role gives 0 here; only Turtle treats it specially.
        const int colour = s.colour ? p.colours.*s.colour : 0;
        const float x = origin.x + s.x, y = origin.y + s.y;
        switch (s.op) {
            case FigureOp::Line:
                if (s.style)
                    m.DrawLine(x, y, origin.x + s.x2, origin.y + s.y2, colour, s.style);
                else
                    m.DrawLine(x, y, origin.x + s.x2, origin.y + s.y2, colour);
                break;
            case FigureOp::Fill:
                m.FillBox(x, y, origin.x + s.x2, origin.y + s.y2, colour);
                break;
            case FigureOp::Circle:
                m.DrawCircle(x, y, s.radius, colour);
                break;
            case FigureOp::Arc:
                m.DrawArc(x, y, s.radius, colour, s.from, s.to);
                break;
            case FigureOp::Coil:
                // With x2 = 0 and y2 = 10 the centres lie at y, y + 10 and y + 20.
                for (int i = 0; i < 3; ++i) {
                    const float n = static_cast<float>(i);
                    m.DrawArc(x + n * s.x2, y + n * s.y2, s.radius, colour, s.from, s.to);
                }
                break;
            case FigureOp::Turtle:
                if (s.colour) m.SetTurtleColour(colour);
                m.TurtleDraw(s.text);
                break;
            case FigureOp::Label:
                Text(p, x, y, colour, s.slot, s.spacing, s.text);
                break;
        }
    }
}

}  // namespace ok
