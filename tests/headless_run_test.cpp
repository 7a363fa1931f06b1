// A whole headless run: the same script gives the same trace, and its exit statuses.
#include <gtest/gtest.h>

#include "e2e.h"
#include "host/headless_host.h"

namespace ok {
namespace {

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
        for (;;) host.WaitTick(host.Ticks(), screen);  // a Delay that never ends
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 3);
    EXPECT_GT(host.NowMicros(), HeadlessHost::kLimitMicros);
    EXPECT_LT(host.NowMicros(), HeadlessHost::kLimitMicros + 60000);  // within a tick of it
}

}  // namespace
}  // namespace ok
