// The circuit sequences run from the menu: each digit its circuit, and the closing.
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

// ---------------------------------------------------------------------------------------------
// CircuitKind keys and the closing of a sequence

// Screens cleared after the closing jingle began (the locus screens before it clear too).
int ClearsAfterJingle(const Trace& run) {
    const int jingle = Find(run, {"\"op\":\"tone\""});
    int n = 0;
    for (int i = jingle + 1; jingle >= 0 && i < static_cast<int>(run.result.trace.size()); ++i)
        n += run.result.trace[i].find("\"op\":\"clear\"") != std::string::npos;
    return n;
}

// The key of circuit n with the value entries its sequence asks for, "j" at the design screen's
// "Recht so ?" and "s" for the fast sweep, so that the run goes on to the closing.
std::string CircuitKind(int n) {
    static const char* const kEntries[] = {
        "",
        "1{Enter}k{Enter}1{Enter}u{Enter}",
        "1{Enter}k{Enter}100{Enter}m{Enter}",
        "1{Enter}k{Enter}1{Enter}u{Enter}",
        "1{Enter}k{Enter}100{Enter}m{Enter}",
        "1{Enter}k{Enter}10{Enter}m{Enter}100{Enter}n{Enter}",
        "100{Enter}{Enter}10{Enter}m{Enter}100{Enter}n{Enter}",
    };
    return std::to_string(n) + kEntries[n] + "js";
}

TEST(CircuitSequence, ClosingPlaysTheJingleAndDiscardsKeysAtBothWaits) {
    // Keys typed ahead ({wait:0}: pressed at once) are all swallowed by the first wait, the
    // next key by the second; only then is the menu drawn again.
    const Trace run = RunKeys(CircuitKind(1) +
                              "{wait:0}a{wait:0}b{wait:0}c"
                              "d"
                              "8");
    EXPECT_EQ(Tones(run), (std::vector<Tone>{{523, 5}, {784, 5}, {523, 5}, {659, 5}}));
    const int jingle = Find(run, {"\"op\":\"tone\""});
    const int c = Find(run, {"\"key\":\"c\""}, jingle);
    const int brand = Find(run, {"Zeigerfix"}, c);
    const int d = Find(run, {"\"key\":\"d\""}, brand);
    const int menu = Find(run, {"\"op\":\"clear\""}, d);
    ASSERT_GT(jingle, 0);
    EXPECT_GT(c, jingle);
    EXPECT_GT(brand, c);
    EXPECT_GT(d, brand);
    EXPECT_GT(menu, d);
    EXPECT_EQ(ClearsAfterJingle(run), 1);
    // None of the discarded keys reached a menu; the "8" after them did.
    EXPECT_EQ(CountText(run, kColourTitle), 1);
    EXPECT_GT(Find(run, {kColourTitle}), menu);
}

TEST(CircuitSequence, ClosingWaitsOneKeyEach) {
    // The run ends at the first wait that finds no key, so a last key keeps it going.
    const Trace run = RunKeys(CircuitKind(2) + "xy{wait:1}{F3}");
    EXPECT_EQ(ClearsAfterJingle(run), 1);
    EXPECT_EQ(CountText(run, kColourTitle), 1);  // opened by the F3 only
    EXPECT_EQ(run.State("circuit"), "0");
    const Trace early = RunKeys(CircuitKind(2) + "x");
    EXPECT_EQ(ClearsAfterJingle(early), 0);  // still at the second wait
    EXPECT_EQ(TextOf(early, 222, 466), "ein »Zeigerfix\r« -Programm");
}

TEST(CircuitSequence, ClosingClearsTheBottomLineButTheVersionTag) {
    // FullColour: grey background value. The R entry has cleared the whole status line (the
    // menu's blue bar too) and drawn the tag and the menu-key box; the closing keeps both.
    // The locus screen between them starts from a cleared screen, so compare what is shown.
    const Trace run = RunKeys("f{Enter}" + CircuitKind(3) + "xy");
    EXPECT_EQ(run.Rgb(100, 470), 0xAAAAAAu);
    EXPECT_EQ(run.Rgb(550, 470), 0xAAAAAAu);
    EXPECT_EQ(run.Rgb(551, 470), 0xFFFFFFu);  // the divider right of the cleared box
    EXPECT_EQ(run.Rgb(636, 470), 0xAAAAAAu);
}

TEST(CircuitSequence, EachDigitRunsItsCircuit) {
    for (int n = 1; n <= 6; ++n) {
        const Trace run = RunKeys(CircuitKind(n) + "xy{F3}");
        EXPECT_EQ(Tones(run).size(), 4u) << n;
        EXPECT_EQ(ClearsAfterJingle(run), 1) << n;
        EXPECT_EQ(CountText(run, kColourTitle), 1) << n;
    }
}

TEST(CircuitSequence, PagesWorkAgainAfterARun) {
    // The closing resets the key handlers; the menu attaches its page handlers again.
    const Trace run = RunKeys(CircuitKind(1) + "xy{F1}z{F2}z");
    EXPECT_EQ(CountText(run, kNotesFirst), 1);
    EXPECT_EQ(CountText(run, kHintsFirst), 1);
}

}  // namespace
}  // namespace ok
