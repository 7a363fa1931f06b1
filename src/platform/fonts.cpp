/*
 * Turns embedded BDF text into glyph bitmaps and uses them to draw, measure and check code page
 * 437 text on a Surface. All six fonts are parsed together on the first lookup and are only read
 * after that. The text functions walk a string in the same way, skipping codes without a glyph and
 * stepping by the shared Advance, so drawn, measured and counted positions agree. A glyph row is a
 * 32-bit word whose top bit is the leftmost pixel, and both the parser and the drawing loops
 * depend on that.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace ok::embedded {
extern const char kFont_font31[];
extern const std::size_t kFont_font31_size;
extern const char kFont_font32[];
extern const std::size_t kFont_font32_size;
extern const char kFont_font34[];
extern const std::size_t kFont_font34_size;
extern const char kFont_font35[];
extern const std::size_t kFont_font35_size;
extern const char kFont_fixed14[];
extern const std::size_t kFont_fixed14_size;
extern const char kFont_cell16[];
extern const std::size_t kFont_cell16_size;
}  // namespace ok::embedded

namespace ok {

namespace {

// Splits off the next line (without its line end) from `text`.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    // Without a newline `end` is npos, and substr then takes all that is left as the last line.
    std::string_view line = text.substr(0, end);
    // The newline goes too; if it stayed, the next call would return an empty line and never get
    // past it.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Splits off the next blank-separated word of `line`.
std::string_view NextWord(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = line.find(' ');
    std::string_view word = line.substr(0, end);
    // The blank after the word stays in `line`; the next call skips it as a leading blank.
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return word;
}

// The word must be a number to its last character: "-3" is read, "12x" fails. The word is used up
// either way, and after a failure `out` may still have changed, so callers look at it only on
// true.
bool ReadInt(std::string_view& line, int& out) {
    const std::string_view word = NextWord(line);
    const char* last = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), last, out);
    return ec == std::errc() && ptr == last && !word.empty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Glyph rows are words of 32 pixels, so nothing of a bitmap lies right of column 31.
constexpr int kMaxColumns = 32;
// A glyph never reaches further below its line than this; guards against absurd boxes.
constexpr int kMaxRows = 64;

struct PendingGlyph {
    int code = -1;
    int advance = 0;
    int boxWidth = 0, boxHeight = 0, boxX = 0, boxY = 0;
};

// Turns the bitmap lines of one glyph into rows counted from the font's top line.
Glyph BuildGlyph(const PendingGlyph& g, int ascent, std::string_view& text) {
    Glyph glyph;
    glyph.width = g.advance;
    glyph.present = true;
    // With ascent 12, boxY -2 and boxHeight 10 the box starts at row 12 - 8 = 4, and the glyph
    // gets 4 + 10 = 14 rows. A box reaching above the line gives a negative top, and its rows
    // above 0 are dropped below.
    const int top = ascent - (g.boxY + g.boxHeight);  // row of the box's first line
    glyph.height = std::max(0, std::min(kMaxRows, top + g.boxHeight));
    glyph.rows.assign(static_cast<std::size_t>(glyph.height), 0u);
    // The lines are taken from the caller's text, so ParseBdf goes on behind the bitmap. A bitmap
    // shorter than its box ends at ENDCHAR, leaving the remaining rows blank.
    for (int r = 0; r < g.boxHeight && !text.empty(); ++r) {
        const std::string_view hex = NextLine(text);
        if (hex == "ENDCHAR") break;
        const int row = top + r;
        if (row < 0 || row >= glyph.height) continue;
        // The box's pixels i = 0, 1, ... from bit 63 of a 64-bit word down, four for each hex
        // digit (a digit that is none: four blank pixels), cut at the box width; then moved to
        // their columns boxX + i, from bit 31 down, dropping what lies outside 0..31.
        uint64_t pixels = 0;
        // A box 10 wide needs (10 + 3) / 4 = 3 digits; padding digits after them are ignored.
        const std::size_t digits = std::min<std::size_t>(hex.size(), (g.boxWidth + 3) / 4);
        for (std::size_t k = 0; k < digits; ++k) {
            const int value = HexDigit(hex[k]);
            if (value > 0) pixels |= static_cast<uint64_t>(value) << (60 - 4 * k);
        }
        // Width 10 keeps bits 63 to 54, and width 0 clears everything.
        pixels &= ~(~uint64_t{0} >> g.boxWidth);  // a box is at most 32 wide
        // boxX lies in -31..31, so the shift is 1 to 63 and defined for 64 bits. With boxX 2 the
        // first pixel goes from bit 63 to bit 29, column 2; with boxX -1 it lands on bit 32 and
        // the cast cuts it off.
        glyph.rows[static_cast<std::size_t>(row)] =
            static_cast<uint32_t>(pixels >> (kMaxColumns + g.boxX));
    }
    return glyph;
}

}  // namespace

// Makes one pass over the lines, collecting a glyph's values in `pending` until BITMAP completes
// it. FONT_ASCENT has to come before the first BITMAP, because finished glyphs are not moved
// afterwards. Unknown keys are passed over.
Font ParseBdf(std::string_view text, int slot) {
    Font font;
    font.slot = slot;
    font.glyphs.assign(256, Glyph{});
    int ascent = 0, descent = 0;
    PendingGlyph pending;
    int first = 256, last = -1;
    while (!text.empty()) {
        std::string_view line = NextLine(text);
        const std::string_view key = NextWord(line);
        int a = 0, b = 0, c = 0, d = 0;
        if (key == "FONT_ASCENT") {
            if (ReadInt(line, a)) ascent = std::max(0, std::min(kMaxRows, a));
        } else if (key == "FONT_DESCENT") {
            if (ReadInt(line, a)) descent = std::max(0, std::min(kMaxRows, a));
        } else if (key == "STARTCHAR") {
            pending = PendingGlyph{};
        } else if (key == "ENCODING") {
            if (ReadInt(line, a)) pending.code = a;
        } else if (key == "DWIDTH") {
            if (ReadInt(line, a)) pending.advance = std::max(0, std::min(kMaxColumns, a));
        } else if (key == "BBX") {
            // The box counts only if all four numbers are in range; otherwise it stays 0 x 0 and
            // the glyph has no pixels. BuildGlyph relies on these limits for its shifts.
            if (ReadInt(line, a) && ReadInt(line, b) && ReadInt(line, c) && ReadInt(line, d) &&
                a >= 0 && a <= kMaxColumns && b >= 0 && b <= kMaxRows && c > -kMaxColumns &&
                c < kMaxColumns && d > -kMaxRows && d < kMaxRows) {
                pending.boxWidth = a;
                pending.boxHeight = b;
                pending.boxX = c;
                pending.boxY = d;
            }
        } else if (key == "BITMAP") {
            // Built even when the code is unusable, so that the bitmap lines are consumed. If a
            // code occurs twice, the later glyph replaces the earlier one.
            Glyph glyph = BuildGlyph(pending, ascent, text);
            if (pending.code >= 0 && pending.code < 256) {
                font.glyphs[static_cast<std::size_t>(pending.code)] = std::move(glyph);
                first = std::min(first, pending.code);
                last = std::max(last, pending.code);
            }
            pending = PendingGlyph{};
        }
    }
    font.lineHeight = ascent + descent;
    // A font without glyphs gets the empty range 0 to -1.
    font.firstCode = last >= 0 ? first : 0;
    font.lastCode = last >= 0 ? last : -1;
    return font;
}

namespace {

// The fixed 8 x 14 font of slot 2 is called with its height where the other fonts take the
// spacing; its characters always stand 8 pixels apart.
constexpr int kFixedSlot = 2;
constexpr int kFixedAdvance = 8;

// Indexes into the array in Fonts(), so the order here must match the order of its initialisers.
enum FontIndex { k31, k32, k34, k35, kFixed14, kCell16, kFontCount };

const std::array<Font, kFontCount>& Fonts() {
    // Parsed on first use; a function-local static is initialised exactly once, also when
    // two threads get here together.
    static const std::array<Font, kFontCount> fonts = {
        ParseBdf({embedded::kFont_font31, embedded::kFont_font31_size}, 31),
        ParseBdf({embedded::kFont_font32, embedded::kFont_font32_size}, 32),
        ParseBdf({embedded::kFont_font34, embedded::kFont_font34_size}, 34),
        ParseBdf({embedded::kFont_font35, embedded::kFont_font35_size}, 35),
        ParseBdf({embedded::kFont_fixed14, embedded::kFont_fixed14_size}, kFixedSlot),
        ParseBdf({embedded::kFont_cell16, embedded::kFont_cell16_size}, 0),
    };
    return fonts;
}

// A given fixed advance wins, then the 8 pixels of slot 2, then the glyph's own width: width 6
// with spacing 1 moves 7.
int Advance(const Font& font, const Glyph& glyph, int spacing, int fixedAdvance) {
    if (fixedAdvance <= 0 && font.slot == kFixedSlot) fixedAdvance = kFixedAdvance;
    return fixedAdvance > 0 ? fixedAdvance : glyph.width + spacing;
}

}  // namespace

// The pointers stay valid until the program exits, since they point into the static array. The
// cell font, parsed with slot 0, can't be reached here.
const Font* FontForSlot(int slot) {
    switch (slot) {
        case 31:
            return &Fonts()[k31];
        case 32:
            return &Fonts()[k32];
        case 34:
            return &Fonts()[k34];
        case 35:
            return &Fonts()[k35];
        case kFixedSlot:
            return &Fonts()[kFixed14];
        default:
            return nullptr;
    }
}

const Font& CellFont() {
    return Fonts()[kCell16];
}

int DrawFontText(Surface& s, int x, int y, int colour, const Font& font, int spacing,
                 std::string_view cp437, int fixedAdvance) {
    for (const char ch : cp437) {
        const Glyph* glyph = font.Find(static_cast<uint8_t>(ch));
        if (!glyph) continue;
        for (int r = 0; r < glyph->height; ++r) {
            // Visits just the set bits: 0xA0000000 gives column 0, then column 2. Clearing each
            // bit ends the loop and keeps countl_zero below 32.
            uint32_t bits = glyph->rows[static_cast<std::size_t>(r)];
            while (bits) {
                const int column = std::countl_zero(bits);
                s.Set(x + column, y + r, colour);
                bits &= ~(0x80000000u >> column);
            }
        }
        x += Advance(font, *glyph, spacing, fixedAdvance);
    }
    return x;
}

TextPixels CountTextPixels(const Surface& s, int x, int y, int colour, const Font& font,
                           int spacing, std::string_view cp437, int fixedAdvance) {
    TextPixels count;
    for (const char ch : cp437) {
        const Glyph* glyph = font.Find(static_cast<uint8_t>(ch));
        if (!glyph) continue;
        for (int r = 0; r < glyph->height; ++r) {
            const uint32_t bits = glyph->rows[static_cast<std::size_t>(r)];
            // Only the columns within the glyph's own width are examined, not the spacing after
            // it. ParseBdf caps the width at 32, which keeps 31 - column from going negative.
            for (int column = 0; column < glyph->width; ++column) {
                const bool same = s.Get(x + column, y + r) == (colour & 15);
                if ((bits >> (31 - column)) & 1) {
                    ++count.drawn;
                    count.standing += same;
                } else {
                    ++count.around;
                    count.alike += same;
                }
            }
        }
        x += Advance(font, *glyph, spacing, fixedAdvance);
    }
    return count;
}

// The spacing after the last character is included: two glyphs of width 6 with spacing 1 give 14.
int FontTextWidth(const Font& font, int spacing, std::string_view cp437, int fixedAdvance) {
    int width = 0;
    for (const char ch : cp437) {
        if (const Glyph* glyph = font.Find(static_cast<uint8_t>(ch))) {
            width += Advance(font, *glyph, spacing, fixedAdvance);
        }
    }
    return width;
}

// Sets all 128 pixels of the cell, so a new character wipes out the old one. A code without a
// glyph, or rows below a short glyph, come out as colour 0.
void DrawCell(Surface& s, int x, int y, int fg, uint8_t code) {
    constexpr int kCellWidth = 8, kCellHeight = 16;
    const Glyph* glyph = CellFont().Find(code);
    for (int r = 0; r < kCellHeight; ++r) {
        const uint32_t bits =
            glyph && r < glyph->height ? glyph->rows[static_cast<std::size_t>(r)] : 0u;
        for (int i = 0; i < kCellWidth; ++i) {
            s.Set(x + i, y + r, (bits >> (31 - i)) & 1 ? fg : 0);
        }
    }
}

}  // namespace ok
