// The built-in bitmap fonts: the four proportional fonts of slots 31, 32, 34 and 35, the 8 x 14
// fixed font of slot 2 and the 8 x 16 fixed font of the text cells. They come from BDF files in
// fonts/, embedded at build time and parsed once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace ok {

struct Glyph {
    int width = 0;               // advance in pixels, spacing not included
    int height = 0;              // rows stored, drawn from the text's top line down
    std::vector<uint32_t> rows;  // one word per row; bit (31 - i) is pixel column i
    bool present = false;        // false: the code is outside the font (no pixels, no advance)
};

struct Font {
    int slot = 0;
    int lineHeight = 0;
    int firstCode = 0;
    int lastCode = 255;
    std::vector<Glyph> glyphs;  // indexed by code, size 256

    const Glyph* Find(uint8_t code) const {
        return code < glyphs.size() && glyphs[code].present ? &glyphs[code] : nullptr;
    }
};

// Reads the BDF text of one font (the properties FONT_ASCENT and FONT_DESCENT and each glyph's
// ENCODING, DWIDTH, BBX and BITMAP; codes 0..255). Rows count from the line's top, which lies
// FONT_ASCENT above the baseline; the line height is FONT_ASCENT + FONT_DESCENT. Damaged parts
// are skipped, never trusted.
Font ParseBdf(std::string_view text, int slot);

// Slots 31, 32, 34, 35 and 2; nullptr for any other slot.
const Font* FontForSlot(int slot);
// The 8 x 16 font of the text cells.
const Font& CellFont();

// Draws code page 437 text transparently (only set glyph pixels) with the top-left of the first
// character at (x, y); returns the x after the last character. Codes outside the font are
// skipped without advance. A `fixedAdvance` above 0 (slot 2: 8) replaces width + spacing; the
// fixed font of slot 2 advances 8 per character also when none is given.
int DrawFontText(Surface& s, int x, int y, int colour, const Font& font, int spacing,
                 std::string_view cp437, int fixedAdvance = 0);
// Width in pixels that DrawFontText would advance.
int FontTextWidth(const Font& font, int spacing, std::string_view cp437, int fixedAdvance = 0);

// How much of a text drawn as DrawFontText would draw it still stands on `s`: of its glyph pixels
// (`drawn`), how many show `colour` (`standing`); of the other pixels of its characters' boxes
// (`around`), how many show that colour too (`alike`: a text on its own colour is not seen).
struct TextPixels {
    int drawn = 0, standing = 0, around = 0, alike = 0;
};
TextPixels CountTextPixels(const Surface& s, int x, int y, int colour, const Font& font,
                           int spacing, std::string_view cp437, int fixedAdvance = 0);

// One 8 x 16 text cell at pixel (x, y), opaque: glyph pixels in `fg`, the rest colour 0.
void DrawCell(Surface& s, int x, int y, int fg, uint8_t code);

}  // namespace ok
