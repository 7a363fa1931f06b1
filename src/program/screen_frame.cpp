/*
 * Draws the outline, title line and status line that a screen stands in, with the labels and key
 * legends of the status line. DrawScreenFrame wipes the screen, so it has to run before anything
 * else is drawn. The legend functions only add to a status line that is already there. Text goes
 * through Text and is translated on the way, while EnterSymbolColumns draws nothing and works out
 * which columns the symbol covers.
 */
#include "program/screen_frame.h"

#include <vector>

#include "program/text.h"

namespace ok {

void Erase(Program& p, const Box& box) {
    p.m.FillBox(box.x1, box.y1, box.x2, box.y2, p.colours.backgroundColor);
}

void DrawVersionTag(Program& p) {
    Text(p, 555, 466, p.colours.frameColor, font::kScreen, 1, kVersionTag);
}

void DrawScreenFrame(Program& p) {
    Machine& m = p.m;
    // Clearing comes first because it would wipe the outline, the two lines and the version tag
    // drawn below.
    m.ClearScreen();
    m.SetColors(p.colours.frameColor, p.colours.backgroundColor);
    m.DrawBox(0, 0, 639, 479, p.colours.frameColor);
    m.DrawLine(0, 16, 639, 16, p.colours.frameColor);
    m.DrawLine(0, 463, 639, 463, p.colours.frameColor);
    DrawVersionTag(p);
}

void DrawBrandLine(Program& p) {
    Text(p, 222, 466, p.colours.frameColor, font::kScreen, 1, kBrandLine);
}

void DrawEnterSymbol(Program& p, float x, float y, int colour, int spacing,
                     std::string_view closing) {
    Text(p, x, y + 3, colour, font::kScreen, spacing, "\x07");
    Text(p, x + 4, y, colour, font::kScreen, spacing, "─");
    Text(p, x + 10, y - 1, colour, font::kScreen, spacing, closing);
}

void EnterKeySymbol(Program& p, float x, std::string_view closing) {
    DrawEnterSymbol(p, x, 467, p.colours.promptColor, 0, closing);
}

Columns EnterSymbolColumns(float x, int spacing, std::string_view closing) {
    // The offset of 10 is the one DrawEnterSymbol gives `closing`, so the two have to change
    // together.
    const std::vector<DrawnWord> pieces = WordsOf(x + 10, font::kScreen, spacing, closing);
    // If `closing` yields no drawn words, the range ends at x + 9, the column just before the
    // place of `closing`: x = 451 gives 451 to 460.
    return {static_cast<int>(x), pieces.empty() ? static_cast<int>(x) + 9 : pieces.back().at.last};
}

void MenuKeyLegend(Program& p) {
    // Starts on the frame's line at y 463 and runs down to the outline at y 479, so the divider
    // joins both.
    p.m.DrawLine(447, 463, 447, 479, p.colours.frameColor);
    EnterKeySymbol(p, 451);
    Text(p, 473, 466, p.colours.legendColor, font::kScreen, 1, "= zum Menü");
    // Column 551 lies just outside kStatusLine, which ends at 550: erasing that box removes the
    // legend and the left divider but leaves this one standing.
    p.m.DrawLine(551, 463, 551, 479, p.colours.frameColor);
}

void MenuKeyTextLegend(Program& p) {
    p.m.DrawLine(447, 463, 447, 479, p.colours.frameColor);
    Text(p, 451, 466, p.colours.legendColor, font::kScreen, 1, "<┘ = zum Menü");
    p.m.DrawLine(551, 463, 551, 479, p.colours.frameColor);
}

}  // namespace ok
