/*
 * Runs the sweep speed question and the two speed key handlers on a test screen with scripted
 * keys, then checks the delay they leave and what they draw. A sweepDelay of 0 is the fast sweep,
 * kSlowSweepDelay the slow one. The key script is fixed when the rig is built, so the delay and
 * any earlier drawing have to be set between that and the call under test.
 */
#include "locus/sweep_speed.h"

#include <gtest/gtest.h>

#include "screen_rig.h"

namespace ok {
namespace {

using test::ScreenRig;
using End = ScreenRig::End;

TEST(ChooseSweepSpeed, KeysAndTheSpeedTheyLeave) {
    struct Case {
        const char* key;
        float fromFast;  // sweepDelay after the key, starting fast
        float fromSlow;  // starting slow
    };
    const float slow = kSlowSweepDelay;
    // A capital "S" is not taken as "s": like the other unlisted keys it ends the question and
    // leaves the delay as it was, so a slow start stays slow.
    const Case cases[] = {
        {"s", 0, 0},        {"{Enter}", 0, 0},  {"l", slow, slow},  {"L", slow, slow},
        {"S", 0, slow},     {"x", 0, slow},     {"5", 0, slow},     {"j", 0, slow},
        {"{Esc}", 0, slow}, {"{F11}", 0, slow}, {"{F12}", 0, slow}, {"{Left}", 0, slow},
        {" ", 0, slow},     {"ß", 0, slow},
    };
    for (const Case& c : cases) {
        for (bool startSlow : {false, true}) {
            ScreenRig run(c.key);
            run.p.sweepDelay = startSlow ? slow : 0;
            ASSERT_EQ(run.Call(ChooseSweepSpeed), End::Returned) << c.key;
            // Compared for equality, as the locus screens compare it.
            EXPECT_EQ(run.p.sweepDelay, startSlow ? c.fromSlow : c.fromFast) << c.key;
            // The key has to be taken in even when it chooses no speed.
            EXPECT_TRUE(run.ScriptDone()) << c.key;
        }
    }
}

TEST(ChooseSweepSpeed, PromptAndBlinkingMark) {
    // The wait holds back the "l", so that the mark has time to blink before the question ends.
    ScreenRig run("{wait:1.3}l");
    ASSERT_EQ(run.Call(ChooseSweepSpeed), End::Returned);
    const test::Run r = run.AsRun();
    const int prompt = run.p.colours.promptColor;
    auto line = r.TextAt(4, 466);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "' s ' oder        =   schneller....Lauf....langsamer   =   ' l '");
    EXPECT_EQ(line->font, 31);
    EXPECT_EQ(line->color, prompt);
    EXPECT_EQ(line->spacing, 0);
    auto closing = r.TextAt(71, 466);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->text, "┘");
    EXPECT_TRUE(r.TextAt(61, 470));
    EXPECT_TRUE(r.TextAt(65, 467));
    // The mark blinks at (330, 466) until the key comes: several "?" in the prompt colour.
    int marks = 0;
    for (const auto& t : r.Texts())
        if (t.x == 330 && t.y == 466 && t.text == "?" && t.color == prompt) ++marks;
    EXPECT_GE(marks, 3);
}

TEST(ChooseSweepSpeed, ClearsOnlyLeftOfTheMenuKeyBox) {
    ScreenRig run("s");
    // Colour 4 under the whole strip tells cleared pixels from untouched ones: column 550 is the
    // last one cleared, 551 the first one kept.
    run.p.m.FillBox(1, 464, 638, 478, 4);
    ASSERT_EQ(run.Call(ChooseSweepSpeed), End::Returned);
    const int bg = run.p.colours.backgroundColor & 15;
    EXPECT_EQ(run.Pixel(2, 464), bg);
    EXPECT_EQ(run.Pixel(550, 478), bg);
    EXPECT_EQ(run.Pixel(551, 464), 4);
    EXPECT_EQ(run.Pixel(638, 478), 4);
}

TEST(SweepKeys, HandlersSwitchTheSpeedAndTheLegend) {
    struct Case {
        void (*handler)(Program&);
        float delay;
        const char* legend;
    };
    for (const Case& c : {Case{SlowSweepKey, kSlowSweepDelay, "schneller Lauf = F12"},
                          Case{FastSweepKey, 0, "langsamer Lauf = F11"}}) {
        // Starting from the speed the key sets anyway shows that the legend is redrawn even if the
        // delay does not change.
        for (float before : {0.0f, kSlowSweepDelay}) {
            ScreenRig run("");
            run.p.sweepDelay = before;
            // The locus screens' divider at x 305 on the status line goes with the old legend.
            run.p.m.DrawLine(305, 463, 305, 479, run.p.colours.frameColor);
            c.handler(run.p);
            EXPECT_EQ(run.p.sweepDelay, c.delay);
            auto t = run.AsRun().TextAt(300, 466);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->text, c.legend);
            EXPECT_EQ(t->font, 31);
            EXPECT_EQ(t->color, run.p.colours.legendColor);
            EXPECT_EQ(t->spacing, 1);
            const int bg = run.p.colours.backgroundColor & 15;
            // The divider runs from row 463 to 479, but only rows 464 to 478 are cleared, so its
            // two end pixels keep the frame colour.
            EXPECT_EQ(run.Pixel(305, 464), bg);
            EXPECT_EQ(run.Pixel(296, 478), bg);
            EXPECT_EQ(run.Pixel(305, 463), run.p.colours.frameColor);
            EXPECT_EQ(run.Pixel(305, 479), run.p.colours.frameColor);
        }
    }
}

// F11 and F12 pressed while a sweep waits between its points run the handlers at the next poll.
TEST(SweepKeys, TrappedDuringASweep) {
    ScreenRig run("{F11}{F11}{F12}{F11}");
    Program& p = run.p;
    std::vector<float> delays;
    auto sweep = [&delays](Program& p) {
        p.m.SetKeyTrap(trap::F11, true);
        p.m.SetKeyTrap(trap::F12, true);
        p.m.SetKeyHandler(trap::F11, [&p] { SlowSweepKey(p); });
        p.m.SetKeyHandler(trap::F12, [&p] { FastSweepKey(p); });
        // The loop has to outlast the script: keys are taken in during the delays, and ScriptDone
        // below fails if one is left over.
        for (int point = 0; point < 60; ++point) {
            p.m.Delay(0.1f);
            // Notes a delay only when it differs from the last one noted. The second F11 sets the
            // slow speed again and adds no entry, so four keys give 0, slow, 0, slow.
            if (delays.empty() || delays.back() != p.sweepDelay) delays.push_back(p.sweepDelay);
        }
    };
    ASSERT_EQ(run.Call(sweep), End::Returned);
    EXPECT_TRUE(run.ScriptDone());
    const float slow = kSlowSweepDelay;
    EXPECT_EQ(delays, (std::vector<float>{0, slow, 0, slow}));
    EXPECT_EQ(p.sweepDelay, slow);
    EXPECT_EQ(run.AsRun().TextDrawnAt(300, 466), "schneller Lauf = F12");
}

}  // namespace
}  // namespace ok
