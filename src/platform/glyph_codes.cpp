#include "platform/glyph_codes.h"

#include <cstdint>

namespace ok {

namespace {

// Unicode of code page 437 codes 0x80..0xFF.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80 Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88 ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90 É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0 á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8 ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0 ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8 ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0 └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8 ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0 ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8 ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0 α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8 Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8 ° ∙ · √ ⁿ ² ■ nbsp
};

struct Alias {
    char32_t unicode;
    char16_t code;
};

// Characters that reach the screen as a code page 437 code although the table above does not
// give them: the symbols of the control codes (the fonts draw them, e.g. the arrows 24..26),
// and look-alikes that texts may use in place of the table's character.
constexpr Alias kAliases[] = {
    {0x00B7, 0xF9},  // · middle dot: the multiplication dot of the formulas
    {0x03BC, 0xE6},  // μ Greek mu: micro
    {0x2126, 0xEA},  // Ω ohm sign
    {0x03B2, 0xE1},  // β
    {0x263A, 0x01}, {0x263B, 0x02}, {0x2665, 0x03}, {0x2666, 0x04}, {0x2663, 0x05}, {0x2660, 0x06},
    {0x2022, 0x07}, {0x25D8, 0x08}, {0x25CB, 0x09}, {0x25D9, 0x0A}, {0x2642, 0x0B}, {0x2640, 0x0C},
    {0x266A, 0x0D}, {0x266B, 0x0E}, {0x263C, 0x0F}, {0x25BA, 0x10}, {0x25C4, 0x11}, {0x2195, 0x12},
    {0x203C, 0x13}, {0x00B6, 0x14}, {0x00A7, 0x15}, {0x25AC, 0x16}, {0x21A8, 0x17}, {0x2191, 0x18},
    {0x2193, 0x19}, {0x2192, 0x1A}, {0x2190, 0x1B}, {0x221F, 0x1C}, {0x2194, 0x1D}, {0x25B2, 0x1E},
    {0x25BC, 0x1F}, {0x2302, 0x7F},
};

// The glyph code of a character; '?' when it has none.
char16_t ToGlyph(char32_t u) {
    if (u < 0x80) return static_cast<char16_t>(u);
    for (const Alias& a : kAliases) {
        if (a.unicode == u) return a.code;
    }
    for (int i = 0; i < 128; ++i) {
        if (kHigh[i] == u) return static_cast<char16_t>(0x80 + i);
    }
    int code = kFirstCodeBeyond437;
    for (const GlyphBlock& b : kGlyphBlocks) {
        if (u >= b.first && u <= b.last) return static_cast<char16_t>(code + (u - b.first));
        code += static_cast<int>(b.last - b.first + 1);
    }
    return u'?';
}

// The character of a glyph code.
char32_t FromGlyph(char16_t code) {
    if (code < 0x80) return code;
    if (code < kFirstCodeBeyond437) return kHigh[code - 0x80];
    int first = kFirstCodeBeyond437;
    for (const GlyphBlock& b : kGlyphBlocks) {
        const int size = static_cast<int>(b.last - b.first + 1);
        if (code < first + size) return b.first + static_cast<char32_t>(code - first);
        first += size;
    }
    return U'?';
}

// Decodes one UTF-8 character from the front of `s` and removes it. Returns false for a
// malformed sequence (stray continuation byte, truncation, overlong form, surrogate, beyond
// U+10FFFF); then only the bytes that could belong to it are removed.
bool DecodeUtf8(std::string_view& s, char32_t& out) {
    const auto byte = [&s](std::size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(0);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        out = lead;
        s.remove_prefix(1);
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, out = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, out = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, out = lead & 0x07, min = 0x10000;
    } else {
        s.remove_prefix(1);
        return false;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= s.size() || (byte(i) & 0xC0) != 0x80) {
            s.remove_prefix(static_cast<std::size_t>(i));
            return false;
        }
        out = out << 6 | (byte(i) & 0x3F);
    }
    s.remove_prefix(static_cast<std::size_t>(length));
    return out >= min && out <= 0x10FFFF && !(out >= 0xD800 && out <= 0xDFFF);
}

void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | u >> 6);
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | u >> 12);
        out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToGlyphs(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t u = 0;
        out += DecodeUtf8(utf8, u) ? ToGlyph(u) : u'?';
    }
    return out;
}

bool HasGlyphCode(std::string_view utf8) {
    if (utf8.empty()) return false;
    char32_t u = 0;
    return DecodeUtf8(utf8, u) && utf8.empty() && (u == U'?' || ToGlyph(u) != u'?');
}

std::size_t Utf8CharLength(std::string_view utf8) {
    if (utf8.empty()) return 0;
    std::string_view rest = utf8;
    char32_t u = 0;
    return DecodeUtf8(rest, u) ? utf8.size() - rest.size() : 0;
}

std::string GlyphsToUtf8(std::u16string_view glyphs) {
    std::string out;
    out.reserve(glyphs.size() * 2);
    for (const char16_t code : glyphs) AppendUtf8(out, FromGlyph(code));
    return out;
}

}  // namespace ok
