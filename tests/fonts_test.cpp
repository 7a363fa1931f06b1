// The pixel fonts: widths, heights, special glyphs, drawing and the BDF reader.
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/glyph_codes.h"

namespace ok {
namespace {

struct WidthRow {
    int width;
    const char* chars;  // UTF-8
};

struct FontWidths {
    int slot;
    std::vector<WidthRow> rows;
};

// The advance widths the screens are laid out for, codes 32..126 first, then the other codes
// the texts use.
const FontWidths kWidths[] = {
    {31,
     {{3, "!'.I`ijl|"},
      {4, " (),:;[]frt"},
      {5, "*-1{}"},
      {6, "\"/<>J\\^sxyz"},
      {7, "$&+023456789=?BEFLST_abcdeghknopquv"},
      {8, "#CDGHKNOPQRU~"},
      {9, "%AMVWXYZmw"},
      {12, "@"},
      {7, "äöüß"},
      {9, "Ä"},
      {8, "ÖÜ"},
      {8, "°µΩφ±─┘"},
      {6, "π"},
      {7, "«»¿"}}},
    {32,
     {{2, "!:Iil"},
      {3, "',.;`t|"},
      {4, " \"()1fj{}"},
      {5, "<>J[]kr"},
      {6, "#$%&*+-/023456789=?@ABCDEFGHKLMNOPQRSTUVWXYZ\\^_abcdeghmnopqsuvwxyz~"},
      {5, "ä"},
      {6, "öüßÄÖÜ°µΩφ±─┘π«»¿"}}},
    {34,
     {{2, "~"},
      {3, "!'.:I`il|"},
      {4, "(),;[]j"},
      {5, "-/1frt{}"},
      {7, "\"$*023456789<>?J\\abcdeghknopqsuz"},
      {8, " &=CEFLS^"},
      {9, "#+ABDGHKNOPQRTUV_vxy"},
      {10, "XZ"},
      {11, "MYmw"},
      {12, "%"},
      {13, "@"},
      {15, "W"},
      {7, "äöüß"},
      {9, "ÄÖÜ"}}},
    {35,
     {{2, "!'.:I`ijl|"},
      {3, " (),;[]frt"},
      {4, "\"*1{}"},
      {5, "-/<>J\\sxyz"},
      {6, "#$&+023456789?BEFLNST^abcdeghknopquv"},
      {7, "=CDGHKOPQRU_"},
      {8, "%AMVXYZmw~"},
      {11, "@"},
      {12, "W"},
      {6, "äöüß"},
      {8, "Ä"},
      {7, "ÖÜ"}}},
};

const Font& Slot(int slot) {
    const Font* font = FontForSlot(slot);
    EXPECT_NE(font, nullptr) << slot;
    return *font;
}

TEST(Fonts, EveryListedWidth) {
    for (const auto& font : kWidths) {
        std::string printable;  // every code 32..126 must be listed exactly once
        for (const auto& row : font.rows) {
            for (const char16_t code : Utf8ToGlyphs(row.chars)) {
                const Glyph* glyph = Slot(font.slot).Find(code);
                ASSERT_NE(glyph, nullptr) << font.slot << " code " << int(code);
                EXPECT_EQ(glyph->width, row.width)
                    << "font " << font.slot << " '" << GlyphsToUtf8(std::u16string(1, code)) << "'";
                if (code >= 32 && code < 127) printable += static_cast<char>(code);
            }
        }
        std::sort(printable.begin(), printable.end());
        EXPECT_EQ(printable.size(), 95u) << font.slot;
        EXPECT_EQ(std::unique(printable.begin(), printable.end()), printable.end()) << font.slot;
    }
}

// Whether a glyph code beyond code page 437 is a letter's own: a letter code page 437 has keeps
// its code there, and the code of its block stays unused.
bool OwnCodeBeyond437(int code) {
    const std::u16string one(1, static_cast<char16_t>(code));
    return code >= kFirstCodeBeyond437 && Utf8ToGlyphs(GlyphsToUtf8(one)) == one;
}

TEST(Fonts, LineHeightsAndCodeRanges) {
    struct Case {
        const Font* font;
        int lineHeight, last437;  // the last code page 437 code it has
    };
    for (const auto& c : {Case{FontForSlot(31), 12, 255}, Case{FontForSlot(32), 8, 255},
                          Case{FontForSlot(34), 16, 225}, Case{FontForSlot(35), 12, 225},
                          Case{FontForSlot(2), 14, 255}, Case{&CellFont(), 16, 255}}) {
        ASSERT_NE(c.font, nullptr);
        EXPECT_EQ(c.font->lineHeight, c.lineHeight) << c.font->slot;
        EXPECT_EQ(c.font->firstCode, 0) << c.font->slot;
        EXPECT_EQ(c.font->lastCode, kGlyphCodes - 1) << c.font->slot;
        for (int code = 0; code < kGlyphCodes; ++code) {
            const bool has =
                code < kFirstCodeBeyond437 ? code <= c.last437 : OwnCodeBeyond437(code);
            EXPECT_EQ(c.font->Find(static_cast<char16_t>(code)) != nullptr, has)
                << c.font->slot << " code " << code;
        }
    }
    EXPECT_EQ(FontForSlot(33), nullptr);
    EXPECT_EQ(FontForSlot(0), nullptr);
}

TEST(Fonts, GlyphsStayInsideTheirAdvanceAndFixedCells) {
    for (const Font* font : {FontForSlot(31), FontForSlot(32), FontForSlot(34), FontForSlot(35),
                             FontForSlot(2), &CellFont()}) {
        for (int code = font->firstCode; code <= font->lastCode; ++code) {
            const Glyph* g = font->Find(static_cast<char16_t>(code));
            if (!g) continue;  // codes of no glyph: LineHeightsAndCodeRanges
            ASSERT_EQ(static_cast<int>(g->rows.size()), g->height);
            for (const uint32_t row : g->rows) {
                // Ink right of the advance would overwrite the next character.
                EXPECT_EQ(g->width < 32 ? row << g->width : 0u, 0u)
                    << font->slot << " code " << code;
            }
            if (font->slot == 2 || font == &CellFont()) {
                EXPECT_EQ(g->width, 8) << code;
                EXPECT_EQ(g->height, font->lineHeight) << code;
            }
        }
    }
}

TEST(Fonts, FiveTallBoxGlyphsInFont31) {
    const Font& f = Slot(31);
    int tall = 0;
    for (const Glyph& g : f.glyphs) {
        if (!g.present || g.height <= 12) continue;
        ++tall;
        EXPECT_EQ(g.height, 14);
    }
    EXPECT_EQ(tall, 5);
    // The Enter symbol's pieces meet: the triangle's tip row (drawn 4 below the "┘") lines up
    // with the bar of "─" (1 below) and the foot of "┘".
    const Glyph* corner = f.Find(0xD9);
    const Glyph* bar = f.Find(0xC4);
    const Glyph* head = f.Find(7);
    ASSERT_TRUE(corner && bar && head);
    EXPECT_EQ(corner->height, 14);
    EXPECT_EQ(bar->rows[6], 0xFF000000u);   // 8 pixels, row 6 of "─" is y + 7
    EXPECT_EQ(head->rows[3], 0xF8000000u);  // tip row of the triangle, also y + 7
    EXPECT_NE(corner->rows[7] & 0xF0000000u, 0u);
}

int Ink(const Glyph& g, int row) {
    return std::popcount(g.rows[static_cast<std::size_t>(row)]);
}

int InkColumn(const Glyph& g, int column) {
    int n = 0;
    for (const uint32_t row : g.rows) n += (row >> (31 - column)) & 1;
    return n;
}

TEST(Fonts, SpecialGlyphsOfFont31) {
    struct Case {
        int code, width, height;
    };
    const Font& f = Slot(31);
    for (const auto& c : {Case{6, 8, 7}, Case{7, 5, 7}, Case{13, 8, 8}, Case{14, 8, 8},
                          Case{21, 7, 7}, Case{22, 7, 7}}) {
        const Glyph* g = f.Find(static_cast<uint8_t>(c.code));
        ASSERT_NE(g, nullptr) << c.code;
        EXPECT_EQ(g->width, c.width) << c.code;
        EXPECT_EQ(g->height, c.height) << c.code;
    }
    // 7 points left: one pixel at the tip column, the full height at its base.
    EXPECT_EQ(InkColumn(*f.Find(7), 0), 1);
    EXPECT_EQ(InkColumn(*f.Find(7), 4), 7);
    // 21 points up, 22 down: the tip is a single pixel.
    EXPECT_EQ(Ink(*f.Find(21), 0), 1);
    EXPECT_EQ(Ink(*f.Find(22), 6), 1);
    EXPECT_GT(Ink(*f.Find(22), 0), 1);
    // The circled R and C differ inside the same ring.
    EXPECT_EQ(f.Find(13)->rows[0], f.Find(14)->rows[0]);
    EXPECT_NE(f.Find(13)->rows[3], f.Find(14)->rows[3]);
}

// An arrow's head is the wide end: next to its tip lie more pixels than next to the shaft's end.
// Returns +1 when the head is at the high end (down, right), -1 at the low end (up, left).
int HeadDirection(const Glyph& g, bool vertical) {
    std::vector<int> ink;
    const int n = vertical ? g.height : g.width;
    for (int i = 0; i < n; ++i) ink.push_back(vertical ? Ink(g, i) : InkColumn(g, i));
    int first = 0, last = n - 1;
    while (first < n && ink[first] == 0) ++first;
    while (last > first && ink[last] == 0) --last;
    if (last - first < 3) return 0;
    const int low = ink[first + 1], high = ink[last - 1];
    return high > low ? 1 : low > high ? -1 : 0;
}

TEST(Fonts, ArrowsOfFont32) {
    const Font& f = Slot(32);
    EXPECT_EQ(Utf8ToGlyphs("↑↓→"), u"\x18\x19\x1A");
    ASSERT_TRUE(f.Find(24) && f.Find(25) && f.Find(26));
    EXPECT_EQ(HeadDirection(*f.Find(24), true), -1);
    EXPECT_EQ(HeadDirection(*f.Find(25), true), 1);
    EXPECT_EQ(HeadDirection(*f.Find(26), false), 1);
}

TEST(Fonts, OrtskurvenInFont34AdvancesBy78) {
    Surface s;
    EXPECT_EQ(DrawFontText(s, 70, 0, 14, Slot(34), 1, u"Ortskurven"), 70 + 78);
    EXPECT_EQ(FontTextWidth(Slot(34), 1, u"Ortskurven"), 78);
}

TEST(Fonts, CodesBeyondTheFontAreSkipped) {
    Surface s;
    const std::u16string omega = Utf8ToGlyphs("Ω");
    ASSERT_EQ(omega, u"\xEA");
    EXPECT_EQ(DrawFontText(s, 10, 10, 15, Slot(35), 1, omega), 10);
    EXPECT_EQ(FontTextWidth(Slot(35), 1, u"R" + omega + u"R"), 2 * (7 + 1));
    for (int p : s.Pixels()) ASSERT_EQ(p, 0);
    // Font 31 has it.
    EXPECT_EQ(DrawFontText(s, 10, 10, 15, Slot(31), 1, omega), 10 + 8 + 1);
}

TEST(Fonts, FixedAdvanceOfSlot2) {
    Surface s;
    const Font& f = Slot(2);
    EXPECT_EQ(DrawFontText(s, 490, 385, 15, f, 14, u"fg = 1kHz", 8), 490 + 9 * 8);
    EXPECT_EQ(FontTextWidth(f, 14, u"fg = 1kHz", 8), 72);
    // The height given where other fonts take the spacing does not widen the text.
    EXPECT_EQ(DrawFontText(s, 0, 0, 15, f, 14, u"abc"), 24);
    EXPECT_EQ(FontTextWidth(f, 14, u"abc"), 24);
}

// A background of stripes, so that any pixel a text call should not touch shows.
void Stripes(Surface& s) {
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) s.Set(x, y, (x + y) % 3 == 0 ? 9 : 0);
    }
}

