// The built-in bitmap fonts: the four proportional fonts of slots 31, 32, 34 and 35, the 8 x 14
// fixed font of slot 2 and the 8 x 16 fixed font of the text cells. Their sources are the BDF
// files in fonts/; the build reads them (ParseBdf) and packs their bitmaps into constant tables
// of the program, so that nothing is read or parsed at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace ok {

// The rows of one glyph, packed: `bytes` bytes a row (the leftmost pixel in the high bit of the
// first), row after row from byte `first` of `bits` on. Read as words whose bit (31 - i) is pixel
// column i.
class GlyphRows {
  public:
    constexpr GlyphRows() = default;
    constexpr GlyphRows(const uint8_t* bits, uint32_t first, int bytes, int count)
        : bits_(bits),
          first_(first),
          bytes_(static_cast<uint8_t>(bytes)),
          count_(static_cast<uint8_t>(count)) {}

    std::size_t size() const { return count_; }
    uint32_t operator[](std::size_t row) const {
        const uint8_t* at = bits_ + first_ + row * bytes_;
        switch (bytes_) {
            case 0:
                return 0;
            case 1:
                return uint32_t{at[0]} << 24;
            case 2:
                return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16;
            case 3:
                return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8;
            default:
                return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
        }
    }
    uint32_t First() const { return first_; }
    int Bytes() const { return bytes_; }

    struct Iterator {
        const GlyphRows* rows;
        std::size_t row;
        uint32_t operator*() const { return (*rows)[row]; }
        Iterator& operator++() {
            ++row;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row != other.row; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

  private:
    const uint8_t* bits_ = nullptr;
    uint32_t first_ = 0;
    uint8_t bytes_ = 0;
    uint8_t count_ = 0;
};

struct Glyph {
    int width = 0;         // advance in pixels, spacing not included
    int height = 0;        // rows stored, drawn from the text's top line down
    GlyphRows rows;        // `height` rows; bit (31 - i) of a row is pixel column i
    bool present = false;  // false: the code is outside the font (no pixels, no advance)
};

struct Font {
    int slot = 0;
    int lineHeight = 0;
    int firstCode = 0;
    int lastCode = 255;
    std::span<const Glyph> glyphs;  // indexed by glyph code (platform/glyph_codes.h)

    const Glyph* Find(char16_t code) const {
        return code < glyphs.size() && glyphs[code].present ? &glyphs[code] : nullptr;
    }
};

// A font read from BDF text, with the glyphs and bits its Font points into (moved, they stay
// where they are; not copied).
struct ParsedFont {
    Font font;
    std::vector<Glyph> glyphs;
    std::vector<uint8_t> bits;

    ParsedFont() = default;
    ParsedFont(ParsedFont&&) = default;
    ParsedFont& operator=(ParsedFont&&) = default;
    ParsedFont(const ParsedFont&) = delete;
    ParsedFont& operator=(const ParsedFont&) = delete;
};

// Reads the BDF text of one font (the properties FONT_ASCENT and FONT_DESCENT and each glyph's
// ENCODING, DWIDTH, BBX and BITMAP; glyph codes below kGlyphCodes). Rows count from the line's top,
// which lies FONT_ASCENT above the baseline; the line height is FONT_ASCENT + FONT_DESCENT. Damaged
// parts are skipped, never trusted. (The build's font packer reads the fonts with it.)
ParsedFont ParseBdf(std::string_view text, int slot);

// The font slots by what they are for.
namespace font {
inline constexpr int kScreen = 31;     // the normal screen font: menus, titles, prompts, legends
inline constexpr int kSmall = 32;      // values, formulas, notes in diagrams
inline constexpr int kMenuTitle = 34;  // the main menu's title
inline constexpr int kNotes = 35;      // long explanatory texts
inline constexpr int kFixed14 = 2;     // the 8 x 14 fixed font
}  // namespace font

// Slots 31, 32, 34, 35 and 2; nullptr for any other slot.
const Font* FontForSlot(int slot);
// The 8 x 16 font of the text cells.
const Font& CellFont();

// Draws text in glyph codes (Utf8ToGlyphs) transparently (only set glyph pixels) with the top-left
// of the first character at (x, y); returns the x after the last character. Codes outside the font
// are skipped without advance. A `fixedAdvance` above 0 (slot 2: 8) replaces width + spacing; the
// fixed font of slot 2 advances 8 per character also when none is given.
int DrawFontText(Surface& s, int x, int y, int colour, const Font& font, int spacing,
                 std::u16string_view glyphs, int fixedAdvance = 0);
// Width in pixels that DrawFontText would advance.
int FontTextWidth(const Font& font, int spacing, std::u16string_view glyphs, int fixedAdvance = 0);

// How much of a text drawn as DrawFontText would draw it still stands on `s`: of its glyph pixels
// (`drawn`), how many show `colour` (`standing`); of the other pixels of its characters' boxes
// (`around`), how many show that colour too (`alike`: a text on its own colour is not seen).
struct TextPixels {
    int drawn = 0, standing = 0, around = 0, alike = 0;
};
TextPixels CountTextPixels(const Surface& s, int x, int y, int colour, const Font& font,
                           int spacing, std::u16string_view glyphs, int fixedAdvance = 0);

// One 8 x 16 text cell at pixel (x, y), opaque: glyph pixels in `fg`, the rest colour 0.
void DrawCell(Surface& s, int x, int y, int fg, char16_t code);

}  // namespace ok
