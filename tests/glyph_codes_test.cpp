// Glyph codes: code page 437's characters, the letters beyond it, the round trip and what cannot
// be converted.
#include "platform/glyph_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace ok {
namespace {

TEST(GlyphCodes, CodePage437Characters) {
    struct Case {
        const char* utf8;
        std::u16string codes;
    };
    for (const auto& c :
         {Case{"Ω", u"\xEA"}, Case{"µ", u"\xE6"}, Case{"ä", u"\x84"}, Case{"ö", u"\x94"},
          Case{"ü", u"\x81"}, Case{"ß", u"\xE1"}, Case{"Ä", u"\x8E"}, Case{"Ö", u"\x99"},
          Case{"Ü", u"\x9A"}, Case{"°", u"\xF8"}, Case{"φ", u"\xED"}, Case{"±", u"\xF1"},
          Case{"π", u"\xE3"}, Case{"«", u"\xAE"}, Case{"»", u"\xAF"}, Case{"¿", u"\xA8"},
          Case{"≈", u"\xF7"}, Case{"∙", u"\xF9"}, Case{"·", u"\xF9"}, Case{"─", u"\xC4"},
          Case{"┘", u"\xD9"}, Case{"μ", u"\xE6"}, Case{"Ω", u"\xEA"}, Case{"2,2kΩ", u"2,2k\xEA"},
          // Latin-1 letters code page 437 has keep their codes there.
          Case{"é", u"\x82"}, Case{"ó", u"\xA2"}, Case{"â", u"\x83"}, Case{"î", u"\x8C"}}) {
        EXPECT_EQ(Utf8ToGlyphs(c.utf8), c.codes) << c.utf8;
    }
    // Control codes pick the fonts' special glyphs and pass unchanged.
    EXPECT_EQ(Utf8ToGlyphs("\x07\x0D\x16"), u"\x07\x0D\x16");
    EXPECT_EQ(GlyphsToUtf8(u"\x07\x0D"), "\x07\x0D");
}

TEST(GlyphCodes, LettersBeyondCodePage437HaveCodesFrom256On) {
    // The blocks follow each other: the first character of each block has the code after the
    // last of the block before.
    struct Case {
        const char* utf8;
        char16_t code;
    };
    for (const auto& c :
         {Case{"À", 256}, Case{"Á", 257}, Case{"ý", 256 + 0x3D}, Case{"Ā", 320},
          Case{"ę", 320 + 0x19}, Case{"ſ", 320 + 0x7F}, Case{"Ș", 448}, Case{"ț", 451},
          Case{"Ѐ", 452}, Case{"Г", 452 + 0x13}, Case{"џ", 452 + 0x5F}, Case{"Ґ", 548},
          Case{"ґ", 549}, Case{"‘", 550}, Case{"’", 551}, Case{"“", 554}, Case{"„", 556}}) {
        EXPECT_EQ(Utf8ToGlyphs(c.utf8), std::u16string(1, c.code)) << c.utf8;
    }
    EXPECT_EQ(kGlyphCodes, 557);
    EXPECT_EQ(Utf8ToGlyphs("з’єднання"), u"\u01FB\u0227\u0218\u01F8\u0201\u01F4\u0201\u0201\u0213");
    EXPECT_EQ(Utf8ToGlyphs("Sınır"), u"S\u0171n\u0171r");  // ı is U+0131: 320 + 0x31
}

TEST(GlyphCodes, RoundTripsEveryCode) {
    for (int code = 0; code < kGlyphCodes; ++code) {
        const std::u16string one(1, static_cast<char16_t>(code));
        const std::u16string back = Utf8ToGlyphs(GlyphsToUtf8(one));
        // 0xFA, the middle dot, is drawn as the formula dot 0xF9. A Latin-1 letter of code page
        // 437 takes its code there, not the unused one of its block.
        const std::u16string want = code == 0xFA ? u"\xF9" : one;
        if (code >= 256 && code < 320 && back.size() == 1 && back[0] < 256) continue;
        EXPECT_EQ(back, want) << code;
    }
    EXPECT_EQ(GlyphsToUtf8(u"\xEA\xE6\x84"), "Ωµä");
    EXPECT_EQ(GlyphsToUtf8(Utf8ToGlyphs("Częstotliwość Гранична Frecvență Sınır")),
              "Częstotliwość Гранична Frecvență Sınır");
    EXPECT_EQ(GlyphsToUtf8(std::u16string(1, static_cast<char16_t>(kGlyphCodes))), "?");
}

TEST(GlyphCodes, UnknownAndMalformedGiveQuestionMarks) {
    struct Case {
        const char* utf8;
        std::u16string codes;
    };
    for (const auto& c : {Case{"€", u"?"}, Case{"\xF0\x9F\x98\x80", u"?"},    // no glyph code
                          Case{"ǅ", u"?"}, Case{"Ѡ", u"?"}, Case{"ғ", u"?"},  // beside the blocks
                          Case{"–", u"?"}, Case{"†", u"?"},
                          Case{"a\x80"
                               "b",
                               u"a?b"},        // stray continuation
                          Case{"\xC3", u"?"},  // truncated
                          Case{"\xE2\x89"
                               "x",
                               u"?x"},                        // truncated in a text
                          Case{"\xC0\xAF", u"??"},            // overlong
                          Case{"\xED\xA0\x80", u"?"},         // surrogate
                          Case{"\xF5\x80\x80\x80", u"????"},  // beyond U+10FFFF
                          Case{"\xFF", u"?"}}) {
        EXPECT_EQ(Utf8ToGlyphs(c.utf8), c.codes) << c.utf8;
    }
}

TEST(GlyphCodes, TheKeysThatMayBeTyped) {
    for (const char* ch : {"a", "?", "ä", "µ", "ś", "ı", "ș", "т", "н", "ї", "ґ", "Ý"})
        EXPECT_TRUE(HasGlyphCode(ch)) << ch;
    for (const char* ch : {"", "€", "ab", "\xC3", "\xF0\x9F\x98\x80"})
        EXPECT_FALSE(HasGlyphCode(ch)) << ch;
}

}  // namespace
}  // namespace ok
