// The Wien sequence from the menu: entries, hints, the fo screen and its answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "screen_rig.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"
#include "wien/wien_network.h"
#include "wien_run.h"

namespace ok {
namespace {

// Plays the Wien sequence from the menu by typing whole key scripts into the program and then
// checks the recorded run: its state values, the texts with their places and colours, and the
// number of screen clears. The order of the keys is the order of the prompts: an optional colour
// choice, 7 for the circuit, R1, C1, R2, C2 and U1, then the answer on the fo screen, the sweep
// speed and the locus prompt. A script that stops early or gives another answer shows where the
// sequence goes back to the menu.
int CountTexts(const Trace& run, const std::string& text) {
    int n = 0;
    // The whole text has to match, blanks included; each match adds 1.
    for (const test::TraceText& t : run.Texts()) n += t.text == text;
    return n;
}

// --- the design screens ---------------------------------------------------------------------

TEST(WienSequence, EntriesHintsAndTheFoScreenWithTheExampleValues) {
    // With equal parts a third of U1 arrives at fo, so 6 V in gives the 2 V expected below.
    const Trace run = RunKeys(Equal10k10n("6"));
    EXPECT_EQ(run.State("circuit"), "7");
    EXPECT_EQ(run.State("R1"), "10000");
    EXPECT_EQ(run.State("C1"), "1e-08");
    EXPECT_EQ(run.State("R2"), "10000");
    EXPECT_EQ(run.State("C2"), "1e-08");
    EXPECT_EQ(run.State("R1Text"), "10kΩ");
    EXPECT_EQ(run.State("C1Text"), "10nF");
    EXPECT_EQ(run.State("R2Text"), "10kΩ");
    EXPECT_EQ(run.State("C2Text"), "10nF");
    EXPECT_EQ(run.State("foText"), "1.59kHz");
    EXPECT_EQ(run.State("U2oText"), "2.00Vss");
    // State returns text, so the computed floats are parsed and compared with a tolerance: fo = 1
    // / (2π * 10 kΩ * 10 nF) = 1591.55 Hz.
    EXPECT_NEAR(std::stof(run.State("fo")), 1591.55f, 0.01f);
    EXPECT_NEAR(std::stof(run.State("U2o")), 2, 1e-6f);

    struct Shown {
        int x, y;
        const char* text;
        int colour;
        // Most rows use font 32 and leave it out; only the others name theirs.
        int font = 32;
    };
    const Shown shown[] = {
        // The value line and the values beside the schematic at (20, 180).
        {190, 180, "R1 = 10kΩ", kFrame},
        {270, 180, "C1 = 10nF", kFrame},
        {350, 180, "R2 = 10kΩ", kFrame},
        {430, 180, "C2 = 10nF", kFrame},
        {510, 180, "U1 =  6.0Vss", kFrame},
        {92, 220, "10kΩ", kFrame},
        {95, 195, "10nF", kFrame},
        {106, 280, "10kΩ", kFrame},
        {37, 280, "10nF", kFrame},
        {23, 242, " 6.0Vss", kTitle},
        {147, 274, "2.00Vss", kTitle},
        {149, 284, "bei fo", kTitle},
        {55, 167, "Wien-Glied", kFrame, 35},
        {63, 217, "R1", kFrame, 35},
        // The hints.
        {30, 360, "* Hinweis nach der Wahl von R1 = 10kΩ  und C1 = 10nF:", kPrompt},
        {34, 387,
         "  Die Grenzfrequenz fg = 1.59kHz .  Bei dieser liegt etwa dann auch die maximal "
         "durchgelassene Frequenz fo.",
         kPrompt},
        // The fo formula and the output voltage.
        {190, 227, "fo = ------------------ = ----------------------------- = 1.59kHz", kFrame},
        {338, 235, "2∙π∙  10kΩ∙10nF∙10kΩ∙10nF", kFrame},
        {190, 263, "Bei der Frequenz fo ist die Ausgangsspannung U2 = 2.00Vss .", kFrame},
        {4, 466, "Recht so ?    j  /  n oder ' RETURN", kPrompt, 31},
    };
    for (const Shown& s : shown) {
        const auto t = run.TextAt(s.x, s.y);
        // Ends the test when no text is at that place, since the lines after it read through t.
        ASSERT_TRUE(t) << s.text;
        EXPECT_EQ(t->text, s.text);
        EXPECT_EQ(t->color, s.colour) << s.text;
        EXPECT_EQ(t->font, s.font) << s.text;
    }
    // The first hint is shown from the start; its first line has spacing 1.
    const auto choice = run.TextAt(30, 360);
    EXPECT_TRUE(run.Drew("* Hinweis zur Wahl der Bauelemente R1/R2 und C1/C2:"));
    // The loop above has already required a text at (30, 360), so choice holds a value here.
    EXPECT_EQ(choice->spacing, 1);
    // The value panel's rows are renamed before each entry.
    std::vector<std::string> cells;
    // Each cell operation is a line of JSON; column 44 is the one that holds the names of the
    // value rows.
    for (const std::string& line : run.Ops("cell"))
        if (line.find("\"col\":44") != std::string::npos)
            cells.push_back(*test::JsonField(line, "text"));
    // Only the last five writes are the renames, in entry order; whatever was written to the
    // column before them is passed over. At least five matching lines must exist for this range to
    // be valid.
    const std::vector<std::string> renamed(cells.end() - 5, cells.end());
    EXPECT_EQ(renamed, (std::vector<std::string>{"R1", "C1", "R2", "C2",
                                                 "U1 =     Vss (ca.3Vss...200Vss)"}));
    // The curve hint only comes with the answer.
    EXPECT_FALSE(run.TextAt(64, 387));
}

// 30 V gives 10 V at fo. From 10 V the text has one decimal instead of two, so "10.0Vss" is as
// long as "2.00Vss" and fits the same place by the schematic.
TEST(WienSequence, TenVoltsAndMoreTakeTheOtherMask) {
    const Trace run = RunKeys(Equal10k10n("30"));
    EXPECT_EQ(run.State("U2oText"), "10.0Vss");
    EXPECT_EQ(run.TextDrawnAt(147, 274), "10.0Vss");
}

// In the scripts the 7 picks the circuit and 150 is R1; the empty Enter after it leaves out the
// unit prefix. The closing 0 abandons the next entry, and scaleIndex can still be read after that.
TEST(WienSequence, EachREntryChoosesThePlotScale) {
    // R1 alone, then R1 and R2: the scale follows the last R typed.
    EXPECT_EQ(RunKeys("7150{Enter}{Enter}0{Enter}").State("scaleIndex"), "1");
    // R1 is 150 again, but R2 of 2.2 k comes after it and moves the index from 1 to 5.
    EXPECT_EQ(RunKeys("7150{Enter}{Enter}10{Enter}n{Enter}2.2{Enter}k{Enter}0{Enter}")
                  .State("scaleIndex"),
              "5");
}

TEST(WienSequence, AnEmptyOrZeroEntryReturnsToTheMenu) {
    const std::string entries[] = {"10{Enter}k{Enter}", "10{Enter}n{Enter}", "10{Enter}k{Enter}",
                                   "10{Enter}n{Enter}", "6{Enter}"};
    // at is the number of finished entries before the abandoned one: 0 gives up at R1, 4 at U1.
    // For at 2 and "0{Enter}" the script is 7, 10 k, 10 n, 0. Giving up at any of the four parts,
    // at 0 to 3, leaves fo at 0.
    for (int at = 0; at < 5; ++at) {
        for (const char* abandon : {"0{Enter}", "{Enter}"}) {
            std::string keys = "7";
            for (int i = 0; i < at; ++i) keys += entries[i];
            keys += abandon;
            const Trace run = RunKeys(keys);
            const std::string name = std::to_string(at) + " " + abandon;
            // The menu title is drawn once at the start and once on the return. These scripts have
            // no colour choice, which would draw it one more time.
            EXPECT_EQ(CountTexts(run, ">>>>>                  Ortskurven                   <<<<< "),
                      2)
                << name;
            EXPECT_EQ(run.Ops("clear").size(), 2u) << name;
            EXPECT_FALSE(run.Drew("Recht so ?    j  /  n oder ' RETURN")) << name;
            // Nothing of the sequence runs afterwards.
            EXPECT_EQ(run.State("fo"), at < 4 ? "0" : run.State("fo")) << name;
        }
    }
}

TEST(WienSequence, RechtSoAnswers) {
    const std::string curveHint =
        "* Hier wird nachfolgend die Durchlasskurve des Wiengliedes mit den gewählten Werten "
        "dargestellt.";
    struct Case {
        const char* answer;
        bool hint, goesOn;
    } cases[] = {{"{Enter}", false, false},
                 {"n", true, false},
                 {"x", true, false},
                 {"j", true, true},
                 {"J", true, true}};
    for (const Case& c : cases) {
        // The added "s" answers the speed question, which only comes up when the answer was j or
        // J.
        const Trace run = RunKeys(Equal10k10n("6") + c.answer + "s");
        // The curve hint appears for any typed letter, even one that declines; a bare Enter goes
        // back without it.
        EXPECT_EQ(run.Drew(curveHint), c.hint) << c.answer;
        EXPECT_EQ(run.Drew("Durchlasskurve = Bode-Diagramm für das Wienglied"), c.goesOn)
            << c.answer;
        EXPECT_EQ(run.Drew("' s ' oder        =   schneller....Lauf....langsamer   =   ' l '"),
                  c.goesOn)
            << c.answer;
        // Two clears for the colour choice at the start, a third one for the menu.
        EXPECT_EQ(run.Ops("clear").size(), c.goesOn ? 2u : 3u) << c.answer;
    }
}

TEST(WienSequence, LocusPromptAnswers) {
    for (const char* answer : {"{Enter}", "n", "x"}) {
        // j accepts the fo screen and s runs the pass band sweep fast, so the answer under test
        // meets the locus prompt. Everything but j leads back to the menu here, an unknown letter
        // like x included.
        const Trace run = RunKeys(Equal10k10n("6") + "js" + answer);
        EXPECT_FALSE(run.Drew(
            " >>>>>      Ortskurve eines Wiengliedes für die Ausgangsspanung U2      <<<<< "))
            << answer;
        // At the start, after the colour choice and now.
        EXPECT_EQ(CountTexts(run, ">>>>>                  Ortskurven                   <<<<< "), 3)
            << answer;
    }
}

TEST(WienSequence, ExtremeValuesRunToTheEnd) {
    // Component values far outside the panel's ranges, and huge input voltages: every screen is
    // drawn and the sequence closes.
    const char* cases[] = {
        ("1e-30{Enter}{Enter}1e-30{Enter}p{Enter}1e-30{Enter}{Enter}1e-30{Enter}p{Enter}"
         "1e-30{Enter}"),
        "1e30{Enter}M{Enter}1e30{Enter}u{Enter}1e30{Enter}M{Enter}1e30{Enter}u{Enter}1e30{Enter}",
        "1{Enter}{Enter}1000{Enter}u{Enter}9{Enter}M{Enter}1{Enter}p{Enter}200{Enter}",
        "-5{Enter}k{Enter}-1{Enter}n{Enter}5{Enter}k{Enter}1{Enter}n{Enter}-6{Enter}",
        "3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}",
    };
    // The rows push the arithmetic to its limits in 32-bit float: the product of the 1e-30 parts
    // underflows to 0, that of the 3e38 parts overflows to infinity. In the negative row R1 and C1
    // are both below zero, so the product of all four parts, whose root fo needs, stays positive.
    for (const char* values : cases) {
        // Both sweeps start slow with l; after a second F12 switches to the fast run, so the
        // script does not sit through every slow step.
        const Trace run = RunKeys(std::string("7") + values + "jljl{wait:1}{F12}");
        EXPECT_EQ(run.result.status, 0) << values;
        // The four tones are the closing jingle, so they show that the sequence got past the locus
        // to its end.
        EXPECT_EQ(run.Ops("tone").size(), 4u) << values;
    }
}

}  // namespace
}  // namespace ok