TEST(Fonts, TextIsTransparentAndRedrawErases) {
    for (int slot : {31, 32, 34, 35, 2}) {
        Surface s;
        Stripes(s);
        const Surface before = s;
        const std::u16string text = Utf8ToGlyphs("Wählen Sie µF ±5 Ω ─┘");
        DrawFontText(s, 3, 5, 4, Slot(slot), 1, text, slot == 2 ? 8 : 0);
        int written = 0;
        for (std::size_t i = 0; i < s.Pixels().size(); ++i) {
            if (s.Pixels()[i] != before.Pixels()[i]) {
                ASSERT_EQ(s.Pixels()[i], 4);
                ++written;
            }
        }
        EXPECT_GT(written, 20) << slot;
        // Drawn again in another colour: exactly the glyph pixels change again.
        const Surface red = s;
        DrawFontText(s, 3, 5, 14, Slot(slot), 1, text, slot == 2 ? 8 : 0);
        for (std::size_t i = 0; i < s.Pixels().size(); ++i) {
            const bool glyph = red.Pixels()[i] == 4 && before.Pixels()[i] != 4;
            EXPECT_EQ(s.Pixels()[i], glyph ? 14 : before.Pixels()[i]) << slot << " at " << i;
            if (s.Pixels()[i] != (glyph ? 14 : before.Pixels()[i])) break;
        }
    }
}

