// The exit question and its answers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "menu_run.h"
#include "program/key_wait.h"
#include "program/tones.h"
#include "screen_rig.h"
#include "shell/explanations.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

// Each test plays a key script through RunKeys and then reads the recorded trace: texts, tones,
// screen clears, state and pixels. Together they cover how the question looks, which keys end the
// program or return to the menu, and that the menu comes back in the chosen scheme.
constexpr const char* kExitQuestion =
    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n";

// ---------------------------------------------------------------------------------------------
// Exit confirmation

const std::vector<Tone> kAsk = {{698, 3}, {440, 3}, {1046, 5}};

// The farewell plays the question's three pitches backwards: 698, 440, 1046, then 1046, 440, 698.
const std::vector<Tone> kAskAndFarewell = {{698, 3},  {440, 3}, {1046, 5},
                                           {1046, 3}, {440, 3}, {698, 5}};

TEST(ConfirmExit, AsksInCurrentColour) {
    const Trace run = RunKeys("f{Enter}{Enter}j");  // FullColour: currentColor 4
    const auto question = run.TextAt(100, 440);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, kExitQuestion);
    EXPECT_EQ(question->color, 4);
    EXPECT_EQ(question->spacing, 1);
    EXPECT_EQ(TextOf(run, 475, 443), "\x07");
    EXPECT_EQ(TextOf(run, 479, 440), "─");
    EXPECT_EQ(TextOf(run, 485, 439), "┘");
    EXPECT_EQ(ColourAt(run, 485, 439), 4);
    std::vector<test::TraceText> marks;
    // Several texts land on this one spot, so their order in the trace shows the mark changing:
    // "?" in colour 4, a text in 7, then "¿" in 4.
    for (const auto& t : run.Texts())
        if (t.x == 540 && t.y == 440) marks.push_back(t);
    // An assertion that stops the test here, since the indexing below needs these entries.
    ASSERT_GE(marks.size(), 4u);
    EXPECT_EQ(marks[0].text, "?");
    EXPECT_EQ(marks[0].color, 4);
    EXPECT_EQ(marks[1].color, 7);
    EXPECT_EQ(marks[2].text, "¿");
    EXPECT_EQ(marks[2].color, 4);
}

TEST(ConfirmExit, AnswersEndOrReturn) {
    struct Case {
        const char* keys;
        std::vector<Tone> tones;
        // Only n and N return to the menu; x, blank and F1 end the program too, but without the
        // farewell.
        bool ends;
    };
    // A trailing "8" shows whether the program is still running: the menu would take it.
    for (const Case& c :
         {Case{"{Enter}j8", kAskAndFarewell, true}, Case{"{Enter}J8", kAskAndFarewell, true},
          Case{"{Enter}{Enter}8", kAskAndFarewell, true}, Case{"{Enter}x8", kAsk, true},
          Case{"{Enter} 8", kAsk, true}, Case{"{Enter}{F1}8", kAsk, true},
          Case{"{Enter}n8", kAsk, false}, Case{"{Enter}N8", kAsk, false}}) {
        const Trace run = RunKeys(c.keys);
        EXPECT_EQ(run.result.status, 0) << c.keys;
        EXPECT_EQ(Tones(run), c.tones) << c.keys;
        EXPECT_EQ(TookKey(run, "8"), !c.ends) << c.keys;
        // The first menu clears once; returning from the question draws it again, making two.
        EXPECT_EQ(Count(run, "clear"), c.ends ? 1 : 2) << c.keys;
    }
}

TEST(ConfirmExit, NoRedrawsTheMenuInTheSameScheme) {
    const Trace run = RunKeys("ff{Enter}n");
    // One clear each for the first menu, the menu after the scheme choice and the menu after n.
    EXPECT_EQ(Count(run, "clear"), 3);
    EXPECT_EQ(run.State("scheme"), "ColourOnBlack");
    EXPECT_EQ(run.Pixel(5, 5), 9);
    EXPECT_EQ(ColourAt(run, 38, 23), 15);
}

}  // namespace
}  // namespace ok
