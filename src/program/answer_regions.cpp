/*
 * Measures where the words of a drawn line stand and turns chosen ones into adjoining pointer
 * boxes. WordsOf cuts the text at blanks and gives each word its columns, FindWord picks one by
 * its text, and ShareLine widens the columns of the picked answers into regions. Columns are whole
 * pixels with both ends included.
 */
#include "program/answer_regions.h"

#include <algorithm>
#include <string>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"

namespace ok {

// The words are views into `text`, which must outlive them; a slot without a font gives no words.
std::vector<DrawnWord> WordsOf(float x, int slot, int spacing, std::string_view text) {
    std::vector<DrawnWord> words;
    const Font* font = FontForSlot(slot);
    if (!font) return words;
    const auto width = [&](std::string_view part) {
        return FontTextWidth(*font, spacing, Utf8ToGlyphs(part));
    };
    const int left = static_cast<int>(x);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, end - i);
        // Measures all the text before the word, blanks included, so a run of several blanks
        // shifts it correctly.
        const int first = left + width(text.substr(0, i));
        // A word 24 wide at column 10 with spacing 0 ends at column 33.
        words.push_back({word, {first, first + width(word) - spacing - 1}});
        i = end;
    }
    return words;
}

size_t FindWord(std::span<const DrawnWord> words, std::string_view word) {
    const auto found = std::find_if(words.begin(), words.end(),
                                    [word](const DrawnWord& w) { return w.text == word; });
    return static_cast<size_t>(found - words.begin());
}

std::vector<PointerRegion> ShareLine(std::span<const Answer> answers, int before, int after,
                                     float y, int slot) {
    const Font* font = FontForSlot(slot);
    const int top = static_cast<int>(y) - 2;
    const int bottom = static_cast<int>(y) + (font ? font->lineHeight : 12);
    // The last column of the left one of two things when the space between them is shared.
    const auto share = [](int leftLast, int rightFirst) {
        // For 10 and 16 five columns lie between: the left one ends at 12, the right one starts at
        // 13. Touching or overlapping columns give leftLast itself.
        return leftLast + std::max(0, rightFirst - leftLast - 1) / 2;
    };
    std::vector<PointerRegion> regions;
    for (size_t i = 0; i < answers.size(); ++i) {
        const Columns& shown = answers[i].shown;
        // One past the left neighbour's x2, from the same share() call, so boxes leave no gap.
        const int x1 = i == 0 ? share(before, shown.first) + 1
                              : share(answers[i - 1].shown.last, shown.first) + 1;
        const int x2 = i + 1 == answers.size() ? share(shown.last, after)
                                               : share(shown.last, answers[i + 1].shown.first);
        regions.push_back({x1, top, x2, bottom, answers[i].key});
    }
    return regions;
}

}  // namespace ok
