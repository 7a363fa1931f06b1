// The value entries as a student meets them: a circuit key in the menu, then the entries. Each
// run ends where the sequence next waits for a key that the script does not give.
#include <gtest/gtest.h>

#include <string>

#include "e2e.h"
#include "screen_rig.h"

namespace ok {
namespace {

// The circuit key pressed in the menu, then the keys typed into the entries.
test::Run RunCircuit(const char* circuitKey, const std::string& entries) {
    return test::RunKeys(std::string(circuitKey) + entries);
}

int Clears(const test::Run& run) {
    return static_cast<int>(run.Ops("clear").size());
}

bool HasCell(const test::Run& run, int row, int col, const std::string& text) {
    for (const test::TraceCell& c : test::Cells(run.result.trace))
        if (c.row == row && c.col == col && c.text == text) return true;
    return false;
}

TEST(EntryRun, RcParallelValuesScaleAndEchoes) {
    const auto run = RunCircuit("1", "2.2{Enter}k{Enter}4.7{Enter}n{Enter}");
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(run.State("circuit"), "1");
    EXPECT_EQ(run.State("R"), "2200");
    EXPECT_EQ(std::stof(run.State("C")), 4.7e-9f);
    EXPECT_EQ(run.State("RText"), "2.2kΩ");
    EXPECT_EQ(run.State("CText"), "4.7nF");
    EXPECT_EQ(run.State("scaleIndex"), "5");
    EXPECT_EQ(run.State("ohmsPerPixel"), "12.5");
    EXPECT_TRUE(HasCell(run, 4, 49, " 2.2"));
    EXPECT_TRUE(HasCell(run, 4, 55, " k"));
    EXPECT_TRUE(HasCell(run, 8, 49, " 4.7"));
    EXPECT_TRUE(HasCell(run, 8, 55, " n"));
    auto r = run.TextAt(160, 210);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "R = 2.2kΩ");
    auto c = run.TextAt(160, 222);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, "C = 4.7nF");
    EXPECT_EQ(Clears(run), 1);  // no menu redrawn in between
}

TEST(EntryRun, EdgeCasesThroughTheCircuits) {
    struct Case {
        const char* circuit;
        const char* entries;
        const char* field;
        const char* value;
    };
    const Case cases[] = {
        {"2", "150{Enter}{Enter}", "RText", "150Ω"},
        {"2", "150{Enter}{Enter}", "scaleIndex", "1"},
        {"4", "10{Enter}M{Enter}", "RText", " 10E6"},
        {"4", "10{Enter}M{Enter}", "scaleIndex", "15"},
        {"4", "20{Enter}M{Enter}", "RText", " 20E6"},
        {"4", "20{Enter}M{Enter}", "ohmsPerPixel", "25000"},  // no scale before: the coarsest
        {"3", "1{Enter}k{Enter}100{Enter}p{Enter}", "CText", "100pF"},
        {"3", "1{Enter}k{Enter}100{Enter}p{Enter}", "C", "1e-10"},
        {"2", "1{Enter}k{Enter}100{Enter}m{Enter}", "LText", "100mH"},
        {"1", "10000000{Enter}k{Enter}", "R", "1e+10"},
        {"1", "10000000{Enter}k{Enter}", "RText", " 1E+10"},
    };
    for (const Case& c : cases) {
        const auto run = RunCircuit(c.circuit, c.entries);
        EXPECT_EQ(run.result.status, 0) << c.entries;
        EXPECT_EQ(run.State(c.field), c.value) << c.circuit << c.entries << " " << c.field;
    }
}

TEST(EntryRun, DecimalCommaEcho) {
    const auto run = RunCircuit("1", "2,2{Enter}");
    EXPECT_TRUE(HasCell(run, 4, 49, " 2"));
    EXPECT_TRUE(HasCell(run, 4, 51, ","));  // typed, and not covered by the shorter echo
    EXPECT_EQ(run.State("R"), "0");         // the letter is still to come
}

