// The headless host: key scripts and their clicks, its tick clock and the JSON texts of its trace.
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include "e2e.h"
#include "screen_rig.h"

namespace ok {
namespace {

TEST(KeyScript, NamesAndWaits) {
    std::string error;
    auto keys = ParseKeyScript("a{Enter}{{{wait:2.25}{F12}ä{F1}{Left}тș", error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 9u);
    EXPECT_EQ((*keys)[0].key, "a");
    EXPECT_EQ((*keys)[1].key, "\r");
    EXPECT_EQ((*keys)[2].key, "{");
    EXPECT_EQ((*keys)[3].key, ScanKey(scan::F12));
    EXPECT_EQ((*keys)[3].delayMicros, 2250000);
    EXPECT_EQ((*keys)[4].key, "ä");
    EXPECT_EQ((*keys)[4].delayMicros, 500000);
    EXPECT_EQ((*keys)[5].key, ScanKey(59));
    EXPECT_EQ((*keys)[6].key, ScanKey(scan::Left));
    EXPECT_EQ((*keys)[7].key, "т");  // letters beyond code page 437 are keys too
    EXPECT_EQ((*keys)[8].key, "ș");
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
          Case{"{Click:640,0}", "{Click:640,0}"}, Case{"{Click:0,480}", "{Click:0,480}"},
          Case{"{Click:5}", "{Click:5}"}, Case{"{Click:-1,2}", "{Click:-1,2}"},
          Case{"{Click:1,2,3}", "{Click:1,2,3}"}, Case{"{Click:,}", "{Click:,}"},
          Case{"{Click: 1,2}", "{Click: 1,2}"}, Case{"{Click:00001,2}", "{Click:00001,2}"},
          // One rule for leading zeros, however many digits: none.
          Case{"{Click:0639,0479}", "{Click:0639,0479}"},
          Case{"{Click:00000,0}", "{Click:00000,0}"}, Case{"{Click:5,07}", "{Click:5,07}"},
          Case{"{Click:99999999999,1}", "{Click:99999999999,1}"},
          Case{"{click:1,2}", "{click:1,2}"}, Case{"{Click:1,2}{wait:1}", "wait"},
          // Bytes that are no UTF-8: overlong, stray continuation, truncated, surrogate, too large.
          Case{"\xc0\xaf", "byte 0xc0 at 0 is not UTF-8"},
          Case{"ab\x80", "byte 0x80 at 2 is not UTF-8"},
          Case{"a\xc3", "byte 0xc3 at 1 is not UTF-8"},
          Case{"\xe4{Enter}", "byte 0xe4 at 0 is not UTF-8"},
          Case{"{Enter}\xed\xa0\x80", "byte 0xed at 7 is not UTF-8"},
          Case{"\xf0\x9f\x98", "byte 0xf0 at 0 is not UTF-8"},
          Case{"\xf4\x90\x80\x80", "byte 0xf4 at 0 is not UTF-8"},
          Case{"\xff", "byte 0xff at 0 is not UTF-8"},
          Case{"{F1}{\xc3}", "byte 0xc3 at 5 is not UTF-8"},
          // A character no font has is no key.
          Case{"a€", "character '€' has no key"}, Case{"ѣ", "character 'ѣ' has no key"}}) {
        std::string error;  // the messages in English, as the cases name them
        EXPECT_FALSE(ParseKeyScript(c.script, error, Language::English)) << c.script;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.script << " -> " << error;
    }
}

// A click is an entry in the same list as the keys, with an empty key text and its point set. It
// takes a preceding wait just as a key does.
TEST(KeyScript, ClicksAtPicturePoints) {
    std::string error;
    auto keys = ParseKeyScript("{Click:0,0}{wait:1.5}{Click:639,479}x", error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 3u);
    ASSERT_TRUE((*keys)[0].click);
    EXPECT_EQ((*keys)[0].click->x, 0);
    EXPECT_EQ((*keys)[0].key, "");
    ASSERT_TRUE((*keys)[1].click);
    EXPECT_EQ((*keys)[1].click->x, 639);
    EXPECT_EQ((*keys)[1].click->y, 479);
    EXPECT_EQ((*keys)[1].delayMicros, 1500000);
    EXPECT_FALSE((*keys)[2].click);
}