TEST(Fonts, TextClipsAtTheScreenEdge) {
    Surface s;
    EXPECT_EQ(DrawFontText(s, 630, 475, 15, Slot(34), 1, u"WWW"), 630 + 3 * 16);
    // Whatever falls off the right edge must not wrap into the next rows' left end.
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.Get(x, y), 0) << x << "," << y;
    }
    int shown = 0;
    for (int y = 475; y < kScreenHeight; ++y) {
        for (int x = 630; x < kScreenWidth; ++x) shown += s.Get(x, y) == 15;
    }
    EXPECT_GT(shown, 0);
}

TEST(Fonts, DrawCellIsOpaque) {
    Surface s;
    s.Clear(5);
    DrawCell(s, 8, 16, 14, 'A');
    int fg = 0, bg = 0;
    for (int y = 16; y < 32; ++y) {
        for (int x = 8; x < 16; ++x) {
            const int p = s.Get(x, y);
            ASSERT_TRUE(p == 14 || p == 0) << x << "," << y;
            (p == 14 ? fg : bg)++;
        }
    }
    EXPECT_GT(fg, 10);
    EXPECT_GT(bg, 60);
    // Nothing outside the cell changes.
    EXPECT_EQ(s.Get(7, 16), 5);
    EXPECT_EQ(s.Get(16, 31), 5);
    EXPECT_EQ(s.Get(8, 15), 5);
    EXPECT_EQ(s.Get(15, 32), 5);
    // A blank overwrites the whole cell with colour 0.
    DrawCell(s, 8, 16, 14, ' ');
    for (int y = 16; y < 32; ++y) {
        for (int x = 8; x < 16; ++x) ASSERT_EQ(s.Get(x, y), 0);
    }
    // Ω and µ of the value panel have glyphs.
    for (const char16_t code : Utf8ToGlyphs("Ωµ┘śЇ")) {
        EXPECT_NE(CellFont().Find(code), nullptr);
        DrawCell(s, 0, 0, 7, code);
        int set = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) set += s.Get(x, y) == 7;
        }
        EXPECT_GT(set, 5);
    }
}

