/*
 * Draws a screen's text table line by line, working out the colour, place and full text of each
 * line before handing it to Text. Colours are stored as roles and looked up in the current scheme
 * here, so one table serves every scheme.
 */
#include "program/text.h"

namespace ok {

void DrawTextLines(Program& p, std::span<const TextLine> lines, const TextStyle& style,
                   Point origin, std::span<const std::string> tails) {
    for (const TextLine& line : lines) {
        const int colour = p.colours.*(line.colour ? line.colour : style.colour);
        const float x = origin.x + line.x, y = origin.y + line.y;
        // Tails are numbered from 1, so tail 2 takes tails[1]. Tail 0 and a number beyond the span
        // both go to the other branch, which draws the fixed text alone.
        if (line.tail > 0 && static_cast<size_t>(line.tail) <= tails.size()) {
            // The fixed part is translated before the value is joined on, because the English
            // table holds just that start; the completed text, such as "* Sie haben L = " with a
            // value behind it, would match no entry.
            const std::string text = Tr(p, line.text) + tails[line.tail - 1];
            Text(p, x, y, colour, style.slot, style.spacing, text);
        } else {
            Text(p, x, y, colour, style.slot, style.spacing, line.text);
        }
    }
}

}  // namespace ok