// 0 or an empty line at any entry: the menu is drawn afresh, the quantity's number is 0 and the
// texts entered before stay.
TEST(EntryRun, ZeroOrEmptyAtEveryEntryRedrawsTheMenu) {
    struct Case {
        const char* circuit;
        const char* entries;
        const char* zeroField;
        const char* rText;  // RText left by the run
    };
    const Case cases[] = {
        {"1", "0{Enter}", "R", ""},
        {"1", "{Enter}", "R", ""},
        {"1", "1e39{Enter}", "R", ""},
        {"1", "2.2{Enter}k{Enter}0{Enter}", "C", "2.2kΩ"},
        {"2", "2.2{Enter}k{Enter}{Enter}", "L", "2.2kΩ"},
        {"3", "1{Enter}k{Enter}abc{Enter}", "C", "1.0kΩ"},
        {"4", "1{Enter}k{Enter}0{Enter}", "L", "1.0kΩ"},
        {"5", "0{Enter}", "R", ""},
        {"5", "1{Enter}k{Enter}{Enter}", "L", "1.0kΩ"},
        {"5", "1{Enter}k{Enter}10{Enter}m{Enter}0{Enter}", "C", "1.0kΩ"},
        {"6", "{Enter}", "R", ""},
        {"6", "1{Enter}k{Enter}0{Enter}", "L", "1.0kΩ"},
        {"6", "1{Enter}k{Enter}10{Enter}m{Enter}{Enter}", "C", "1.0kΩ"},
    };
    for (const Case& c : cases) {
        const auto run = RunCircuit(c.circuit, c.entries);
        EXPECT_EQ(run.result.status, 0) << c.circuit << c.entries;
        EXPECT_EQ(Clears(run), 2) << c.circuit << c.entries;
        EXPECT_EQ(run.State(c.zeroField), "0") << c.circuit << c.entries;
        EXPECT_EQ(run.State("RText"), c.rText) << c.circuit << c.entries;
        EXPECT_EQ(run.State("sweepDelay"), "0") << c.circuit << c.entries;
    }
}

TEST(EntryRun, ScaleOfAnEarlierRunStaysAboveTenMegaohm) {
    // CircuitKind 1 to its C entry, given up there; then circuit 4 with 20 MΩ.
    const auto run =
        test::RunKeys("1" + std::string("2.2{Enter}k{Enter}{Enter}") + "4" + "20{Enter}M{Enter}");
    EXPECT_EQ(run.State("RText"), " 20E6");
    EXPECT_EQ(run.State("scaleIndex"), "5");
    EXPECT_EQ(run.State("ohmsPerPixel"), "12.5");
}

// Extreme values are stored as typed and never bring the program down.
TEST(EntryRun, ExtremeInputNeverCrashes) {
    struct Case {
        const char* circuit;
        const char* entries;
    };
    for (const Case& c : {
             Case{"1", "-4.7{Enter}k{Enter}-1{Enter}u{Enter}"},
             Case{"2", "1e-30{Enter}{Enter}1e-30{Enter}u{Enter}"},
             Case{"3", "3e38{Enter}{Enter}3e38{Enter}u{Enter}"},
             Case{"5", "-1{Enter}{Enter}-1{Enter}m{Enter}-1{Enter}n{Enter}"},
             Case{"6", "1e-30{Enter}{Enter}3e38{Enter}{Enter}1e-30{Enter}p{Enter}"},
         }) {
        const auto run = RunCircuit(c.circuit, c.entries);
        EXPECT_EQ(run.result.status, 0) << c.circuit << c.entries;
        EXPECT_NE(run.State("ohmsPerPixel"), "0") << c.circuit << c.entries;
    }
    const auto negative = RunCircuit("1", "-4.7{Enter}k{Enter}");
    EXPECT_EQ(negative.State("R"), "-4700");
    EXPECT_EQ(negative.State("scaleIndex"), "0");

    // Editing keys on an empty line do nothing; function keys type a character 0 that Backspace
    // takes away again.
    const auto edited = RunCircuit(
        "1", "{Backspace}{Esc}{Left}{F5}{F11}{Backspace}{Backspace}2.2{Enter}{F12}{Esc}k{Enter}");
    EXPECT_EQ(edited.State("RText"), "2.2kΩ");
    const auto keyFirst = RunCircuit("1", "{F5}2.2{Enter}");  // no number at the line's start
    EXPECT_EQ(Clears(keyFirst), 2);
}

}  // namespace
}  // namespace ok
