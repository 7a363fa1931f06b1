// The "Recht so ?" confirmation: which key goes on, and when it is read.
#include "program/confirmation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "design/cutoff.h"
#include "design/hints.h"
#include "design/resonance.h"
#include "design_screens.h"
#include "e2e.h"
#include "platform/number_text.h"
#include "program/value_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- "Recht so ?" ---

TEST(ConfirmOrMenu, OnlyJGoesOn) {
    struct Case {
        const char* keys;
        bool goesOn;
    };
    for (const Case& c : {Case{"j", true}, Case{"J", true}, Case{"n", false}, Case{"N", false},
                          Case{"{Enter}", false}, Case{"x", false}, Case{"1", false},
                          Case{"{F11}", false}, Case{"{Esc}", false}}) {
        auto s = RunScreen(c.keys, {}, [](Program& p) { ConfirmOrMenu(p, 250, 466); });
        EXPECT_EQ(s.backToMenu, !c.goesOn) << c.keys;
    }
}

TEST(ConfirmOrMenu, ActsAtTheEndOfTheRunningBlink) {
    auto s = RunScreen("n", {}, [](Program& p) { ConfirmOrMenu(p, 250, 466); });
    ASSERT_TRUE(s.backToMenu);
    const auto texts = s.run.Texts();
    ASSERT_GE(texts.size(), 4u);
    // The key was taken before the last cycle; that cycle still ran to its end.
    const auto& last = texts.back();
    EXPECT_EQ(last.text, "¿");
    EXPECT_EQ(last.color, s.colours.backgroundColor % 16);
    EXPECT_EQ(last.x, 250);
    EXPECT_EQ(texts[texts.size() - 4].text, "?");
    EXPECT_EQ(texts[texts.size() - 4].color, s.colours.promptColor);
}

TEST(ConfirmOrMenu, FirstKeyDecidesOnePerCycle) {
    // "n" decides even though "j" is typed right behind it.
    auto s = RunScreen("n{wait:0.01}j", {}, [](Program& p) { ConfirmOrMenu(p, 250, 466); });
    EXPECT_TRUE(s.backToMenu);
}

}  // namespace
}  // namespace ok
