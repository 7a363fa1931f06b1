// The answers of a question line as pointer regions, worked out from where their glyphs stand
// in the line as drawn in the program's language: no box is typed per language.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/pointer.h"

namespace ok {

// The first and last pixel column that something drawn on a line covers.
struct Columns {
    int first = 0, last = -1;
};

// A word of a drawn text (a run of characters without blanks) and its glyphs' columns.
struct DrawnWord {
    std::string_view text;
    Columns at;
};

// The words of `text` (UTF-8, as drawn) drawn at x in font `slot` with `spacing`, left to right.
std::vector<DrawnWord> WordsOf(float x, int slot, int spacing, std::string_view text);

// The index of the first word that is `word`; the number of words when none is.
size_t FindWord(std::span<const DrawnWord> words, std::string_view word);

// One answer of a question: the key it gives and the columns that show it.
struct Answer {
    std::string_view key;
    Columns shown;
};

// The boxes of a question's answers, given left to right, on the rows of a line of font `slot`
// drawn at y (two rows above its top to the row under it). The space between two answers goes
// half to each (whatever joins them, a "/" or an "oder", is shared), the left one taking the
// smaller half of an odd space; the first answer reaches back halfway to the column `before`
// (the last one drawn before it), the last forward halfway to `after` (the first after it).
std::vector<PointerRegion> ShareLine(std::span<const Answer> answers, int before, int after,
                                     float y, int slot);

}  // namespace ok
