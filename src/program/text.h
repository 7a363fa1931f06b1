// Pixel text and the text tables of the screens.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fonts.h"
#include "program/languages.h"
#include "program/program.h"

namespace ok {

// Pixel text in font `slot` (31, 32, 34, 35; 2 = 8 x 14 fixed font, spacing then 14), in the
// program's language: `text` is the German, the English run draws its English.
inline void Text(Program& p, float x, float y, int colour, int slot, int spacing,
                 std::string_view text) {
    p.m.PixelText(x, y, colour, slot, spacing, InLanguage(p, text));
}

// Cell text at row, column (both from 1), in the program's language.
inline void CellText(Program& p, int row, int column, std::string_view text,
                     bool lineFeed = false) {
    p.m.PrintAt(row, column, InLanguage(p, text), lineFeed);
}

// What a reader hears first of the screen from now on (which screen it is, what to press next),
// in the program's language: the German `text`, completed by `value` (worked out at run time) and
// the German `after`. It lasts until the screen is cleared or another one is given; neither drawn
// nor traced (Machine::Summarize).
void Summarize(Program& p, std::string_view text, std::string_view value = {},
               std::string_view after = {});
// The screen has no summary any more (its wait is over, the next step shares its screen).
inline void EndSummary(Program& p) {
    p.m.Summarize({});
}

// A value's text with the unit of a peak-to-peak voltage, "Vss" in German, in the program's
// language ("6.5Vss" -> "6.5Vpp" in English): the values keep their German form in the state.
std::string WithUnits(const Program& p, std::string text);

// How far a mark the screen draws after a question or prompt (the Enter symbol in its gap, the
// blinking mark) moves in the program's language, so that each language's line is laid out on
// its own: by how much wider the translation's text before the last `anchor` is than the
// German's (negative when narrower). 0 in German, and when either text lacks the anchor.
float LayoutShift(const Program& p, int slot, int spacing, std::string_view german,
                  std::string_view anchor);

// One line of a text table: the top-left corner of its first character and its text. A line
// may end with a value the screen works out (`tail`: number 1, 2, ... of the texts the screen
// hands to DrawTextLines; 0 for none) and may have a colour role of its own.
struct TextLine {
    float x, y;
    std::string_view text = {};
    int tail = 0;
    ColourRole colour = nullptr;
};
inline constexpr int kNoTail = 0;

// How the lines of a table are drawn: font slot, spacing, and the colour role of the lines
// without one of their own.
struct TextStyle {
    int slot;
    int spacing;
    ColourRole colour;
};

// Draws the lines in order, each at origin + (x, y), completed with its tail text. A tail
// number beyond the texts given leaves the line as it is.
void DrawTextLines(Program& p, std::span<const TextLine> lines, const TextStyle& style,
                   Point origin = {}, std::span<const std::string> tails = {});
inline void DrawTextLines(Program& p, std::span<const TextLine> lines, const TextStyle& style,
                          std::span<const std::string> tails) {
    DrawTextLines(p, lines, style, {}, tails);
}

}  // namespace ok
