// The design screens and hints, run one at a time on a headless machine, and their computations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "design/cutoff.h"
#include "design/hints.h"
#include "design/resonance.h"
#include "e2e.h"
#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/value_text.h"
#include "screen_fixture.h"

namespace ok {
namespace {

using test::TraceText;

// One screen routine run with prepared values and a key script.
struct DesignRun {
    // Taken after the routine has ended, so it holds the whole trace and the final screen. A pixel
    // read from here shows what was left at the end, while a text may since have been erased or
    // drawn over.
    test::Run run;
    // Stays false for every other way the routine can end, so a false value alone does not tell
    // which one it was.
    bool backToMenu = false;
    // A copy made after the run. Comparing it with the values passed in shows what the screen
    // wrote back, as the C hint for resonance does with C and CText.
    ComponentValues values;
    // The colours in force at the end of the run. Tests compare against these, so they need no
    // fixed colour numbers for frame and prompt.
    ColorScheme colours{};

    // Looks up the last text that starts exactly at (x, y). If there is none, the test is marked
    // as failed but goes on with an empty TraceText, so a chain such as At(...).text never reads
    // an empty optional.
    TraceText At(int x, int y) const {
        auto t = run.TextAt(x, y);
        if (!t) ADD_FAILURE() << "no text at " << x << ", " << y;
        return t.value_or(TraceText{});
    }
};

// Sets up a machine of its own for each call, so no drawing or value carries over between two runs
// in the same test.
DesignRun RunScreen(std::string_view keys, const ComponentValues& values,
                    const std::function<void(Program&)>& screen) {
    test::ScreenRun s(keys);
    // Must come before Call, because the screen routine takes its numbers and texts from the
    // Program it is handed.
    s.p.values = values;
    DesignRun out;
    // Call runs the routine to its end. The trace, values and colours are read only afterwards;
    // read earlier, they would show the state before the screen had drawn anything.
    out.backToMenu = s.Call(screen) == test::ScreenRun::End::BackToMenu;
    out.run = s.AsRun();
    out.values = s.p.values;
    out.colours = s.p.colours;
    return out;
}

// Numbers and texts are stored as given and are not checked against each other. The screens
// compute with the number and print the text, so a caller has to pass a matching pair such as 1000
// and "1.0kΩ". A part that the screen does not use can be 0 and "".
ComponentValues Values(float R, const char* RText, float L, const char* LText, float C,
                       const char* CText) {
    ComponentValues v;
    v.R = R;
    v.RText = RText;
    v.L = L;
    v.LText = LText;
    v.C = C;
    v.CText = CText;
    return v;
}

// --- cutoff ---

TEST(CutoffFrequency, TextsByBand) {
    struct Case {
        float fg;
        const char* text;
    };
    // 1000 Ω with 100 nF gives 1 / (2π · 0.0001) = 1591.5 Hz, shown as 1.59kHz. 100 kΩ with 1 µF
    // gives 1.59 Hz, which rounds to 2 and is padded to three places. 99999 Hz rounds to 100.0
    // kHz, one digit too many for its picture, hence the leading %, while 100000 Hz already falls
    // into the next band without decimals.
    for (const Case& c : {
             Case{CutoffFrequencyRC(1000, 100e-9f), "1.59kHz"},
             Case{CutoffFrequencyRL(10000, 0.1f), "15.9kHz"},
             Case{CutoffFrequencyRC(100000, 1e-6f), "  2Hz"},
             Case{50, " 50Hz"},  // three places below 100 Hz, unlike FormatFrequency
             Case{999.4f, "999Hz"},
             Case{1000, "1.00kHz"},
             Case{99999, "%100.0kHz"},
             Case{100000, "100kHz"},
             Case{999000, "999kHz"},
             // From 1 MHz on the megahertz texts take over from the overflowing kHz picture.
             Case{CutoffFrequencyRC(100, 1e-9f), "1.59MHz"},
             Case{1e6f, "1.00MHz"},
             Case{2e7f, " 20MHz"},
         }) {
        EXPECT_EQ(CutoffFrequencyText(c.fg), c.text) << c.fg;
    }
}

TEST(CutoffFrequency, ComputedInFloatAsWritten) {
    EXPECT_FLOAT_EQ(CutoffFrequencyRC(1000, 100e-9f), 1591.549f);
    EXPECT_FLOAT_EQ(CutoffFrequencyRL(10000, 0.1f), 15915.49f);
    // EXPECT_EQ demands the same bits, whereas EXPECT_FLOAT_EQ above lets the last places differ.
    // This pins the order of the multiplications: grouping the factors differently can round
    // differently and fail here.
    EXPECT_EQ(CutoffFrequencyRC(1000, 100e-9f), 1.0f / (((kPi * 2.0f) * 1000.0f) * 100e-9f));
}

TEST(CutoffFrequency, ExtremeValuesGiveTexts) {
    // For these inputs only some text is required, not a particular one. The point is that
    // infinities, NaN, negative and extreme numbers still come out of the band selection with a
    // result.
    for (float fg : {INFINITY, -INFINITY, NAN, -5.0f, 3e38f, 1e-30f}) {
        EXPECT_FALSE(CutoffFrequencyText(fg).empty()) << fg;
    }
    // A product that underflows to 0 makes fg infinite; it shows as overflow, not as garbage.
    EXPECT_EQ(CutoffFrequencyText(CutoffFrequencyRC(1e-30f, 1e-20f)), "%∞MHz");
    // The opposite case: 2π · 3e38 exceeds the float range and becomes infinite, and 1 divided by
    // infinity is 0.
    EXPECT_EQ(CutoffFrequencyText(CutoffFrequencyRC(3e38f, 1e-12f)), "  0Hz");
}

TEST(CutoffScreen, RcFormulaWithValues) {
    // L is left at 0 because the RC formula needs only R and C. The "n" answers the closing
    // question and leads back to the menu.
    auto s = RunScreen("n", Values(1000, "1.0kΩ", 0, "", 100e-9f, "100nF"), ShowCutoffRC);
    EXPECT_TRUE(s.backToMenu);
    const int frame = s.colours.frameColor;
    struct Line {
        int x, y;
        const char* text;
    };
    // The fraction is built from separate texts: numerators at y 254, the line with the fraction
    // bars at 260 and the denominators at 266. Each piece has its own x, so changing the width of
    // one means checking the position of the others.
    for (const Line& l : {
             Line{160, 240, "Damit wird die Grenzfrequenz:"},
             Line{204, 254, "1                   1"},
             Line{160, 260, "fg = -------- = ---------------- = 1.59kHz"},
             Line{187, 266, "2∙π∙R∙C"},
             Line{250, 266, "2∙π∙1.0kΩ∙100nF"},
             Line{160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist."},
         }) {
        const TraceText t = s.At(l.x, l.y);
        EXPECT_EQ(t.text, l.text);
        EXPECT_EQ(t.font, 32);
        EXPECT_EQ(t.color, frame);
        EXPECT_EQ(t.spacing, 0);
    }
    // The prompt differs from the formula in font and colour. The sign for the Return key is a
    // text of its own, placed at x 215 in the gap that the prompt leaves for it.
    const TraceText prompt = s.At(4, 466);
    EXPECT_EQ(prompt.text, "Recht so ?    j  /  n oder ' RETURN");
    EXPECT_EQ(prompt.font, 31);
    EXPECT_EQ(prompt.color, s.colours.promptColor);
    EXPECT_EQ(s.At(215, 466).text, "┘ '");
    EXPECT_TRUE(s.run.Drew("= zum Menü"));
}

TEST(CutoffScreen, RlFormulaWithValues) {
    // Here the question is answered with a capital J, so the routine returns normally. The
    // frequency is R / (2π · L) = 10000 / 0.6283 = 15915 Hz, shown as 15.9kHz; C plays no part and
    // stays 0.
    auto s = RunScreen("J", Values(10000, "10kΩ", 0.1f, "100mH", 0, ""), ShowCutoffRL);
    EXPECT_FALSE(s.backToMenu);
    EXPECT_EQ(s.At(198, 254).text, "R");
    EXPECT_EQ(s.At(253, 254).text, "10kΩ");
    EXPECT_EQ(s.At(160, 260).text, "fg = ------ = ----------- = 15.9kHz");
    EXPECT_EQ(s.At(187, 266).text, "2∙π∙L");
    EXPECT_EQ(s.At(240, 266).text, "2∙π∙100mH");
    EXPECT_EQ(s.At(160, 283).text, "Die Grenzfrequenz ist die Frequenz, bei der R = XL ist.");
}

TEST(CutoffScreen, ErasesTheHintOfTheEntry) {
    // The pixels are set inside the callback, just before the screen routine, so that they are on
    // the screen when it starts and only its own erasing can remove them.
    auto s = RunScreen("n", Values(1000, "1.0kΩ", 0, "", 100e-9f, "100nF"), [](Program& p) {
        p.m.SetPixel(600, 400, 4);  // a stand-in for the hint text
        p.m.SetPixel(500, 470, 4);  // and for the entry's prompt
        ShowCutoffRC(p);
    });
    // Only the disappearance of colour 4 is checked, so the test does not depend on which
    // background colour the erased area gets.
    EXPECT_NE(s.run.Pixel(600, 400), 4);
    EXPECT_NE(s.run.Pixel(500, 470), 4);
}

// --- "Recht so ?" ---

TEST(ConfirmOrMenu, OnlyJGoesOn) {
    struct Case {
        const char* keys;
        bool goesOn;
    };
    // The keys cover both cases of the two letters, Return, an unrelated letter, a digit, a
    // function key and Escape. Among these only j and J let the caller continue; the rest count as
    // a no.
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
    // Guards the access to the fourth text from the end: with fewer texts the unsigned subtraction
    // below would wrap around.
    ASSERT_GE(texts.size(), 4u);
    // The key was taken before the last cycle; that cycle still ran to its end.
    const auto& last = texts.back();
    EXPECT_EQ(last.text, "¿");
    // The drawn colour is expected in the range 0 to 15, so the background number is reduced
    // first; a background of 16 would be expected as 0.
    EXPECT_EQ(last.color, s.colours.backgroundColor % 16);
    EXPECT_EQ(last.x, 250);
    // One blink cycle draws four texts. The fourth from the end is therefore the start of the last
    // cycle, a "?" in the prompt colour, and the last one is the "¿" painted over in the
    // background colour.
    EXPECT_EQ(texts[texts.size() - 4].text, "?");
    EXPECT_EQ(texts[texts.size() - 4].color, s.colours.promptColor);
}

TEST(ConfirmOrMenu, FirstKeyDecidesOnePerCycle) {
    // "n" decides even though "j" is typed right behind it.
    auto s = RunScreen("n{wait:0.01}j", {}, [](Program& p) { ConfirmOrMenu(p, 250, 466); });
    // Had the later key replaced the earlier one, the "j" would have let the routine go on and
    // this would be false.
    EXPECT_TRUE(s.backToMenu);
}

// --- resonance ---

TEST(Resonance, ValuesAndWarnings) {
    struct Case {
        bool series;
        float R;
        float fres, Q, b;
        const char *fresText, *qText, *bText;
        ResonanceWarnings warnings;
    };
    // With these parts L · C is 1e-8 and its root 1e-4, so fres = 1 / (2π · 1e-4) = 1591.5 Hz and
    // XL = Xc = 1000 Ω. Every Q in the table follows from that: 10000 / 1000 = 10 in parallel,
    // 1000 / 100 = 10 in series, and 1000 / 2000 = 0.5 for the series circuit with low Q.
    const float L = 0.1f, C = 100e-9f;
    for (const Case& c : {
             Case{false,
                  10000,
                  1591.549f,
                  10,
                  159.1549f,
                  "1.59kHz",
                  " 10.0",
                  "159Hz",
                  {false, false, false}},
             Case{true,
                  100,
                  1591.549f,
                  10,
                  159.1549f,
                  "1.59kHz",
                  " 10.0",
                  "159Hz",
                  {false, false, false}},
             Case{true,
                  2000,
                  1591.549f,
                  0.5f,
                  3183.099f,
                  "1.59kHz",
                  "  0.5",
                  "3.18kHz",
                  {true, false, true}},
             Case{false,
                  1e6f,
                  1591.549f,
                  1000,
                  1.591549f,
                  "1.59kHz",
                  "%1000.0",
                  " 2Hz",
                  {false, true, false}},
         }) {
        const Resonance r = c.series ? ResonanceSeries(c.R, L, C) : ResonanceParallel(c.R, L, C);
        EXPECT_FLOAT_EQ(r.fres, c.fres) << c.R;
        EXPECT_FLOAT_EQ(r.Q, c.Q) << c.R;
        EXPECT_FLOAT_EQ(r.b, c.b) << c.R;
        EXPECT_EQ(FormatFrequency(r.fres), c.fresText);
        // The picture has three places before the point. 10 is padded to " 10.0", while 1000 needs
        // a fourth place and is printed in full behind a %.
        EXPECT_EQ(FormatNumber(r.Q, "###.#"), c.qText);
        EXPECT_EQ(FormatFrequency(r.b), c.bText);
        // The warnings depend on the computed Resonance alone, not on the circuit type. For Q =
        // 0.5 the bandwidth is 1591.5 / 0.5 = 3183 Hz, exactly twice fres, so two warnings apply
        // at once.
        const ResonanceWarnings w = WarningsFor(r);
        EXPECT_EQ(w.qAtMostOne, c.warnings.qAtMostOne) << c.R;
        EXPECT_EQ(w.qAbove70, c.warnings.qAbove70) << c.R;
        EXPECT_EQ(w.wideBand, c.warnings.wideBand) << c.R;
    }
}

TEST(Resonance, WarningBoundsAreExact) {
    struct Case {
        Resonance r;
        ResonanceWarnings w;
    };
    // The next float above 70. Together with the case of exactly 70 it shows that the upper bound
    // is open: 70 gives no warning, the smallest step beyond it does.
    const float above70 = std::nextafter(70.0f, 100.0f);
    // The lower bound is closed: Q = 1 warns, and the next float above it no longer does.
    const float above1 = std::nextafter(1.0f, 2.0f);
    for (const Case& c : {
             Case{{1000, 70, 1000 / 70.0f}, {false, false, false}},
             Case{{1000, above70, 1000 / above70}, {false, true, false}},
             Case{{1000, 1, 1000}, {true, false, false}},
             Case{{1000, above1, 1000 / above1}, {false, false, false}},
             Case{{1000, 0.5f, 2000}, {true, false, true}},  // b = 2·fres exactly
             Case{{NAN, NAN, NAN}, {false, false, false}},
         }) {
        // With NaN every ordering comparison is false, so a result that is not a number raises no
        // warning. Rewriting a condition as its negated opposite would change that.
        const ResonanceWarnings w = WarningsFor(c.r);
        EXPECT_EQ(w.qAtMostOne, c.w.qAtMostOne) << c.r.Q;
        EXPECT_EQ(w.qAbove70, c.w.qAbove70) << c.r.Q;
        EXPECT_EQ(w.wideBand, c.w.wideBand) << c.r.Q;
    }
}

TEST(ResonanceScreen, ParallelFormulasAndNoWarnings) {
    auto s = RunScreen("{Enter}", Values(10000, "10kΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                       ShowResonanceParallel);
    EXPECT_TRUE(s.backToMenu);
    struct Line {
        int x, y;
        const char* text;
    };
    // The denominators contain two spaces after the last dot. They leave room for the root sign,
    // which is drawn with lines and not as text.
    for (const Line& l : {
             Line{170, 205,
                  "Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich "
                  "folgende Kenngrößen:"},
             Line{170, 220, "Die Resonanzfrequenz fr => Das ist die Frequenz, bei der XL = Xc ."},
             Line{220, 231, "1                      1"},
             Line{170, 237, "fr = ---------- = ------------------ = 1.59kHz"},
             Line{197, 245, "2∙π∙  L∙C"},
             Line{273, 245, "2∙π∙  100mH∙100nF"},
             Line{170, 275, "Güte Q = R/XL oder R/Xc bei fres  =  10.0"},
             Line{170, 295, "Bandbreite b = fres/Q  = 159Hz"},
         }) {
        const TraceText t = s.At(l.x, l.y);
        EXPECT_EQ(t.text, l.text);
        EXPECT_EQ(t.font, 32);
        EXPECT_EQ(t.color, s.colours.frameColor);
        EXPECT_EQ(t.spacing, 0);
    }
    // Warnings share font 32 with the formulas and differ only in colour. Any text in this font
    // that is not in the frame colour would therefore be a warning, which Q = 10 must not cause.
    for (const TraceText& t : s.run.Texts())
        if (t.font == 32) {
            EXPECT_EQ(t.color, s.colours.frameColor) << "warning drawn: " << t.text;
        }
    // Unlike on the cutoff screen, the closing quote belongs to the prompt text here, and the text
    // at x 215 is the Return sign alone.
    EXPECT_EQ(s.At(4, 466).text, "Recht so ?    j  /  n oder ' RETURN '");
    EXPECT_EQ(s.At(215, 466).text, "┘");
}

TEST(ResonanceScreen, RootSignsInFrameColour) {
    auto s = RunScreen("j", Values(10000, "10kΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                       ShowResonanceParallel);
    // The overbars run to the right from the end of the rising strokes, above the denominators.
    int onBar = 0;
    // The window is 60 pixels wide, so a bar one pixel thick that crosses it fully gives 60 hits.
    // Asking for 50 leaves some room for where the bar starts or ends.
    for (int y = 230; y < 245; ++y)
        for (int x = 300; x < 360; ++x) onBar += s.run.Pixel(x, y) == s.colours.frameColor;
    EXPECT_GE(onBar, 50);
}

TEST(ResonanceScreen, SeriesLowQWarnsTwice) {
    auto s =
        RunScreen("n", Values(2000, "2.0kΩ", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceSeries);
    EXPECT_TRUE(s.backToMenu);
    // Series texts start at x 150, parallel ones at 170. substr counts bytes, which is harmless
    // here because the first ten characters are plain ASCII.
    EXPECT_EQ(s.At(150, 215).text.substr(0, 10), "Wird die R");
    EXPECT_EQ(s.At(253, 255).text, "2∙π∙  100mH∙100nF");
    EXPECT_EQ(s.At(150, 275).text, "Güte Q = XL/R oder Xc/R bei fres  =   0.5");
    EXPECT_EQ(s.At(150, 295).text, "Bandbreite b = fres/Q  = 3.18kHz");
    // XL / R = 1000 / 2000 = 0.5 triggers the warning about Q, and b = 2 · fres the one about the
    // bandwidth. Each stands to the right of the line it refers to.
    const TraceText q = s.At(370, 275);
    EXPECT_EQ(q.text, "<= Eine Güte von Q<=1 ergibt keinen Sinn.");
    EXPECT_EQ(q.color, s.colours.promptColor);
    EXPECT_EQ(q.font, 32);
    const TraceText b = s.At(370, 295);
    EXPECT_EQ(b.text, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.");
    EXPECT_EQ(b.color, s.colours.promptColor);
    // The parallel screen starts its Q warnings at x 400; the series warning for low Q starts at
    // 370, so nothing may appear at 400.
    EXPECT_FALSE(s.run.TextAt(400, 275));
}

TEST(ResonanceScreen, HighQWarningsParallelAndSeries) {
    // R / XL = 1000000 / 1000 gives Q = 1000, far above 70. The bandwidth is then only 1.59 Hz, so
    // the place of the bandwidth warning at (370, 295) must stay empty.
    auto par = RunScreen("j", Values(1e6f, "1.0MΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                         ShowResonanceParallel);
    EXPECT_EQ(par.At(170, 275).text, "Güte Q = R/XL oder R/Xc bei fres  = %1000.0");
    EXPECT_EQ(par.At(400, 275).text, "<= Eine Güte von Q>70 ist mit praktischen");
    EXPECT_EQ(par.At(415, 285).text, "Bauelementen wegen der Spulenverluste");
    EXPECT_EQ(par.At(415, 295).text, "nicht zu erreichen. R wird durch den parallel zu");
    EXPECT_EQ(par.At(415, 305).text, "L liegenen Verlustwiderstand Rvp von L vermindert.");
    EXPECT_EQ(par.At(415, 305).color, par.colours.promptColor);
    EXPECT_FALSE(par.run.TextAt(370, 295));

    // In series the ratio is turned round, so a small R gives the high Q: 1000 / 1 = 1000. The
    // lines checked are those that differ, since the loss resistance adds to R here but lowers it
    // in the parallel circuit.
    auto ser =
        RunScreen("j", Values(1, " 1Ω", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceSeries);
    EXPECT_EQ(ser.At(415, 295).text, "nicht zu erreichen. R wird durch den in Reihe zu");
    EXPECT_EQ(ser.At(415, 305).text, "L liegenen Verlustwiderstand Rv von L vergrößert.");
}

TEST(ResonanceScreen, ParallelLowQTextAndPosition) {
    // Q = 100 / 1000 = 0.1, so both warnings are due. In the parallel screen the one about Q has
    // its own wording and x position, while the bandwidth warning sits where the series screen
    // puts it.
    auto s =
        RunScreen("j", Values(100, "100Ω", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceParallel);
    EXPECT_EQ(s.At(400, 275).text, "<= Eine Güte von <=1 ergibt keinen Sinn.");
    EXPECT_EQ(s.At(370, 295).text, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.");
}

TEST(ResonanceScreen, NegativeValuesDrawWithoutFault) {
    // L · C is negative, so the resonance frequency has no real root. The test asks only that the
    // screen still gets as far as its bandwidth line, not what number stands there.
    auto s =
        RunScreen("j", Values(-100, "-100", -0.1f, "-0.1", 100e-9f, "100nF"), ShowResonanceSeries);
    EXPECT_TRUE(s.run.TextAt(150, 295));
}

// --- hints ---

TEST(CutoffHints, FrequenciesPerDecade) {
    // The steps are 100pF to 1µF for C and 0.1mH to 100 times 10mH for L, smallest first. At R =
    // 1000 both series give the same frequencies, since 1 / (R · C) and R / L are both 1e7 at the
    // first step; another R would need two lists.
    const char* expected[] = {"1.59MHz", "159kHz", "15.9kHz", "1.59kHz", "159Hz"};
    const auto c = CutoffFrequenciesPerCDecade(1000);
    const auto l = CutoffFrequenciesPerLDecade(1000);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(FormatFrequency(c[i]), expected[i]) << i;
        EXPECT_EQ(FormatFrequency(l[i]), expected[i]) << i;
        if (i > 0) {
            EXPECT_LT(c[i], c[i - 1]);
            EXPECT_LT(l[i], l[i - 1]);
        }
    }
}

TEST(CutoffHints, CHintLines) {
    auto s = RunScreen("", Values(1000, "1.0kΩ", 0, "", 0, ""), [](Program& p) {
        p.m.SetPixel(620, 455, 4);
        ShowCHintCutoff(p);
    });
    EXPECT_NE(s.run.Pixel(620, 455), 4);  // the hint area was erased first
    const TraceText head = s.At(30, 360);
    // The heading prints the stored text of R, whereas the frequencies below are computed from its
    // number.
    EXPECT_EQ(head.text, "* Hinweis zur Wahl der Kapazität für R = 1.0kΩ :");
    EXPECT_EQ(head.spacing, 1);
    EXPECT_EQ(head.font, 32);
    EXPECT_EQ(head.color, s.colours.promptColor);
    const char* prefix = "  Wenn Sie C zwischen ";
    struct Line {
        int y;
        const char* text;
    };
    // Four lines share five frequencies: the end of one range is the start of the next, so 159kHz
    // closes the first line and opens the second.
    for (const Line& l : {
             Line{375,
                  "100pF und 1nF wählen, => dann ist die Grenzfrequenz fg = 1.59MHz ..... "
                  "159kHz"},
             Line{390,
                  "1nF  und 10nF wählen, => dann ist die Grenzfrequenz fg = 159kHz ..... "
                  "15.9kHz"},
             Line{405,
                  "10nF und 100nF wählen, => dann ist die Grenzfrequenz fg = 15.9kHz ..... "
                  "1.59kHz"},
             Line{420,
                  "100nF und 1µF wählen, => dann ist die Grenzfrequenz fg = 1.59kHz ..... "
                  "159Hz"},
         }) {
        const TraceText t = s.At(30, l.y);
        EXPECT_EQ(t.text, std::string(prefix) + l.text);
        EXPECT_EQ(t.spacing, 0);
    }
    EXPECT_EQ(s.At(30, 440).text, "=> Die Grenzfrequenz ist die Frequenz, bei der Xc = R ist.");
}

TEST(CutoffHints, LHintLines) {
    auto s = RunScreen("", Values(1000, "1.0kΩ", 0, "", 0, ""), ShowLHintCutoff);
    EXPECT_EQ(s.At(30, 360).text, "* Hinweis zur Wahl der Induktivität für R = 1.0kΩ :");
    // The limits of L are fixed wording with a decimal comma, while the frequencies come from the
    // formatter and have a point. 1000 / (2π · 0.0001) gives the 1.59MHz at the start.
    EXPECT_EQ(s.At(30, 375).text,
              "  Wenn Sie L zwischen 0,1mH und 1mH wählen, => dann ist die Grenzfrequenz fg = "
              "1.59MHz ..... 159kHz");
    EXPECT_EQ(s.At(30, 420).text,
              "  Wenn Sie L zwischen 100mH und 1H wählen, => dann ist die Grenzfrequenz fg = "
              "1.59kHz ..... 159Hz");
    EXPECT_EQ(s.At(30, 440).text, "=> Die Grenzfrequenz ist die Frequenz, bei der XL = R ist.");
}

TEST(FixedHints, FirstLineSpacedOthersNot) {
    struct Case {
        void (*show)(Program&);
        int firstX, firstY, lastX, lastY;
        const char* last;
        size_t lines;
    };
    for (const Case& c : {
             Case{ShowRHintSeries, 30, 360, 26, 420,
                  "=> Mehr über Schwingkreise erfahren Sie im Programm 'resolab.exe' .", 5},
             Case{ShowRHintParallel, 30, 360, 26, 420,
                  "=> Mehr über Schwingkreise erfahren Sie im Programm 'resolab.exe' .", 5},
             Case{ShowLHintResonance, 30, 345, 25, 450,
                  "x) Diese Werte ergeben sich aus der in der Praxis herstellbaren "
                  "Induktivitäten mit den nicht zu vermeidenden Verlusten.",
                  10},
         }) {
        // These hints are run with default values, so their wording must not depend on anything
        // entered.
        auto s = RunScreen("", {}, c.show);
        const auto texts = s.run.Texts();
        // An exact count catches a missing line as well as an extra one. It has to be an ASSERT,
        // because front() and back() below are undefined on an empty vector.
        ASSERT_EQ(texts.size(), c.lines);
        EXPECT_EQ(texts.front().x, c.firstX);
        EXPECT_EQ(texts.front().y, c.firstY);
        EXPECT_EQ(texts.back().x, c.lastX);
        EXPECT_EQ(texts.back().y, c.lastY);
        EXPECT_EQ(texts.back().text, c.last);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].spacing, i == 0 ? 1 : 0);
            EXPECT_EQ(texts[i].font, 32);
            EXPECT_EQ(texts[i].color, s.colours.promptColor);
        }
    }
    auto series = RunScreen("", {}, ShowRHintSeries);
    EXPECT_EQ(series.At(34, 375).text,
              "  Wenn Sie die RLC-Reihenschaltung als Schwingkreis betreiben wollen, so dürfen "
              "Sie R nur bis ca. 1kΩ wählen,");
    auto parallel = RunScreen("", {}, ShowRHintParallel);
    EXPECT_EQ(parallel.At(34, 387).text,
              "  sonst wird der Schwingkreis zu stark bedämpft und gerät kaum in Resonanz.");
    auto coils = RunScreen("", {}, ShowLHintResonance);
    EXPECT_EQ(coils.At(30, 436).text, "  für fres ≈ 5MHz  =>  L ca. 10µH ... 50µH");
}

TEST(ResonanceHint, TargetsByBandOfL) {
    struct Case {
        float L, f1, f2;
    };
    // The larger the coil, the lower the suggested pair, with f1 below f2. 0.5 still belongs to
    // the band of 500 and 800 Hz, and the next float above it moves to 100 and 500 Hz. Zero or
    // negative coils lie under the lowest band and would be treated like the smallest one, as -0.1
    // shows.
    for (const Case& c : {
             Case{1.0f, 100, 500},
             Case{0.5f, 500, 800},  // bands are closed at the top
             Case{std::nextafter(0.5f, 1.0f), 100, 500},
             Case{0.1f, 1000, 5000},
             Case{0.05f, 5000, 10000},
             Case{0.0005f, 500000, 1000000},
             Case{0.00002f, 8000000, 10000000},
             Case{std::nextafter(0.00002f, 1.0f), 5000000, 8000000},
             // Outside the bands: the nearest one.
             Case{std::nextafter(1.0f, 2.0f), 100, 500},
             Case{10.0f, 100, 500},
             Case{INFINITY, 100, 500},
             Case{0.00001f, 8000000, 10000000},
             Case{1e-9f, 8000000, 10000000},
             Case{-0.1f, 8000000, 10000000},
         }) {
        const ResonanceTargets t = ResonanceTargetsFor(c.L);
        EXPECT_EQ(t.f1, c.f1) << c.L;
        EXPECT_EQ(t.f2, c.f2) << c.L;
    }
}

TEST(ResonanceHint, EverySuggestionHasACapacitanceText) {
    // Both ends of every band, and coils well outside them.
    for (float L : {1.0f,     0.5f,     0.2f,    0.1f,        0.05f,   0.02f,   0.01f,
                    0.005f,   0.002f,   0.001f,  0.0005f,     0.0002f, 0.0001f, 0.00005f,
                    0.00002f, 0.00001f, 1.0001f, 0.00001001f, 10.0f,   100.0f,  1e-7f}) {
        // Besides each value its lower neighbour is tried, so a band limit is tested on both of
        // its sides.
        for (float L2 : {L, std::nextafter(L, 0.0f)}) {
            const ResonanceTargets t = ResonanceTargetsFor(L2);
            EXPECT_TRUE(FormatCapacitance(ResonantCapacitance(t.f1, L2))) << L2;
            EXPECT_TRUE(FormatCapacitance(ResonantCapacitance(t.f2, L2))) << L2;
            // The capacitance falls with the square of the frequency, so the lower target f1 must
            // always ask for the larger capacitor.
            EXPECT_GT(ResonantCapacitance(t.f1, L2), ResonantCapacitance(t.f2, L2));
        }
    }
}

TEST(ResonanceHint, SuggestsForTheEnteredL) {
    // CText starts as "old" so that a suggestion that failed to replace it would be noticed.
    ComponentValues v = Values(0, "", 0.1f, "100mH", 0, "old");
    auto s = RunScreen("", v, ShowCHintResonance);
    const TraceText first = s.At(30, 355);
    EXPECT_EQ(first.text, "* Sie haben L = 100mH gewählt.");
    EXPECT_EQ(first.spacing, 1);
    EXPECT_EQ(first.color, s.colours.promptColor);
    const TraceText second = s.At(30, 369);
    EXPECT_EQ(second.text,
              "  Wählen Sie nun 253nF für fres ≈ 1.00kHz und 10nF für fres ≈ 5.00kHz oder einen "
              "anderen Wert dazwischen.");
    EXPECT_EQ(second.spacing, 0);
    // 1 / ((2π · 1000)² · 0.1) is 253.3 nF. At five times the frequency it is 25 times smaller,
    // 10.1 nF, which the text shortens to 10nF.
    EXPECT_NEAR(ResonantCapacitance(1000, 0.1f), 253.3e-9f, 0.1e-9f);
    // The suggestions passed through C and CText; the second one stays until the C entry.
    EXPECT_EQ(s.values.CText, "10nF");
    // C keeps the computed value unrounded, although CText beside it shows only 10nF.
    EXPECT_EQ(s.values.C, ResonantCapacitance(5000, 0.1f));
}

TEST(ResonanceHint, CoilOutsideTheBandsTakesTheNearest) {
    // 2 H lies above the highest band and gets its targets of 100 and 500 Hz: 1.27 µF is shown as
    // 1.3µF and 50.7 nF as 51nF.
    auto big = RunScreen("", Values(0, "", 2.0f, " 2H", 0, ""), ShowCHintResonance);
    EXPECT_EQ(big.At(30, 369).text,
              "  Wählen Sie nun 1.3µF für fres ≈ 100Hz und 51nF für fres ≈ 500Hz oder einen "
              "anderen Wert dazwischen.");
    // An absurd coil still names its capacitances in numbers, not with an earlier text.
    auto negative = RunScreen("", Values(0, "", -0.1f, "-0.1E-3", 0, "100nF"), ShowCHintResonance);
    const std::string text = negative.At(30, 369).text;
    // CText was preset to "100nF". If no new text were made for the negative capacitance, this old
    // one would turn up in the sentence.
    EXPECT_EQ(text.find("100nF"), std::string::npos) << text;
    EXPECT_NE(text.find("F für fres ≈ 8.00MHz"), std::string::npos) << text;
}

}  // namespace
}  // namespace ok
