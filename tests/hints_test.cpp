// The hints of the entries: cutoff decades, the fixed hints and the resonance suggestions.
#include "design/hints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "design/cutoff.h"
#include "design/resonance.h"
#include "design_screens.h"
#include "e2e.h"
#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/value_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- hints ---

TEST(CutoffHints, FrequenciesPerDecade) {
    // The decade edges are 100pF to 1µF for C and 0.1mH to 1H for L. One list serves both because
    // they give equal cutoffs at R = 1000: 1/(2π · 1000 · 100pF) and 1000/(2π · 0.1mH) are both
    // 1.59MHz.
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
    EXPECT_EQ(head.text, "* Hinweis zur Wahl der Kapazität für R = 1.0kΩ :");
    EXPECT_EQ(head.spacing, 1);
    EXPECT_EQ(head.font, 32);
    EXPECT_EQ(head.color, s.colours.promptColor);
    const char* prefix = "  Wenn Sie C zwischen ";
    struct Line {
        int y;
        const char* text;
    };
    // Five edge frequencies make four lines: the upper edge of one is the lower edge of the next,
    // so 159kHz ends the first line and starts the second. Blanks count in the comparison, also
    // the two after "1nF".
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
    // L rises by a decade per line and R/(2πL) falls with it: 0.1mH gives 1.59MHz, 1H gives 159Hz.
    // Checking the first and the last range fixes both ends of the table.
    EXPECT_EQ(s.At(30, 360).text, "* Hinweis zur Wahl der Induktivität für R = 1.0kΩ :");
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
        auto s = RunScreen("", {}, c.show);
        const auto texts = s.run.Texts();
        // Ends the test before front() and back(), which are undefined on an empty list. The texts
        // are taken in the order they were drawn, so index 0 is the heading.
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
    // The two R cases in the table are alike in position, line count and last line, so the loop
    // would not notice if the series and parallel hints were swapped. A middle line of each tells
    // them apart.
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
    // A band maps L to two target frequencies, and larger coils get lower ones. One float step
    // decides at an edge: exactly 0.5 gives 500 and 800 Hz, the next float above it 100 and 500.
    // Infinity and negative values must still end up in the top and the bottom band.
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
        for (float L2 : {L, std::nextafter(L, 0.0f)}) {
            const ResonanceTargets t = ResonanceTargetsFor(L2);
            // FormatCapacitance can come back without a text, and the hint would then have nothing
            // to name. C = 1/((2πf)² · L) covers a wide range: 2.5µF for 1 H at 100 Hz, but 12.7pF
            // for 20µH at 10 MHz.
            EXPECT_TRUE(FormatCapacitance(ResonantCapacitance(t.f1, L2))) << L2;
            EXPECT_TRUE(FormatCapacitance(ResonantCapacitance(t.f2, L2))) << L2;
            // The lower target f1 needs the larger capacitor; targets in the wrong order would
            // fail here.
            EXPECT_GT(ResonantCapacitance(t.f1, L2), ResonantCapacitance(t.f2, L2));
        }
    }
}

TEST(ResonanceHint, SuggestsForTheEnteredL) {
    // CText starts as "old", so a hint that leaves it untouched is noticed below.
    ComponentValues v = Values(0, "", 0.1f, "100mH", 0, "old");
    auto s = RunScreen("", v, ShowCHintResonance);
    const TraceText first = s.At(30, 355);
    EXPECT_EQ(first.text, "* Sie haben L = 100mH gewählt.");
    EXPECT_EQ(first.spacing, 1);
    EXPECT_EQ(first.color, s.colours.promptColor);
    const TraceText second = s.At(30, 369);
    // 0.1 H is in the band with 1000 and 5000 Hz. 1/((2π · 1000)² · 0.1) is 253.3nF; at five times
    // the frequency C is 25 times smaller, 10.13nF, shown as 10nF.
    EXPECT_EQ(second.text,
              "  Wählen Sie nun 253nF für fres ≈ 1.00kHz und 10nF für fres ≈ 5.00kHz oder einen "
              "anderen Wert dazwischen.");
    EXPECT_EQ(second.spacing, 0);
    EXPECT_NEAR(ResonantCapacitance(1000, 0.1f), 253.3e-9f, 0.1e-9f);
    // The suggestions passed through C and CText; the second one stays until the C entry.
    EXPECT_EQ(s.values.CText, "10nF");
    // C keeps the unrounded 10.13nF although its text says 10nF.
    EXPECT_EQ(s.values.C, ResonantCapacitance(5000, 0.1f));
}

TEST(ResonanceHint, CoilOutsideTheBandsTakesTheNearest) {
    // 2 H lies above the top band and takes its 100 and 500 Hz, which gives 1.27µF and 50.7nF
    // before rounding.
    auto big = RunScreen("", Values(0, "", 2.0f, " 2H", 0, ""), ShowCHintResonance);
    EXPECT_EQ(big.At(30, 369).text,
              "  Wählen Sie nun 1.3µF für fres ≈ 100Hz und 51nF für fres ≈ 500Hz oder einen "
              "anderen Wert dazwischen.");
    // An absurd coil still names its capacitances in numbers, not with an earlier text.
    auto negative = RunScreen("", Values(0, "", -0.1f, "-0.1E-3", 0, "100nF"), ShowCHintResonance);
    // CText went in as "100nF"; finding it in this line would mean that a suggestion got no text
    // of its own and the earlier one was shown. The second check leaves number and unit prefix
    // open but requires 8 MHz, the first target of the lowest band.
    const std::string text = negative.At(30, 369).text;
    EXPECT_EQ(text.find("100nF"), std::string::npos) << text;
    EXPECT_NE(text.find("F für fres ≈ 8.00MHz"), std::string::npos) << text;
}

}  // namespace
}  // namespace ok
