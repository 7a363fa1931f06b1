// The choices every screen offers the pointer: a click on one runs exactly as its key typed at
// the same moment (the same trace, line for line, and the same picture), and a click beside them
// does nothing at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_run.h"

namespace ok {
namespace {

using test::RunKeys;

// The keys a run took, in order (their trace lines without the time).
std::vector<std::string> KeysTaken(const test::Run& run) {
    std::vector<std::string> out;
    for (const std::string& line : run.Ops("key")) out.push_back(*test::JsonField(line, "key"));
    return out;
}

// The same picture, colour for colour as it shows (an erased blinking mark leaves colour 15 on
// the white of colour 0).
bool SamePicture(const Surface& a, const Surface& b) {
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (a.Rgb(x, y) != b.Rgb(x, y)) return false;
    return true;
}

struct Same {
    const char* clicks;
    const char* keys;
};

void ExpectSameRuns(const Same& c, Language language = Language::German) {
    const test::Run clicked{RunHeadless(c.clicks, "", {}, {}, language)};
    const test::Run typed{RunHeadless(c.keys, "", {}, {}, language)};
    ASSERT_EQ(clicked.result.status, 0) << c.clicks << ": " << clicked.result.error;
    ASSERT_EQ(typed.result.status, 0) << c.keys << ": " << typed.result.error;
    EXPECT_EQ(KeysTaken(clicked), KeysTaken(typed)) << c.clicks;
    const std::vector<std::string>& a = clicked.result.trace;
    const std::vector<std::string>& b = typed.result.trace;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            ADD_FAILURE() << c.clicks << " vs " << c.keys << ": trace line " << i << "\n  " << a[i]
                          << "\n  " << b[i];
            break;
        }
    }
    EXPECT_EQ(a.size(), b.size()) << c.clicks;
    EXPECT_TRUE(clicked.result.screen.Pixels() == typed.result.screen.Pixels()) << c.clicks;
}

TEST(PointerChoices, EachMenuLineIsItsKey) {
    // Each line from its entry text to its key legend, top and bottom rows included.
    for (const Same& c : {
             Same{"{Click:40,28}", "w"},
             Same{"{Click:235,22}{Click:300,300}", "w "},
             Same{"{Click:100,42}", "a"},
             Same{"{Click:30,50}", "1"},
             Same{"{Click:240,77}", "2"},
             Same{"{Click:150,84}", "3"},
             Same{"{Click:60,98}", "4"},
             Same{"{Click:100,112}", "5"},
             Same{"{Click:210,126}", "6"},
             Same{"{Click:50,140}", "7"},
             Same{"{Click:80,195}", "f"},
             Same{"{Click:100,209}", "{F1}"},
             Same{"{Click:205,223}", "{F2}"},
             Same{"{Click:100,237}", "{Enter}"},
             Same{"{Click:100,209}{wait:2}{Click:9,9}", "{F1}{wait:2} "},
         })
        ExpectSameRuns(c);
}

TEST(PointerChoices, EachLineOfTheColourSelectionIsItsKey) {
    for (const Same& c : {
             Same{"f{Click:100,365}", "f{Enter}"},
             Same{"f{Click:480,380}", "fc"},
             Same{"{Click:80,195}{Click:200,395}", "ff"},
             Same{"f{Click:30,410}", "fs"},
             Same{"f{Click:590,425}", "fw"},
         })
        ExpectSameRuns(c);
}

TEST(PointerChoices, TheAnswersOfTheEndQuestion) {
    for (const Same& c : {
             Same{"{Enter}{Click:433,446}", "{Enter}j"},
             Same{"{Enter}{Click:482,446}", "{Enter}{Enter}"},
             Same{"{Enter}{Click:515,446}", "{Enter}n"},
         })
        ExpectSameRuns(c);
}

TEST(PointerChoices, TheAnswersOfRechtSoAndTheSweepSpeedWords) {
    const std::string cutoff =
        "1"
        "150{Enter}{Enter}"
        "1{Enter}u{Enter}";
    const std::string resonance =
        "5"
        "1{Enter}k{Enter}"
        "10{Enter}m{Enter}"
        "100{Enter}n{Enter}";
    for (const Same& c : {
             Same{"{Click:82,470}", "j"},
             Same{"{Click:108,470}", "n"},
             Same{"{Click:170,470}", "{Enter}"},
             Same{"{Click:500,470}", "{Enter}"},
             Same{"{Click:82,470}{Click:100,470}", "js"},
             Same{"{Click:82,470}{Click:20,466}{Click:10,10}", "js "},
             Same{"{Click:82,470}{Click:250,470}", "jl"},
         }) {
        ExpectSameRuns({(cutoff + c.clicks).c_str(), (cutoff + c.keys).c_str()});
        ExpectSameRuns({(resonance + c.clicks).c_str(), (resonance + c.keys).c_str()});
    }
}

