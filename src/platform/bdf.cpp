// BDF text read into a font: what the build's font packer turns into the program's tables.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"

namespace ok {

namespace {

// Splits off the next line (without its line end) from `text`.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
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
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return word;
}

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

// A glyph as read, one word a row.
struct ReadGlyph {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rows;
    bool present = false;
};

// Turns the bitmap lines of one glyph into rows counted from the font's top line.
ReadGlyph BuildGlyph(const PendingGlyph& g, int ascent, std::string_view& text) {
    ReadGlyph glyph;
    glyph.width = g.advance;
    glyph.present = true;
    const int top = ascent - (g.boxY + g.boxHeight);  // row of the box's first line
    glyph.height = std::max(0, std::min(kMaxRows, top + g.boxHeight));
    glyph.rows.assign(static_cast<std::size_t>(glyph.height), 0u);
    for (int r = 0; r < g.boxHeight && !text.empty(); ++r) {
        const std::string_view hex = NextLine(text);
        if (hex == "ENDCHAR") break;
        const int row = top + r;
        if (row < 0 || row >= glyph.height) continue;
        // The box's pixels i = 0, 1, ... from bit 63 of a 64-bit word down, four for each hex
        // digit (a digit that is none: four blank pixels), cut at the box width; then moved to
        // their columns boxX + i, from bit 31 down, dropping what lies outside 0..31.
        uint64_t pixels = 0;
        const std::size_t digits = std::min<std::size_t>(hex.size(), (g.boxWidth + 3) / 4);
        for (std::size_t k = 0; k < digits; ++k) {
            const int value = HexDigit(hex[k]);
            if (value > 0) pixels |= static_cast<uint64_t>(value) << (60 - 4 * k);
        }
        pixels &= ~(~uint64_t{0} >> g.boxWidth);  // a box is at most 32 wide
        glyph.rows[static_cast<std::size_t>(row)] =
            static_cast<uint32_t>(pixels >> (kMaxColumns + g.boxX));
    }
    return glyph;
}

// The rows of every glyph packed into `font.bits`: as many bytes a row as reach the glyph's last
// pixel column that is ever set.
void Pack(const std::vector<ReadGlyph>& read, ParsedFont& font) {
    std::vector<uint32_t> firsts(read.size()), bytes(read.size());
    std::size_t size = 0;
    for (std::size_t code = 0; code < read.size(); ++code) {
        uint32_t ink = 0;
        for (const uint32_t row : read[code].rows) ink |= row;
        const uint32_t columns = ink ? 32u - static_cast<uint32_t>(std::countr_zero(ink)) : 0u;
        bytes[code] = (columns + 7) / 8;
        firsts[code] = static_cast<uint32_t>(size);
        size += bytes[code] * read[code].rows.size();
    }
    font.bits.assign(size, 0);
    font.glyphs.assign(read.size(), Glyph{});
    for (std::size_t code = 0; code < read.size(); ++code) {
        const ReadGlyph& g = read[code];
        std::size_t at = firsts[code];
        for (const uint32_t row : g.rows) {
            for (uint32_t i = 0; i < bytes[code]; ++i)
                font.bits[at++] = static_cast<uint8_t>(row >> (24 - 8 * i));
        }
        font.glyphs[code] = {
            g.width, g.height,
            GlyphRows(font.bits.data(), firsts[code], static_cast<int>(bytes[code]), g.height),
            g.present};
    }
    font.font.glyphs = font.glyphs;
}

}  // namespace

ParsedFont ParseBdf(std::string_view text, int slot) {
    ParsedFont parsed;
    Font& font = parsed.font;
    font.slot = slot;
    std::vector<ReadGlyph> glyphs(kGlyphCodes);
    int ascent = 0, descent = 0;
    PendingGlyph pending;
    int first = kGlyphCodes, last = -1;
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
            if (ReadInt(line, a) && ReadInt(line, b) && ReadInt(line, c) && ReadInt(line, d) &&
                a >= 0 && a <= kMaxColumns && b >= 0 && b <= kMaxRows && c > -kMaxColumns &&
                c < kMaxColumns && d > -kMaxRows && d < kMaxRows) {
                pending.boxWidth = a;
                pending.boxHeight = b;
                pending.boxX = c;
                pending.boxY = d;
            }
        } else if (key == "BITMAP") {
            ReadGlyph glyph = BuildGlyph(pending, ascent, text);
            if (pending.code >= 0 && pending.code < kGlyphCodes) {
                glyphs[static_cast<std::size_t>(pending.code)] = std::move(glyph);
                first = std::min(first, pending.code);
                last = std::max(last, pending.code);
            }
            pending = PendingGlyph{};
        }
    }
    font.lineHeight = ascent + descent;
    font.firstCode = last >= 0 ? first : 0;
    font.lastCode = last >= 0 ? last : -1;
    Pack(glyphs, parsed);
    return parsed;
}

}  // namespace ok
