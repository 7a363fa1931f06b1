// A whole headless run: the same script gives the same trace, and its exit statuses.
#include "host/headless/headless_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "platform/glyph_codes.h"

namespace ok {
namespace {

TEST(HeadlessRun, BadScriptIsStatus2) {
    auto run = test::RunKeys("{Nope}");
    EXPECT_EQ(run.result.status, 2);
    EXPECT_TRUE(run.result.trace.empty());
}

// Every trace line is one JSON object in well-formed UTF-8, also with characters beyond ASCII
// typed into value entries, menus and questions, and every key echoed.
TEST(HeadlessRun, TraceLinesAreUtf8Objects) {
    for (const char* script : {"1äöüßµΩ°{Enter}1{Enter}k{Enter}100{Enter}n{Enter}ÄÖ{Enter}",
                               "7½{Enter}1{Enter}µ{Enter}{F1}é{Esc}{Enter}jñ"}) {
        auto run = test::RunKeys(script);
        ASSERT_EQ(run.result.status, 0) << script;
        for (const std::string& line : run.result.trace) {
            ASSERT_TRUE(line.size() >= 2 && line.front() == '{' && line.back() == '}') << line;
            for (std::string_view rest = line; !rest.empty();) {
                const size_t n = Utf8CharLength(rest);
                ASSERT_NE(n, 0u) << line;
                rest.remove_prefix(n);
            }
        }
    }
}

TEST(HeadlessRun, SameScriptSameTrace) {
    auto a = test::RunKeys("x{wait:1.5}y");
    auto b = test::RunKeys("x{wait:1.5}y");
    EXPECT_EQ(a.result.trace, b.result.trace);
    EXPECT_EQ(a.result.screen.Pixels(), b.result.screen.Pixels());
}

// The lesson's and the worksheet's screens show the name of the file they wrote: a run made a
// second later in the same process draws the same, the folder emptied between the two.
TEST(HeadlessRun, SavedNamesOnTheScreenDoNotFollowTheClock) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ok_headless_names_" + std::to_string(::getpid()));
    for (const char* script : {"11{Enter}k{Enter}100{Enter}n{Enter}js{Extras}4",
                               "{Extras}341{Enter}k{Enter}10{Enter}m{Enter}js{Enter}5"}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const HeadlessResult first = RunHeadless(script, folder.string());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        const HeadlessResult second = RunHeadless(script, folder.string());
        EXPECT_EQ(first.trace, second.trace) << script;
        EXPECT_EQ(first.screen.Pixels(), second.screen.Pixels()) << script;
    }
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, VirtualTimeBeyondADayStopsWithStatus3) {
    std::string error;
    auto keys = ParseKeyScript("{wait:90000}x", error);
    ASSERT_TRUE(keys) << error;
    HeadlessHost host(std::move(*keys));
    const Surface screen;
    int status = -1;
    try {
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
    const HeadlessResult polls = RunHeadless(fastSweep, "", {.polls = 50000});
    EXPECT_EQ(polls.status, kBoundStatus);
    EXPECT_EQ(polls.polls, 50001u);
    EXPECT_EQ(polls.keysPressed, 15u);  // the sweep had begun

    const HeadlessResult time = RunHeadless("{wait:90000}x", "", {.micros = 10000000});
    EXPECT_EQ(time.status, kBoundStatus);
    EXPECT_GT(time.seconds, 10.0);
    EXPECT_LT(time.seconds, 10.06);  // within a tick of it
    EXPECT_EQ(time.keysPressed, 0u);

    for (const char* script :
         {"x{wait:1.5}y", "11{Enter}k{Enter}100{Enter}n{Enter}jl{wait:2}{F12}"}) {
        const HeadlessResult free = RunHeadless(script);
        // With a bound on them every poll point polls, which changes nothing else.
        const HeadlessResult bounded = RunHeadless(
            script, "",
            {.micros = static_cast<int64_t>(free.seconds * 1e6) + 1, .polls = 100000000});
        EXPECT_EQ(bounded.status, 0) << script;
        EXPECT_EQ(bounded.trace, free.trace) << script;
        EXPECT_EQ(bounded.screen.Pixels(), free.screen.Pixels()) << script;
    }
}

TEST(HeadlessRun, StreamedTraceIsTheKeptOne) {
    const char* script = "a{Enter}f";
    std::vector<std::string> streamed;
    const HeadlessResult r =
        RunHeadless(script, "", {}, [&](std::string_view line) { streamed.emplace_back(line); });
    streamed.push_back(r.stateLine);
    EXPECT_EQ(r.trace, std::vector<std::string>{r.stateLine});
    EXPECT_EQ(streamed, RunHeadless(script).trace);
}

}  // namespace
}  // namespace ok
