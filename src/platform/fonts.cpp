/*
 * Draws, measures and checks text given as glyph codes, using bitmap fonts that are constant data
 * defined elsewhere. A caller picks a font by slot and passes it in with the codes; text cells use
 * their own font. Each code is looked up, its row bits become pixels, and x moves on by one shared
 * advance rule, so drawing, measuring and counting agree on where a character stands. No state is
 * kept between calls.
 */
#include "platform/fonts.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// The fonts packed at build time from fonts/*.bdf (cmake/pack_fonts.cpp).
namespace ok::packed {
extern const Font kFont31;
extern const Font kFont32;
extern const Font kFont34;
extern const Font kFont35;
extern const Font kFixed14;
extern const Font kCell16;
}  // namespace ok::packed

namespace ok {

namespace {

// The fixed 8 x 14 font of slot 2 is called with its height where the other fonts take the
// spacing; its characters always stand 8 pixels apart.
constexpr int kFixedSlot = 2;
constexpr int kFixedAdvance = 8;

// A positive `fixedAdvance` wins, then slot 2's own 8, then width plus spacing: width 6 with
// spacing 1 gives 7, but 8 in slot 2, where spacing has no effect.
int Advance(const Font& font, const Glyph& glyph, int spacing, int fixedAdvance) {
    if (fixedAdvance <= 0 && font.slot == kFixedSlot) fixedAdvance = kFixedAdvance;
    return fixedAdvance > 0 ? fixedAdvance : glyph.width + spacing;
}

}  // namespace

const Font* FontForSlot(int slot) {
    switch (slot) {
        case 31:
            return &packed::kFont31;
        case 32:
            return &packed::kFont32;
        case 34:
            return &packed::kFont34;
        case 35:
            return &packed::kFont35;
        case kFixedSlot:
            return &packed::kFixed14;
        default:
            return nullptr;
    }
}

const Font& CellFont() {
    return packed::kCell16;
}

int DrawFontText(Surface& s, int x, int y, int colour, const Font& font, int spacing,
                 std::u16string_view glyphs, int fixedAdvance) {
    for (const char16_t code : glyphs) {
        const Glyph* glyph = font.Find(code);
        if (!glyph) continue;
        for (int r = 0; r < glyph->height; ++r) {
            uint32_t bits = glyph->rows[static_cast<std::size_t>(r)];
            // Each pass takes the leftmost set bit and clears it: 0xA0000000 sets columns 0 and 2,
            // then the loop ends. Testing for zero first matters, as countl_zero(0) is 32, too far
            // to shift by.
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
                           int spacing, std::u16string_view glyphs, int fixedAdvance) {
    TextPixels count;
    for (const char16_t code : glyphs) {
        const Glyph* glyph = font.Find(code);
        if (!glyph) continue;
        for (int r = 0; r < glyph->height; ++r) {
            const uint32_t bits = glyph->rows[static_cast<std::size_t>(r)];
            // The clear pixels count too, so every column of the width is visited; the shift below
            // needs a width of at most 32. The spacing gap belongs to neither count.
            for (int column = 0; column < glyph->width; ++column) {
                // Only the low four bits of `colour` are compared, so 17 is looked for as 1.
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

int FontTextWidth(const Font& font, int spacing, std::u16string_view glyphs, int fixedAdvance) {
    int width = 0;
    for (const char16_t code : glyphs) {
        if (const Glyph* glyph = font.Find(code)) {
            // The last character's spacing is included: widths 6 and 5 with spacing 1 give 13.
            width += Advance(font, *glyph, spacing, fixedAdvance);
        }
    }
    return width;
}

void DrawCell(Surface& s, int x, int y, int fg, char16_t code) {
    constexpr int kCellWidth = 8, kCellHeight = 16;
    const Glyph* glyph = CellFont().Find(code);
    for (int r = 0; r < kCellHeight; ++r) {
        // An unknown code or a row below the glyph reads as no bits, so the whole cell is still
        // overwritten and nothing old shows through.
        const uint32_t bits =
            glyph && r < glyph->height ? glyph->rows[static_cast<std::size_t>(r)] : 0u;
        for (int i = 0; i < kCellWidth; ++i) {
            s.Set(x + i, y + r, (bits >> (31 - i)) & 1 ? fg : 0);
        }
    }
}

}  // namespace ok