// The program's fonts are packed at build time; they are exactly what their BDF sources say.
TEST(Fonts, TheBuiltInFontsAreTheirBdfSources) {
    struct Case {
        const Font* font;
        const char* file;
    };
    for (const Case& c : {Case{FontForSlot(31), "font31"}, Case{FontForSlot(32), "font32"},
                          Case{FontForSlot(34), "font34"}, Case{FontForSlot(35), "font35"},
                          Case{FontForSlot(2), "fixed14"}, Case{&CellFont(), "cell16"}}) {
        ASSERT_NE(c.font, nullptr) << c.file;
        std::ifstream in(std::string(OK_SOURCE_DIR) + "/fonts/" + c.file + ".bdf");
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        ASSERT_GT(text.size(), 1000u) << c.file;
        const ParsedFont parsed = ParseBdf(text, c.font->slot);
        const Font& want = parsed.font;
        EXPECT_EQ(c.font->lineHeight, want.lineHeight) << c.file;
        EXPECT_EQ(c.font->firstCode, want.firstCode) << c.file;
        EXPECT_EQ(c.font->lastCode, want.lastCode) << c.file;
        ASSERT_EQ(c.font->glyphs.size(), want.glyphs.size()) << c.file;
        for (std::size_t code = 0; code < want.glyphs.size(); ++code) {
            const Glyph& g = c.font->glyphs[code];
            const Glyph& w = want.glyphs[code];
            EXPECT_EQ(g.present, w.present) << c.file << " code " << code;
            EXPECT_EQ(g.width, w.width) << c.file << " code " << code;
            ASSERT_EQ(g.height, w.height) << c.file << " code " << code;
            ASSERT_EQ(g.rows.size(), w.rows.size()) << c.file << " code " << code;
            for (std::size_t r = 0; r < w.rows.size(); ++r)
                EXPECT_EQ(g.rows[r], w.rows[r]) << c.file << " code " << code << " row " << r;
        }
    }
}