TEST(PointerChoices, TheWienNetworksQuestionsAndWeiterZurOrtskurve) {
    const std::string design =
        "7"
        "10{Enter}k{Enter}10{Enter}n{Enter}10{Enter}k{Enter}10{Enter}n{Enter}"
        "6{Enter}";
    for (const Same& c : {
             Same{"{Click:82,470}{Click:100,470}{Click:50,470}", "jsj"},
             Same{"{Click:82,470}{Click:100,470}{Click:160,470}{Click:100,470}", "jsjs"},
             Same{"{Click:82,470}{Click:100,470}{Click:178,470}", "jsn"},
             Same{"{Click:82,470}{Click:100,470}{Click:250,470}", "js{Enter}"},
             Same{"{Click:82,470}{Click:100,470}{Click:520,470}", "js{Enter}"},
             Same{"{Click:108,470}", "n"},
         })
        ExpectSameRuns({(design + c.clicks).c_str(), (design + c.keys).c_str()});
}

TEST(PointerChoices, TheEnglishAnswersWhereTheyStand) {
    // On the drawn "y" and "n" of the English questions, which stand a little apart from the
    // German "j" and "n".
    const std::string cutoff =
        "1"
        "1{Enter}k{Enter}100{Enter}n{Enter}";
    const std::string wien =
        "7"
        "10{Enter}k{Enter}10{Enter}n{Enter}10{Enter}k{Enter}10{Enter}n{Enter}"
        "6{Enter}";
    for (const Same& c : {
             Same{"{Click:61,470}", "j"},
             Same{"{Click:76,470}", "n"},
             Same{"{Click:150,470}", "{Enter}"},
         })
        ExpectSameRuns({(cutoff + c.clicks).c_str(), (cutoff + c.keys).c_str()}, Language::English);
    for (const Same& c : {
             Same{"js{Click:166,470}s", "jsjs"},
             Same{"js{Click:183,470}", "jsn"},
             Same{"js{Click:215,470}", "js{Enter}"},
         })
        ExpectSameRuns({(wien + c.clicks).c_str(), (wien + c.keys).c_str()}, Language::English);
    for (const Same& c : {
             Same{"{Enter}{Click:325,446}", "{Enter}j"},
             Same{"{Enter}{Click:388,446}", "{Enter}n"},
         })
        ExpectSameRuns(c, Language::English);
}

TEST(PointerChoices, TheCircuitsOfTheOverview) {
    for (const Same& c : {
             Same{"a{Click:80,250}", "a1"},
             Same{"a{Click:161,191}", "a2"},
             Same{"a{Click:479,319}", "a3"},
             Same{"a{Click:638,200}", "a4"},
             Same{"a{Click:1,462}", "a5"},
             Same{"a{Click:250,400}", "a6"},
             Same{"a{Click:400,330}", "a7"},
             Same{"a{Click:500,470}", "a{Enter}"},
         })
        ExpectSameRuns(c);
}

TEST(PointerChoices, OnAScreenThatWaitsForAnyKeyAClickAnywhereIsAKey) {
    const std::string sweep =
        "1"
        "150{Enter}{Enter}"
        "1{Enter}u{Enter}"
        "js";
    for (const Same& c : {
             Same{"w{Click:0,0}{Click:639,479}", "w  "},
             Same{"{F2}{Click:320,240}", "{F2} "},
         })
        ExpectSameRuns(c);
    ExpectSameRuns({(sweep + "{Click:5,470}{Click:600,100}").c_str(), (sweep + "  ").c_str()});
}

TEST(PointerChoices, AClickBesideTheChoicesDoesNothing) {
    struct Case {
        const char* clicks;
        const char* keys;  // the same run without the click
    };
    const std::string sweep =
        "1"
        "150{Enter}{Enter}"
        "1{Enter}u{Enter}"
        "jl";
    for (const Case& c : {
             Case{"{Click:600,300}", ""}, Case{"{Click:210,154}", ""},  // "= 8" has no entry
             Case{"{Click:29,28}", ""},                                 // left of the lines
             Case{"{Click:241,112}", ""},                               // right of the legends
             Case{"{Click:265,98}", ""},                                // the blinking mark
             Case{"f{Click:100,357}", "f"},                             // above the colour lines
             Case{"a{Click:560,400}", "a"},                             // the empty eighth cell
             Case{"1{Click:100,65}", "1"},               // the menu lines while R is entered
             Case{"{Enter}{Click:300,446}", "{Enter}"},  // the question itself
             Case{"1"
                  "150{Enter}{Enter}"
                  "1{Enter}u{Enter}{Click:400,470}",
                  "1"
                  "150{Enter}{Enter}"
                  "1{Enter}u{Enter}"},  // between the answers
         }) {
        const test::Run clicked = RunKeys(c.clicks);
        const test::Run typed = RunKeys(c.keys);
        EXPECT_EQ(KeysTaken(clicked), KeysTaken(typed)) << c.clicks;
        EXPECT_TRUE(SamePicture(clicked.result.screen, typed.result.screen)) << c.clicks;
    }
    // During a sweep nothing is offered: the click is no key for the wait after it.
    const test::Run during = RunKeys(sweep + "{wait:3}{Click:300,300}");
    EXPECT_EQ(KeysTaken(during), KeysTaken(RunKeys(sweep)));
}

}  // namespace
}  // namespace ok
