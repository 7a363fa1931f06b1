// The extras menu opens from every key wait of the classic program and goes back to it exactly:
// the run that opens and leaves it ends with the picture and the state of the run that does not.
#include "shell/extras_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e.h"

namespace ok {
namespace {

const std::string kR = "1{Enter}k{Enter}";
const std::string kC = "100{Enter}n{Enter}";

struct Wait {
    const char* name;
    std::string before;  // the keys to the wait
    std::string after;   // the keys that end the run from there
};

// Waits of every kind: menus, each entry (with a number half typed), the questions, the speed
// choice, a finished sweep, the pages, the overview, the Wien network, the end question.
const Wait kWaits[] = {
    {"main menu", "", "1" + kR + kC + "js"},
    {"colour choice", "f", "s"},
    {"F1 page", "{F1}", "x"},
    {"explanations", "w", "x"},
    {"overview", "a", "1"},
    {"R entry", "1", kR + kC + "js"},
    {"R entry, half typed", "11", "0{Enter}k{Enter}" + kC + "js"},
    {"R unit", "11{Enter}", "k{Enter}" + kC + "js"},
    {"C entry", "1" + kR, kC + "js"},
    {"correct?", "1" + kR + kC, "js"},
    {"speed choice", "1" + kR + kC + "j", "s"},
    {"finished locus", "1" + kR + kC + "js", "x"},
    {"R/L/C design", "51{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}", "js"},
    {"Wien entry", "7", "1{Enter}k{Enter}"},
    {"end question", "{Enter}", "n"},
};

TEST(ExtrasMenu, EveryWaitGoesOnExactlyAsBefore) {
    for (const Wait& w : kWaits) {
        for (const char* leave : {"{Esc}", "{Enter}", "{Click:20,470}"}) {
            SCOPED_TRACE(std::string(w.name) + " left by " + leave);
            const test::Run plain = test::RunKeys(w.before + w.after);
            const test::Run extras = test::RunKeys(w.before + "{Extras}" + leave + w.after);
            ASSERT_EQ(plain.result.status, 0) << plain.result.error;
            EXPECT_EQ(extras.result.status, plain.result.status);
            EXPECT_EQ(extras.result.stateLine, plain.result.stateLine);
            EXPECT_TRUE(extras.result.screen.Pixels() == plain.result.screen.Pixels());
            // It was opened and left once.
            EXPECT_EQ(extras.Ops("interlude").size(), 1u);
            EXPECT_EQ(extras.Ops("back").size(), 1u);
        }
    }
}

TEST(ExtrasMenu, ItsScreenItsKeysAndNoMenuInsideItself) {
    const test::Run open = test::RunKeys("{Extras}");
    EXPECT_EQ(open.TextDrawnAt(420, 37), "Auswahl");
    // A second extras key inside it is taken and does nothing; an unknown key neither.
    const test::Run twice = test::RunKeys("{Extras}{Extras}q{Esc}");
    EXPECT_EQ(twice.Ops("interlude").size(), 1u);
    EXPECT_EQ(twice.Ops("back").size(), 1u);
    const test::Run once = test::RunKeys("{Extras}{Esc}");
    EXPECT_TRUE(twice.result.screen.Pixels() == once.result.screen.Pixels());
    EXPECT_EQ(twice.result.stateLine, once.result.stateLine);
    // English: its texts translated.
    HeadlessResult en = RunHeadless("{Extras}", "", {}, {}, Language::English);
    bool back = false;
    for (const std::string& line : en.trace)
        back = back || line.find("Esc / RETURN = back") != std::string::npos;
    EXPECT_TRUE(back);
}

}  // namespace
}  // namespace ok
