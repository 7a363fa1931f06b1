// The headless host: key scripts, its tick clock and the JSON texts of its trace.
#include "host/headless_host.h"

#include <gtest/gtest.h>

#include "e2e.h"

namespace ok {
namespace {

TEST(KeyScript, NamesAndWaits) {
    std::string error;
    auto keys = ParseKeyScript("a{Enter}{{{wait:2.25}{F12}ä{F1}{Left}", error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 7u);
    EXPECT_EQ((*keys)[0].key, "a");
    EXPECT_EQ((*keys)[1].key, "\r");
    EXPECT_EQ((*keys)[2].key, "{");
    EXPECT_EQ((*keys)[3].key, ScanKey(scan::F12));
    EXPECT_EQ((*keys)[3].delayMicros, 2250000);
    EXPECT_EQ((*keys)[4].key, "ä");
    EXPECT_EQ((*keys)[4].delayMicros, 500000);
    EXPECT_EQ((*keys)[5].key, ScanKey(59));
    EXPECT_EQ((*keys)[6].key, ScanKey(scan::Left));
}

TEST(KeyScript, MalformedPiecesAreNamed) {
    struct Case {
        const char* script;
        const char* named;
    };
    for (const Case& c :
         {Case{"ab{Foo}", "{Foo}"}, Case{"{wait:x}a", "{wait:x}"}, Case{"{wait:1}", "wait"},
          Case{"a{Enter", "unclosed"}, Case{"{wait:1}{wait:2}a", "{wait:2}"},
          Case{"{F13}", "{F13}"}, Case{"{wait:-1}a", "{wait:-1}"},
          // Bytes that are no UTF-8: overlong, stray continuation, truncated, surrogate, too large.
          Case{"\xc0\xaf", "byte 0xc0 at 0 is not UTF-8"},
          Case{"ab\x80", "byte 0x80 at 2 is not UTF-8"},
          Case{"a\xc3", "byte 0xc3 at 1 is not UTF-8"},
          Case{"\xe4{Enter}", "byte 0xe4 at 0 is not UTF-8"},
          Case{"{Enter}\xed\xa0\x80", "byte 0xed at 7 is not UTF-8"},
          Case{"\xf0\x9f\x98", "byte 0xf0 at 0 is not UTF-8"},
          Case{"\xf4\x90\x80\x80", "byte 0xf4 at 0 is not UTF-8"},
          Case{"\xff", "byte 0xff at 0 is not UTF-8"},
          Case{"{F1}{\xc3}", "byte 0xc3 at 5 is not UTF-8"}}) {
        std::string error;
        EXPECT_FALSE(ParseKeyScript(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.script << " -> " << error;
    }
}

TEST(TickClock, BoundariesAreExact) {
    EXPECT_EQ(TicksAt(0), 0u);
    EXPECT_EQ(TicksAt(TickStartMicros(1) - 1), 0u);
    EXPECT_EQ(TicksAt(TickStartMicros(1)), 1u);
    EXPECT_EQ(TicksAt(1000000), 18u);  // 18.20648 ticks per second
    EXPECT_EQ(TicksAt(10000000), 182u);
}

TEST(JsonText, EscapesAndShortestFloats) {
    EXPECT_EQ(JsonString("a\"b\\c\x07"), "\"a\\\"b\\\\c\\u0007\"");
    // Whatever reaches the trace, it stays UTF-8: a byte of no character is U+FFFD.
    EXPECT_EQ(JsonString("\xc3\xa4\xe2\x82\xac"), "\"\xc3\xa4\xe2\x82\xac\"");
    EXPECT_EQ(JsonString("a\xc0\xaf"
                         "b\xc3"),
              "\"a\\ufffd\\ufffdb\\ufffd\"");
    EXPECT_EQ(JsonString("\xed\xa0\x80\x7f"), "\"\\ufffd\\ufffd\\ufffd\\u007f\"");
    EXPECT_EQ(JsonFloat(0.03f), "0.03");
    EXPECT_EQ(JsonFloat(2200.0f), "2200");
    EXPECT_EQ(JsonFloat(1e-10f), "1e-10");
    EXPECT_EQ(JsonFloat(NAN), "null");
}

}  // namespace
}  // namespace ok
