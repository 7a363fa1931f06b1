// The jingles: their tones are queued and the program goes on at once.
#include "program/tones.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "program/key_wait.h"
#include "screen_rig.h"
#include "shell/explanations.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

TEST(Jingles, QueueTheirTonesAndReturnAtOnce) {
    // The key wait after the jingle starts while the tones still sound.
    test::ScreenRig rig("");
    const int64_t before = rig.host.NowMicros();
    PlayEndJingle(rig.p);
    EXPECT_EQ(rig.host.NowMicros(), before);
    int tones = 0;
    for (const std::string& line : rig.host.TraceLines())
        tones += line.find("\"op\":\"tone\"") != std::string::npos;
    EXPECT_EQ(tones, 4);
}

}  // namespace
}  // namespace ok