// Choices as a screen would offer them.
constexpr PointerRegion kTwo[] = {{10, 10, 20, 20, "a"}, {15, 15, 30, 30, "b"}};

// The point 20,20 lies in both regions and gives "a", so the earlier region in the list wins where
// they overlap. The choices are set once and still hold for the second click.
TEST(HeadlessClicks, AClickOnAChoiceIsItsKeyAsIfTyped) {
    test::ScreenRig rig("x{Click:20,20}{Click:30,30}{F1}");
    rig.m.SetPointerChoices(kTwo);
    EXPECT_EQ(rig.NextKey(), "x");
    EXPECT_EQ(rig.NextKey(), "a");
    EXPECT_EQ(rig.host.NowMicros(), 1000000);  // 0.5 s after the key before, as typed
    EXPECT_EQ(rig.NextKey(), "b");
    EXPECT_EQ(rig.NextKey(), ScanKey(scan::F1));
    // The trace tells the keys the clicks gave, and nothing of the clicks themselves.
    const std::vector<std::string> keys = rig.Ops("key");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_NE(keys[1].find("\"key\":\"a\""), std::string::npos) << keys[1];
    EXPECT_EQ(rig.Trace().size(), 4u);
}

// NextKey passes over the click without returning, but the click still uses its time: it falls at
// 0.5 s and "y" another 0.5 s later.
TEST(HeadlessClicks, AClickOnNoChoiceDoesNothingAndTimesTheNextKey) {
    test::ScreenRig rig("{Click:100,100}y");
    rig.m.SetPointerChoices(kTwo);
    EXPECT_EQ(rig.NextKey(), "y");
    EXPECT_EQ(rig.host.NowMicros(), 1000000);  // 0.5 s after the click
    EXPECT_EQ(rig.Ops("key").size(), 1u);
}

TEST(HeadlessClicks, TheChoicesOfTheMomentOfTheClickCount) {
    // The click comes while no choice is offered; the regions offered later do not make it a key.
    test::ScreenRig rig("{Click:12,12}{wait:1}y");
    while (rig.host.NowMicros() < 600000) rig.m.KeyWaiting();
    // Polling has moved the virtual clock past the click at 0.5 s, while "y" is not due until 1.5
    // s, so the choices arrive between the two.
    rig.m.SetPointerChoices(kTwo);
    EXPECT_EQ(rig.NextKey(), "y");
}

// A trapped key is not handed to the caller: NextKey runs the handler and goes on to "x", the
// first key it returns.
TEST(HeadlessClicks, TrappedKeysFromAChoiceRunTheirHandler) {
    constexpr PointerRegion kF1[] = {{0, 0, 9, 9, kScanKeyView<scan::F1>}};
    test::ScreenRig rig("{Click:5,5}x");
    int runs = 0;
    rig.m.SetKeyTrap(trap::F1, true);
    rig.m.SetKeyHandler(trap::F1, [&] { ++runs; });
    rig.m.SetPointerChoices(kF1);
    EXPECT_EQ(rig.NextKey(), "x");
    EXPECT_EQ(runs, 1);
}

// TicksAt rounds down, and TickStartMicros gives the first microsecond at which the new count
// shows. Ten seconds are 182.06 ticks and so count as 182.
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
    // The literal is split because a hex escape takes every hex digit that follows, so the "b"
    // would become part of it. Each bad byte gets its own replacement: two before the "b" and one
    // after.
    EXPECT_EQ(JsonString("a\xc0\xaf"
                         "b\xc3"),
              "\"a\\ufffd\\ufffdb\\ufffd\"");
    EXPECT_EQ(JsonString("\xed\xa0\x80\x7f"), "\"\\ufffd\\ufffd\\ufffd\\u007f\"");
    // The digits are the fewest that give the same float back; widened to double, 0.03f would
    // print as 0.029999999.
    EXPECT_EQ(JsonFloat(0.03f), "0.03");
    EXPECT_EQ(JsonFloat(2200.0f), "2200");
    EXPECT_EQ(JsonFloat(1e-10f), "1e-10");
    // JSON has no notation for NaN, so null keeps the line parseable.
    EXPECT_EQ(JsonFloat(NAN), "null");
}

}  // namespace
}  // namespace ok
