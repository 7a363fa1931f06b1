/*
 * Follows a key script through the headless run: the script is parsed into keys with delays, the
 * host plays them in virtual time, and the result carries a status, a trace and a screen. The
 * status tells the stops apart: 2 for a script that does not parse, 3 for the host's own time
 * limit, kBoundStatus for a bound given to RunHeadless. The last tests pin down the tick
 * conversion and the JSON text.
 */
#include <gtest/gtest.h>

#include "e2e.h"
#include "host/headless_host.h"
#include "host/headless_run.h"

namespace ok {
namespace {

TEST(KeyScript, NamesAndWaits) {
    std::string error;
    // The three braces split into "{{", a literal brace, and the start of "{wait:2.25}". A wait is
    // no key of its own: its 2.25 s replace the delay of F12, while ä without one gets 0.5 s. So
    // eight pieces give 7 keys.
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
    // A wait belongs to the key after it, so it fails at the end of the script and before another
    // wait, where the message names the second one.
    for (const Case& c :
         {Case{"ab{Foo}", "{Foo}"}, Case{"{wait:x}a", "{wait:x}"}, Case{"{wait:1}", "wait"},
          Case{"a{Enter", "unclosed"}, Case{"{wait:1}{wait:2}a", "{wait:2}"},
          Case{"{F13}", "{F13}"}, Case{"{wait:-1}a", "{wait:-1}"}}) {
        std::string error;
        EXPECT_FALSE(ParseKeyScript(c.script, error)) << c.script;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.script << " -> " << error;
    }
}

TEST(HeadlessRun, BadScriptIsStatus2) {
    auto run = test::RunKeys("{Nope}");
    EXPECT_EQ(run.result.status, 2);
    EXPECT_TRUE(run.result.trace.empty());
}

TEST(HeadlessRun, SameScriptSameTrace) {
    auto a = test::RunKeys("x{wait:1.5}y");
    auto b = test::RunKeys("x{wait:1.5}y");
    EXPECT_EQ(a.result.trace, b.result.trace);
    EXPECT_EQ(a.result.screen.Pixels(), b.result.screen.Pixels());
}

TEST(HeadlessRun, VirtualTimeBeyondADayStopsWithStatus3) {
    std::string error;
    auto keys = ParseKeyScript("{wait:90000}x", error);
    ASSERT_TRUE(keys) << error;
    HeadlessHost host(std::move(*keys));
    const Surface screen;
    int status = -1;
    try {
        // The loop has no exit of its own; WaitTick has to throw ProgramEnd. The x is due after
        // 90000 s, which is 25 hours, so it cannot come before the day is over.
        for (;;) host.WaitTick(host.Ticks(), screen);  // a Delay that never ends
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 3);
    EXPECT_GT(host.NowMicros(), HeadlessHost::kLimitMicros);
    EXPECT_LT(host.NowMicros(), HeadlessHost::kLimitMicros + 60000);  // within a tick of it
}

// The fuzzer's bound: a run past its virtual time or its number of key polls ends quietly with
// kBoundStatus; one that stays inside it runs as without.
TEST(HeadlessRun, BoundEndsALongRunWithItsOwnStatus) {
    const char* fastSweep = "53{Enter}{Enter}7{Enter}{Enter}0.6{Enter}u{Enter}js";  // 1e6+ points
    const HeadlessResult polls = RunHeadless(fastSweep, {.polls = 50000});
    EXPECT_EQ(polls.status, kBoundStatus);
    // The poll that crosses the bound is still counted.
    EXPECT_EQ(polls.polls, 50001u);
    EXPECT_EQ(polls.keysPressed, 15u);  // the sweep had begun

    const HeadlessResult time = RunHeadless("{wait:90000}x", {.micros = 10000000});
    EXPECT_EQ(time.status, kBoundStatus);
    EXPECT_GT(time.seconds, 10.0);
    EXPECT_LT(time.seconds, 10.06);  // within a tick of it
    EXPECT_EQ(time.keysPressed, 0u);

    for (const char* script :
         {"x{wait:1.5}y", "11{Enter}k{Enter}100{Enter}n{Enter}jl{wait:2}{F12}"}) {
        const HeadlessResult free = RunHeadless(script);
        // The bounds are what the free run used. The cast cuts off a fraction of a microsecond,
        // which the + 1 makes up for; polls needs no margin, as using exactly the bound does not
        // end a run.
        const HeadlessResult bounded = RunHeadless(
            script, {.micros = static_cast<int64_t>(free.seconds * 1e6) + 1, .polls = free.polls});
        EXPECT_EQ(bounded.status, 0) << script;
        EXPECT_EQ(bounded.trace, free.trace) << script;
        EXPECT_EQ(bounded.screen.Pixels(), free.screen.Pixels()) << script;
    }
}

TEST(HeadlessRun, StreamedTraceIsTheKeptOne) {
    const char* script = "a{Enter}f";
    std::vector<std::string> streamed;
    const HeadlessResult r =
        RunHeadless(script, {}, [&](std::string_view line) { streamed.emplace_back(line); });
    // The state line goes into the result and not to the callback, so it is appended here, where
    // the kept trace has it: last.
    streamed.push_back(r.stateLine);
    EXPECT_EQ(r.trace, std::vector<std::string>{r.stateLine});
    EXPECT_EQ(streamed, RunHeadless(script).trace);
}

TEST(TickClock, BoundariesAreExact) {
    EXPECT_EQ(TicksAt(0), 0u);
    EXPECT_EQ(TicksAt(TickStartMicros(1) - 1), 0u);
    EXPECT_EQ(TicksAt(TickStartMicros(1)), 1u);
    EXPECT_EQ(TicksAt(1000000), 18u);  // 18.20648 ticks per second
    // The conversion rounds down: 10 s are 182.06 ticks.
    EXPECT_EQ(TicksAt(10000000), 182u);
}

TEST(JsonText, EscapesAndShortestFloats) {
    EXPECT_EQ(JsonString("a\"b\\c\x07"), "\"a\\\"b\\\\c\\u0007\"");
    // 0.03f is really about 0.0299999993; the text is the shortest decimal that reads back as the
    // same float.
    EXPECT_EQ(JsonFloat(0.03f), "0.03");
    EXPECT_EQ(JsonFloat(2200.0f), "2200");
    EXPECT_EQ(JsonFloat(1e-10f), "1e-10");
    EXPECT_EQ(JsonFloat(NAN), "null");
}

}  // namespace
}  // namespace ok
