// Code page 437: the known characters, the round trip and what cannot be converted.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace ok {
namespace {

TEST(Cp437, KnownCharacters) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    for (const auto& c :
         {Case{"Ω", "\xEA"}, Case{"µ", "\xE6"}, Case{"ä", "\x84"}, Case{"ö", "\x94"},
          Case{"ü", "\x81"}, Case{"ß", "\xE1"}, Case{"Ä", "\x8E"}, Case{"Ö", "\x99"},
          Case{"Ü", "\x9A"}, Case{"°", "\xF8"}, Case{"φ", "\xED"}, Case{"±", "\xF1"},
          Case{"π", "\xE3"}, Case{"«", "\xAE"}, Case{"»", "\xAF"}, Case{"¿", "\xA8"},
          Case{"≈", "\xF7"}, Case{"∙", "\xF9"}, Case{"·", "\xF9"}, Case{"─", "\xC4"},
          Case{"┘", "\xD9"}, Case{"μ", "\xE6"}, Case{"Ω", "\xEA"}, Case{"2,2kΩ", "2,2k\xEA"}}) {
        EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
    }
    // Control codes pick the fonts' special glyphs and pass unchanged.
    EXPECT_EQ(Utf8ToCp437("\x07\x0D\x16"), "\x07\x0D\x16");
    EXPECT_EQ(Cp437ToUtf8("\x07\x0D"), "\x07\x0D");
}

TEST(Cp437, RoundTripsEveryCode) {
    for (int code = 0; code < 256; ++code) {
        const std::string one(1, static_cast<char>(code));
        const std::string back = Utf8ToCp437(Cp437ToUtf8(one));
        // 0xFA, the middle dot, is drawn as the formula dot 0xF9.
        EXPECT_EQ(back, code == 0xFA ? std::string("\xF9") : one) << code;
    }
    EXPECT_EQ(Cp437ToUtf8("\xEA\xE6\x84"), "Ωµä");
}

TEST(Cp437, UnknownAndMalformedGiveQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    for (const auto& c : {Case{"€", "?"}, Case{"\xF0\x9F\x98\x80", "?"},  // no code page 437 code
                          Case{"a\x80"
                               "b",
                               "a?b"},        // stray continuation
                          Case{"\xC3", "?"},  // truncated
                          Case{"\xE2\x89"
                               "x",
                               "?x"},                        // truncated in a text
                          Case{"\xC0\xAF", "??"},            // overlong
                          Case{"\xED\xA0\x80", "?"},         // surrogate
                          Case{"\xF5\x80\x80\x80", "????"},  // beyond U+10FFFF
                          Case{"\xFF", "?"}}) {
        EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
    }
}

}  // namespace
}  // namespace ok