TEST(Fonts, ParseBdfSurvivesDamagedText) {
    const ParsedFont parsedEmpty = ParseBdf("", 31);
    const Font& empty = parsedEmpty.font;
    EXPECT_EQ(empty.glyphs.size(), static_cast<std::size_t>(kGlyphCodes));
    EXPECT_EQ(empty.Find('A'), nullptr);

    const ParsedFont parsedDamaged = ParseBdf(
        "STARTFONT 2.1\nFONT_ASCENT 10\nFONT_DESCENT 2\n"
        "STARTCHAR a\nENCODING 65\nDWIDTH 5 0\nBBX 40 20 -3 -30\nBITMAP\nFFZZ\n",  // box ignored
        31);
    const Font& damaged = parsedDamaged.font;
    ASSERT_NE(damaged.Find('A'), nullptr);
    EXPECT_EQ(damaged.Find('A')->width, 5);
    EXPECT_EQ(damaged.lineHeight, 12);

    const ParsedFont parsedClipped = ParseBdf(
        "FONT_ASCENT 4\nFONT_DESCENT 0\n"
        "STARTCHAR x\nENCODING 3000\nDWIDTH 3 0\nBBX 2 1 0 0\nBITMAP\nC0\nENDCHAR\n"
        "STARTCHAR y\nENCODING 66\nDWIDTH 3 0\nBBX 8 6 30 0\nBITMAP\nFF\nFF\nFF\nFF\nFF\nFF\n"
        "ENDCHAR\n",
        32);
    const Font& clipped = parsedClipped.font;
    EXPECT_EQ(clipped.lastCode, 66);  // 3000 is no glyph code
    const Glyph* b = clipped.Find('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->height, 4);      // rows above the line's top are dropped
    EXPECT_EQ(b->rows[0], 0x3u);  // columns 30 and 31 kept, the rest clipped
}

// The letters beyond code page 437, in every font.

struct FontOfText {
    const Font* font;
    int spacing;  // as the screens draw it; the fixed fonts advance 8
};

std::vector<FontOfText> EveryFont() {
    return {{FontForSlot(31), 1}, {FontForSlot(32), 1}, {FontForSlot(34), 1},
            {FontForSlot(35), 1}, {FontForSlot(2), 0},  {&CellFont(), 0}};
}

bool Fixed(const Font& font) {
    return font.slot == 2 || &font == &CellFont();
}

TEST(Fonts, FourLanguagesDrawWithoutQuestionMarks) {
    struct Case {
        const char* text;
        const char* base;  // the same letters without their marks
    };
    for (const Case& c :
         {Case{"Częstotliwość graniczna", "Czestotliwosc graniczna"},
          Case{"Sınır frekansı", "Sinir frekansi"},
          Case{"Frecvență de tăiere", "Frecventa de taiere"}, Case{"Гранична частота", nullptr}}) {
        const std::u16string codes = Utf8ToGlyphs(c.text);
        ASSERT_EQ(codes.find(u'?'), std::u16string::npos) << c.text;
        for (const FontOfText& f : EveryFont()) {
            ASSERT_NE(f.font, nullptr);
            const int advance = Fixed(*f.font) ? 8 : 0;
            int sum = 0;
            for (const char16_t code : codes) {
                const Glyph* g = f.font->Find(code);
                ASSERT_NE(g, nullptr)
                    << c.text << " in font " << f.font->slot << " code " << int{code};
                int ink = 0;
                for (const uint32_t row : g->rows) ink += std::popcount(row);
                EXPECT_EQ(ink > 0, code != u' ') << c.text << " in " << f.font->slot;
                sum += advance > 0 ? advance : g->width + f.spacing;
            }
            // The width is the sum of the glyphs' advances, drawn or measured.
            const int width = FontTextWidth(*f.font, f.spacing, codes, advance);
            EXPECT_EQ(width, sum) << c.text << " in " << f.font->slot;
            Surface s;
            EXPECT_EQ(DrawFontText(s, 4, 100, 15, *f.font, f.spacing, codes, advance), 4 + width);
            if (Fixed(*f.font)) {
                EXPECT_EQ(width, 8 * static_cast<int>(codes.size()));
            }
            // A letter with a mark is at least as wide as the letter without.
            if (c.base && !Fixed(*f.font)) {
                const std::u16string base = Utf8ToGlyphs(c.base);
                ASSERT_EQ(base.size(), codes.size());
                for (std::size_t i = 0; i < codes.size(); ++i) {
                    EXPECT_GE(f.font->Find(codes[i])->width, f.font->Find(base[i])->width)
                        << c.text << " letter " << i << " in " << f.font->slot;
                }
            }
        }
    }
}

std::vector<uint32_t> Pixels(const Glyph& g) {
    std::vector<uint32_t> out{static_cast<uint32_t>(g.width)};
    for (const uint32_t row : g.rows) out.push_back(row);
    return out;
}

TEST(Fonts, EveryLetterOfTheAlphabetsIsToldApart) {
    // Within one alphabet no letter beyond code page 437 draws like another letter: the marks
    // survive the narrow widths (ł beside l, ı beside i, ї beside і, ř beside r). (Code page
    // 437's own glyphs stay as they are, I and l alike in fonts 32 and 35.)
    const char* const alphabets[] = {
        "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻaąbcćdeęfghijklłmnńoóprsśtuwyzźż",  // Polish
        "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽaábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž",
        "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZabcçdefgğhıijklmnoöprsştuüvyz",          // Turkish
        "AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZaăâbcdefghiîjklmnopqrsștțuvwxyz",      // Romanian
        "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюя",  // Ukrainian
    };
    for (const FontOfText& f : EveryFont()) {
        for (const char* alphabet : alphabets) {
            const std::u16string codes = Utf8ToGlyphs(alphabet);
            ASSERT_EQ(codes.find(u'?'), std::u16string::npos) << alphabet;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                for (std::size_t j = i + 1; j < codes.size(); ++j) {
                    if (codes[i] < kFirstCodeBeyond437 && codes[j] < kFirstCodeBeyond437) continue;
                    const Glyph* a = f.font->Find(codes[i]);
                    const Glyph* b = f.font->Find(codes[j]);
                    ASSERT_TRUE(a && b);
                    EXPECT_NE(Pixels(*a), Pixels(*b))
                        << "font " << f.font->slot << ": "
                        << GlyphsToUtf8(std::u16string{codes[i], u' ', codes[j]});
                }
            }
        }
    }
}

TEST(Fonts, CyrillicLettersShapedLikeLatinOnesAreThoseGlyphs) {
    // The sources draw them alike, so the screens do: "Сила" and "Cила" look the same.
    const std::u16string cyrillic = Utf8ToGlyphs("АНОСеос");
    const std::u16string latin = Utf8ToGlyphs("AHOCeoc");
    for (const FontOfText& f : EveryFont()) {
        for (std::size_t i = 0; i < latin.size(); ++i) {
            ASSERT_GE(cyrillic[i], kFirstCodeBeyond437);
            EXPECT_EQ(Pixels(*f.font->Find(cyrillic[i])), Pixels(*f.font->Find(latin[i])))
                << "font " << f.font->slot << " letter " << i;
        }
    }
}

}  // namespace
}  // namespace ok
