// Circuits 1 to 6 from the menu key through the entries, the hints, the design screen and the
// choice of the sweep speed, as a student types them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"

namespace ok {
namespace {

using Trace = test::Run;
using test::RunKeys;

// Default colour of a Shown entry, so the tables name a colour only where a text is a hint or a
// warning.
constexpr int kFrame = 8;   // colours of the default scheme (colour on white)
constexpr int kPrompt = 6;  // promptColor: hints and warnings

// One text expected at an exact position. In an `absent` list only x and y count: the text stays
// "" and is not compared.
struct Shown {
    int x, y;
    const char* text;
    int colour = kFrame;
};

// Cases() fills this struct by position, so a field added or moved here shifts the values of each
// row there.
struct DesignCase {
    const char* name;
    // Must stop before the answer to "Recht so ?", because the tests append their own, such as
    // "js" or "n".
    const char* keys;           // menu key and entries, up to "Recht so ?"
    std::vector<Shown> screen;  // formula lines, results and warnings of the design screen
    std::vector<Shown> hint;    // a line of the hint shown during the entries
    // These are the places where a sibling case expects its warning: 400, 275 belongs to the high
    // Q of circuit 5, 370, 295 to the bandwidth of circuit 6. If a warning moves on the screen,
    // move it here too, or the check passes without testing anything.
    std::vector<Shown> absent;  // warnings that must not appear (position only)
    bool hintStays;             // the resonance screens leave the C hint below their formulas
};

// Built on the first call and then shared by three tests, which run every row, so a new row is
// also run with each speed key and each refusal.
const std::vector<DesignCase>& Cases() {
    // The expected numbers follow from the entries. 1 kΩ and 100 nF give fg = 1/(2∙π∙1000∙1e-7) =
    // 1592 Hz, shown as 1.59kHz. 100 mH and 100 nF resonate at the same 1592 Hz, where XL = 1000
    // Ω. So 10 kΩ in parallel gives Q = 10, and 1 MΩ gives Q = 1000, over the limit of 70. In
    // series, 2 kΩ gives Q = 0.5 and b = 1592/0.5 = 3.18 kHz, which is exactly 2∙fres and so just
    // meets the bandwidth warning's condition.
    static const std::vector<DesignCase> cases = {
        {"RC parallel",
         "1"
         "1{Enter}k{Enter}"
         "100{Enter}n{Enter}",
         {{160, 240, "Damit wird die Grenzfrequenz:"},
          {160, 260, "fg = -------- = ---------------- = 1.59kHz"},
          {187, 266, "2∙π∙R∙C"},
          {250, 266, "2∙π∙1.0kΩ∙100nF"},
          {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist."}},
         {{30, 360, "* Hinweis zur Wahl der Kapazität für R = 1.0kΩ :", kPrompt},
          {30, 375,
           "  Wenn Sie C zwischen 100pF und 1nF wählen, => dann ist die Grenzfrequenz fg = "
           "1.59MHz ..... 159kHz",
           kPrompt}},
         {},
         false},
        {"RL parallel",
         "2"
         "10{Enter}k{Enter}"
         "100{Enter}m{Enter}",
         {{198, 254, "R"},
          {253, 254, "10kΩ"},
          {160, 260, "fg = ------ = ----------- = 15.9kHz"},
          {240, 266, "2∙π∙100mH"},
          {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = XL ist."}},
         {{30, 360, "* Hinweis zur Wahl der Induktivität für R = 10kΩ :", kPrompt},
          {30, 420,
           "  Wenn Sie L zwischen 100mH und 1H wählen, => dann ist die Grenzfrequenz fg = "
           "15.9kHz ..... 1.59kHz",
           kPrompt}},
         {},
         false},
        {"RC series, below 100 Hz",
         "3"
         "100{Enter}k{Enter}"
         "1{Enter}u{Enter}",
         {{160, 260, "fg = -------- = ---------------- =   2Hz"}, {250, 266, "2∙π∙100kΩ∙1.0µF"}},
         {{30, 360, "* Hinweis zur Wahl der Kapazität für R = 100kΩ :", kPrompt}},
         {},
         false},
        {"RC series, above 1 MHz",
         "3"
         "100{Enter}{Enter}"
         "1{Enter}n{Enter}",
         {{160, 260, "fg = -------- = ---------------- = 1.59MHz"}, {250, 266, "2∙π∙100Ω∙1.0nF"}},
         {},
         {},
         false},
        {"RL series",
         "4"
         "100{Enter}{Enter}"
         "100{Enter}m{Enter}",
         {{160, 260, "fg = ------ = ----------- = 159Hz"},
          {253, 254, "100Ω"},
          {240, 266, "2∙π∙100mH"}},
         {{30, 375,
           "  Wenn Sie L zwischen 0,1mH und 1mH wählen, => dann ist die Grenzfrequenz fg = "
           "159kHz ..... 15.9kHz",
           kPrompt}},
         {},
         false},
        {"RLC parallel",
         "5"
         "10{Enter}k{Enter}"
         "100{Enter}m{Enter}"
         "100{Enter}n{Enter}",
         {{170, 205,
           "Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich folgende "
           "Kenngrößen:"},
          {170, 237, "fr = ---------- = ------------------ = 1.59kHz"},
          {197, 245, "2∙π∙  L∙C"},
          {273, 245, "2∙π∙  100mH∙100nF"},
          {170, 275, "Güte Q = R/XL oder R/Xc bei fres  =  10.0"},
          {170, 295, "Bandbreite b = fres/Q  = 159Hz"}},
         {{30, 355, "* Sie haben L = 100mH gewählt.", kPrompt},
          {30, 369,
           "  Wählen Sie nun 253nF für fres ≈ 1.00kHz und 10nF für fres ≈ 5.00kHz oder einen "
           "anderen Wert dazwischen.",
           kPrompt}},
         {{400, 275, ""}, {415, 285, ""}, {370, 295, ""}},
         true},
        {"RLC parallel, high Q",
         "5"
         "1{Enter}M{Enter}"
         "100{Enter}m{Enter}"
         "100{Enter}n{Enter}",
         {{170, 275, "Güte Q = R/XL oder R/Xc bei fres  = %1000.0"},
          {400, 275, "<= Eine Güte von Q>70 ist mit praktischen", kPrompt},
          {415, 285, "Bauelementen wegen der Spulenverluste", kPrompt},
          {415, 295, "nicht zu erreichen. R wird durch den parallel zu", kPrompt},
          {415, 305, "L liegenen Verlustwiderstand Rvp von L vermindert.", kPrompt}},
         {},
         {{370, 295, ""}},
         true},
        {"RLC series",
         "6"
         "100{Enter}{Enter}"
         "100{Enter}m{Enter}"
         "100{Enter}n{Enter}",
         {{150, 215,
           "Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich folgende "
           "Kenngrößen:"},
          {150, 247, "fr = ---------- = ------------------ = 1.59kHz"},
          {253, 255, "2∙π∙  100mH∙100nF"},
          {150, 275, "Güte Q = XL/R oder Xc/R bei fres  =  10.0"},
          {150, 295, "Bandbreite b = fres/Q  = 159Hz"}},
         {{30, 360, "* Hinweis zur Wahl des Widerstandes R:", kPrompt}},
         {{370, 275, ""}, {400, 275, ""}, {370, 295, ""}},
         true},
        {"RLC series, low Q",
         "6"
         "2{Enter}k{Enter}"
         "100{Enter}m{Enter}"
         "100{Enter}n{Enter}",
         {{150, 275, "Güte Q = XL/R oder Xc/R bei fres  =   0.5"},
          {370, 275, "<= Eine Güte von Q<=1 ergibt keinen Sinn.", kPrompt},
          {150, 295, "Bandbreite b = fres/Q  = 3.18kHz"},
          {370, 295, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.", kPrompt}},
         {},
         {{400, 275, ""}},
         true},
    };
    return cases;
}

// Both corners belong to the rectangle. Each comparison adds 1 or 0 to the count.
int CountPixels(const Trace& run, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += run.Pixel(x, y) == colour;
    return n;
}

// The hint area, and the band right of the schematic where the design screens write.
int PromptPixelsInHintArea(const Trace& run) {
    // The area ends at row 462, so the "Recht so ?" prompt, drawn in the same colour at y = 466,
    // is not counted as a hint.
    return CountPixels(run, 1, 343, 638, 462, kPrompt);
}
int FramePixelsOfTheFormulas(const Trace& run) {
    // Used in both directions: more than 100 pixels prove that the formulas stand, and 0 proves
    // that the menu has replaced them. The second use needs a menu that draws nothing in this
    // colour inside the rectangle.
    return CountPixels(run, 150, 250, 630, 300, kFrame);
}

// Index of the first trace line at or after `from` that contains `piece`, or -1.
int Find(const Trace& run, const std::string& piece, int from = 0) {
    const auto& trace = run.result.trace;
    // `from` itself is searched too, so looking for the next match means passing the last index
    // plus 1.
    for (int i = from; i < static_cast<int>(trace.size()); ++i)
        if (trace[i].find(piece) != std::string::npos) return i;
    return -1;
}

void ExpectText(const Trace& run, const Shown& s, const std::string& name) {
    auto t = run.TextAt(s.x, s.y);
    // A failed ASSERT leaves only this helper, before t is dereferenced. The caller's loop goes on
    // with the next text, so one run reports all the missing ones. The case name goes into each
    // message because the failing line is the same for every case.
    ASSERT_TRUE(t) << name << ": nothing at " << s.x << ", " << s.y;
    EXPECT_EQ(t->text, s.text) << name;
    EXPECT_EQ(t->font, 32) << name << " " << s.text;
    EXPECT_EQ(t->color, s.colour) << name << " " << s.text;
}

TEST(DesignSequence, ScreenHintAndPromptOfEachCircuit) {
    for (const DesignCase& c : Cases()) {
        const Trace run = RunKeys(c.keys);  // ends waiting at "Recht so ?"
        for (const Shown& s : c.screen) ExpectText(run, s, c.name);
        for (const Shown& s : c.hint) ExpectText(run, s, c.name);
        for (const Shown& s : c.absent)
            EXPECT_FALSE(run.TextAt(s.x, s.y)) << c.name << " " << s.x << ", " << s.y;
        auto prompt = run.TextAt(4, 466);
        // Here the ASSERT stands in the test body itself, so a missing prompt ends the whole test
        // and the remaining circuits are not checked.
        ASSERT_TRUE(prompt) << c.name;
        // Only the ten characters of the question are compared; whatever the prompt line says
        // after them is left open.
        EXPECT_EQ(prompt->text.substr(0, 10), "Recht so ?") << c.name;
        EXPECT_EQ(prompt->color, kPrompt) << c.name;
        // The cutoff screens clear the entry's hint; the resonance screens keep the C hint.
        EXPECT_EQ(PromptPixelsInHintArea(run) > 0, c.hintStays) << c.name;
        EXPECT_GT(FramePixelsOfTheFormulas(run), 100) << c.name;
        // The sequence is still waiting for its answer, and the jingle belongs to its closing, so
        // no tone may have sounded yet.
        EXPECT_TRUE(run.Ops("tone").empty()) << c.name;
    }
}

TEST(DesignSequence, SpeedChoiceAfterConfirming) {
    struct Speed {
        const char* keys;
        const char* sweepDelaySeconds;
    };
    for (const DesignCase& c : Cases()) {
        // The first key confirms the design, the second chooses the speed. Only l and L select the
        // slow sweep; s, Enter and an unrelated key such as x all leave the delay at 0.
        for (const Speed& s : {Speed{"js", "0"}, Speed{"j{Enter}", "0"}, Speed{"jl", "0.03"},
                               Speed{"JL", "0.03"}, Speed{"jS", "0"}, Speed{"jx", "0"}}) {
            const Trace run = RunKeys(std::string(c.keys) + s.keys);
            EXPECT_EQ(run.State("sweepDelay"), s.sweepDelaySeconds) << c.name << " " << s.keys;
            EXPECT_TRUE(
                run.Drew("' s ' oder        =   schneller....Lauf....langsamer   =   ' l '"))
                << c.name << " " << s.keys;
            // The sequence went on to its closing: the end jingle sounds.
            EXPECT_EQ(run.Ops("tone").size(), 4u) << c.name << " " << s.keys;
            // No menu in between: the only screen cleared before the speed prompt is the menu,
            // and none after the jingle (the locus screen clears between the two).
            const std::string clear = "\"op\":\"clear\"";
            const int prompt = Find(run, "schneller....Lauf");
            // The inner search finds the first clear, and the + 1 steps past it. A result of -1
            // means that the screen was not cleared again, which is allowed.
            const int second = Find(run, clear, Find(run, clear) + 1);
            EXPECT_TRUE(second == -1 || second > prompt) << c.name << " " << s.keys;
            // The search starts at the first tone, so a clear between the notes of the jingle
            // fails as well.
            EXPECT_EQ(Find(run, clear, Find(run, "\"op\":\"tone\"")), -1)
                << c.name << " " << s.keys;
        }
    }
}

TEST(DesignSequence, AnyOtherAnswerRedrawsTheMenu) {
    for (const DesignCase& c : Cases()) {
        // Enter counts as a refusal here, although at the speed prompt it is accepted as the fast
        // choice.
        for (const char* answer : {"n", "{Enter}", "N", "x"}) {
            const Trace run = RunKeys(std::string(c.keys) + answer);
            const std::string name = std::string(c.name) + " " + answer;
            // The search starts at the question because the same key can occur earlier: {Enter}
            // ends each entry, and n is also the unit typed for 100 nF.
            const int key = Find(run, "\"op\":\"key\",\"key\":\"" + std::string(answer) + "\"",
                                 Find(run, "Recht so ?"));
            ASSERT_GE(key, 0) << name;
            // Each search starts where the last one ended, which proves the order: answer, cleared
            // screen, then the menu's "Ortskurven".
            const int clear = Find(run, "\"op\":\"clear\"", key);
            ASSERT_GE(clear, 0) << name;
            EXPECT_GE(Find(run, "Ortskurven", clear), 0) << name;
            EXPECT_TRUE(run.Ops("tone").empty()) << name;
            EXPECT_FALSE(
                run.Drew("' s ' oder        =   schneller....Lauf....langsamer   =   ' l '"))
                << name;
            EXPECT_EQ(run.State("sweepDelay"), "0") << name;
            // The menu stands fresh: no formula left at the design screen's place.
            EXPECT_EQ(FramePixelsOfTheFormulas(run), 0) << name;
        }
    }
}

TEST(DesignSequence, SlowChoiceIsTheExactSlowValue) {
    const Trace run = RunKeys(
        "1"
        "1{Enter}k{Enter}"
        "100{Enter}n{Enter}"
        "jl");
    // State values are compared as text, so a delay that is merely close to 0.03 and prints
    // differently fails.
    EXPECT_EQ(run.State("sweepDelay"), "0.03");
    EXPECT_EQ(run.State("RText"), "1.0kΩ");
    EXPECT_EQ(run.State("CText"), "100nF");
    EXPECT_EQ(run.State("scaleIndex"), "3");
}

TEST(DesignSequence, ResonanceHintLeavesItsSuggestionUntilTheCEntry) {
    // The hint's suggestions pass through C and CText; the entry replaces them...
    const Trace done = RunKeys(
        "5"
        "10{Enter}k{Enter}"
        "100{Enter}m{Enter}"
        "47{Enter}n{Enter}");
    EXPECT_EQ(done.State("CText"), "47nF");
    // ...and an entry given up with 0 sets C to 0 and keeps the text the hint left.
    const Trace abandoned = RunKeys(
        "6"
        "100{Enter}{Enter}"
        "100{Enter}m{Enter}"
        "0{Enter}");
    EXPECT_EQ(abandoned.State("C"), "0");
    // The 10 nF is the hint's second suggestion: with 100 mH it resonates near 5 kHz. After an
    // abandoned entry C and CText therefore disagree, and CText alone does not show that a
    // capacitor was entered.
    EXPECT_EQ(abandoned.State("CText"), "10nF");
}

// 3e38 lies just below the largest 32-bit float, about 3.4e38, so products of such values exceed
// that range, and a negative L makes L∙C negative under the root of fr. No displayed number is
// checked, only that the run ends with status 0, shows the speed prompt and plays its four tones.
// Zero is not in the list because it would give the entry up.
TEST(DesignSequence, ExtremeValuesReachTheSpeedChoice) {
    for (const char* keys : {
             "1"
             "300000000000000000000000000000000000000{Enter}{Enter}"
             "1{Enter}p{Enter}",
             "2"
             "0.000000000000000000000000000001{Enter}{Enter}"
             "1{Enter}u{Enter}",
             "3"
             "-100{Enter}k{Enter}"
             "1{Enter}n{Enter}",
             "4"
             "1{Enter}M{Enter}"
             "1e-30{Enter}m{Enter}",
             "5"
             "-10{Enter}k{Enter}"
             "-100{Enter}m{Enter}"
             "100{Enter}n{Enter}",
             "6"
             "1e-30{Enter}{Enter}"
             "3e38{Enter}{Enter}"
             "3e38{Enter}u{Enter}",
         }) {
        const Trace run = RunKeys(std::string(keys) + "js");
        EXPECT_EQ(run.result.status, 0) << keys;
        EXPECT_TRUE(run.Drew("' s ' oder        =   schneller....Lauf....langsamer   =   ' l '"))
            << keys;
        EXPECT_EQ(run.Ops("tone").size(), 4u) << keys;
    }
}

}  // namespace
}  // namespace ok
