// Texts are UTF-8 in the program; the fonts are indexed by glyph code. The conversion happens
// once, where text is drawn: codes 0..255 are code page 437 (the classic program's characters,
// drawn as they always were), the letters it lacks have codes from 256 on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ok {

// The letters beyond code page 437, in the order of their glyph codes: each block's characters
// that code page 437 does not have take the codes from kFirstCodeBeyond437 on, one a character of
// the block (the ones it has leave their codes unused). tools/make_fonts.py draws them in this
// order; fonts/README.md lists the blocks.
struct GlyphBlock {
    char32_t first, last;
};
inline constexpr GlyphBlock kGlyphBlocks[] = {
    {0x00C0, 0x00FF},  // the letters of Latin-1 (Á Í Ó Ú Ý ý Â Î ...)
    {0x0100, 0x017F},  // Latin Extended-A: Polish, Czech, Turkish, Romanian
    {0x0218, 0x021B},  // Ș ș Ț ț of Romanian (Latin Extended-B)
    {0x0400, 0x045F},  // Cyrillic, Ukrainian's Є І Ї among them
    {0x0490, 0x0491},  // Ґ ґ of Ukrainian
    {0x2018, 0x201E},  // ‘ ’ ‚ ‛ “ ” „: Ukrainian's apostrophe, the quotes of many languages
};
inline constexpr int kFirstCodeBeyond437 = 256;
// One more than the highest glyph code.
inline constexpr int kGlyphCodes = [] {
    int codes = kFirstCodeBeyond437;
    for (const GlyphBlock& b : kGlyphBlocks) codes += static_cast<int>(b.last - b.first + 1);
    return codes;
}();

// Bytes below 0x80 stay as they are (control codes select the fonts' special glyphs); every other
// character becomes its code page 437 code, else its code beyond, or '?' when it has none.
// Malformed UTF-8 gives '?'.
std::u16string Utf8ToGlyphs(std::string_view utf8);
// The inverse; codes below 0x80 stay as they are, codes beyond every block give '?'.
std::string GlyphsToUtf8(std::u16string_view glyphs);
// Whether `utf8`, one character, has a glyph code (the keys that may be typed).
bool HasGlyphCode(std::string_view utf8);
// The length in bytes of the well-formed UTF-8 character at the front of `utf8`; 0 when it is
// empty or starts with a malformed sequence (a stray continuation byte, a truncation, an overlong
// form, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view utf8);

}  // namespace ok
