// The pointer on the picture (platform/pointer.h): the regions a screen offers, the host that
// keeps them, the offer of a key wait, and {Click:X,Y} of a key script.
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "program/key_wait.h"
#include "screen_rig.h"

namespace ok {
namespace {

constexpr PointerRegion kTwo[] = {{10, 10, 20, 20, "a"}, {15, 15, 30, 30, "b"}};
constexpr PointerRegion kOther[] = {{0, 0, 5, 5, "c"}};

TEST(PointerRegions, TheFirstRegionHoldingThePointDecidesCornersIncluded) {
    PointerRegions regions;
    regions.Set(kTwo);
    struct Case {
        PicturePoint at;
        const char* key;  // nullptr: none
    };
    for (const Case& c :
         {Case{{10, 10}, "a"}, Case{{20, 20}, "a"}, Case{{15, 15}, "a"}, Case{{21, 15}, "b"},
          Case{{30, 30}, "b"}, Case{{9, 10}, nullptr}, Case{{10, 9}, nullptr},
          Case{{31, 30}, nullptr}, Case{{30, 31}, nullptr}, Case{{-1, -1}, nullptr}}) {
        const auto key = regions.KeyAt(c.at);
        if (c.key)
            EXPECT_EQ(key, c.key) << c.at.x << "," << c.at.y;
        else
            EXPECT_FALSE(key) << c.at.x << "," << c.at.y;
    }
}

TEST(PointerChoices, SetWithoutTraceOrPixelsAndTakenAwayWithTheScreen) {
    test::ScreenRig rig;
    const size_t traced = rig.Trace().size();
    const auto pixels = rig.m.surface().Pixels();
    rig.m.SetPointerChoices(kTwo);
    EXPECT_EQ(rig.Trace().size(), traced);
    EXPECT_EQ(rig.m.surface().Pixels(), pixels);
    EXPECT_EQ(rig.host.KeyAtPointer({12, 12}), "a");
    EXPECT_TRUE(rig.host.OverChoice({25, 25}));
    EXPECT_FALSE(rig.host.OverChoice({40, 40}));
    rig.m.ClearScreen();
    EXPECT_FALSE(rig.host.KeyAtPointer({12, 12}));
    EXPECT_TRUE(rig.m.PointerChoices().empty());
}

TEST(PointerOffer, LastsAsLongAsItsWaitThenTheWaitAroundItCountsAgain) {
    test::ScreenRig rig;
    {
        const PointerOffer menu(rig.p, kTwo);
        {
            const PointerOffer page(rig.p, kAnyKeyRegions);  // a page opened from the wait
            EXPECT_EQ(rig.host.KeyAtPointer({12, 12}), kAnyKeyPress);
            EXPECT_EQ(rig.host.KeyAtPointer({kPictureRight, kPictureBottom}), kAnyKeyPress);
        }
        EXPECT_EQ(rig.host.KeyAtPointer({12, 12}), "a");
        EXPECT_FALSE(rig.host.KeyAtPointer({100, 100}));
    }
    EXPECT_TRUE(rig.m.PointerChoices().empty());
}

// A host that counts how often the choices changed, as the window and the page do to show the
// hand where the pointer stands.
class CountingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    int changes = 0;

  protected:
    void PointerChoicesChanged() override { ++changes; }
};

TEST(PointerChoices, HostsHearOfEveryChangeButNotOfNoneReplacingNone) {
    test::BasicScreenRig<CountingHost> rig;
    rig.m.ClearScreen();  // none before, none after
    EXPECT_EQ(rig.host.changes, 0);
    rig.m.SetPointerChoices(kTwo);
    rig.m.SetPointerChoices(kOther);
    rig.m.ClearScreen();
    EXPECT_EQ(rig.host.changes, 3);
}

}  // namespace
}  // namespace ok
