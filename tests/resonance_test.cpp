// The resonance values, their warnings and the resonance screens.
#include "design/resonance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "design/cutoff.h"
#include "design/hints.h"
#include "design_screens.h"
#include "e2e.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/value_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- resonance ---

TEST(Resonance, ValuesAndWarnings) {
    // Only R and the circuit kind change from row to row; L and C stay fixed, so the resonance
    // frequency is the same in each and only Q, b and the flags move.
    struct Case {
        bool series;
        float R;
        float fres, Q, b;
        const char *fresText, *qText, *bText;
        ResonanceWarnings warnings;
    };
    // These give XL = Xc = 1000 Ω at resonance, so Q can be read off R: the parallel circuit has Q
    // = R/1000, the series one Q = 1000/R. R = 10000 parallel and R = 100 series therefore both
    // give 10.
    const float L = 0.1f, C = 100e-9f;
    // The third row lies on the bandwidth limit, b = 3183.099 = 2 · 1591.549. The last has Q =
    // 1000, which needs four places before the point where the mask has three, hence the leading %
    // in its text.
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
        // FormatFrequency returns an optional, and an empty one compares unequal to the text, so a
        // value it could not format fails here too.
        EXPECT_EQ(FormatFrequency(r.fres), c.fresText);
        EXPECT_EQ(FormatNumber(r.Q, "###.#"), c.qText);
        EXPECT_EQ(FormatFrequency(r.b), c.bText);
        const ResonanceWarnings w = WarningsFor(r);
        EXPECT_EQ(w.qAtMostOne, c.warnings.qAtMostOne) << c.R;
        EXPECT_EQ(w.qAbove70, c.warnings.qAbove70) << c.R;
        EXPECT_EQ(w.wideBand, c.warnings.wideBand) << c.R;
    }
}

// Feeds hand-made results straight to WarningsFor, so that rounding in the resonance formulas
// cannot shift a value across a bound.
TEST(Resonance, WarningBoundsAreExact) {
    struct Case {
        Resonance r;
        ResonanceWarnings w;
    };
    // The next float above each limit, the smallest step that must change the answer: Q = 70 gives
    // no warning but this value does, while Q = 1 warns and its upper neighbour no longer does.
    const float above70 = std::nextafter(70.0f, 100.0f);
    const float above1 = std::nextafter(1.0f, 2.0f);
    // The fields are fres, Q and b. In the last row no flag may be set: comparisons with NaN are
    // false, so a condition turned round, such as not (Q > 1), would raise a warning here.
    for (const Case& c : {
             Case{{1000, 70, 1000 / 70.0f}, {false, false, false}},
             Case{{1000, above70, 1000 / above70}, {false, true, false}},
             Case{{1000, 1, 1000}, {true, false, false}},
             Case{{1000, above1, 1000 / above1}, {false, false, false}},
             Case{{1000, 0.5f, 2000}, {true, false, true}},  // b = 2·fres exactly
             Case{{NAN, NAN, NAN}, {false, false, false}},
         }) {
        const ResonanceWarnings w = WarningsFor(c.r);
        EXPECT_EQ(w.qAtMostOne, c.w.qAtMostOne) << c.r.Q;
        EXPECT_EQ(w.qAbove70, c.w.qAbove70) << c.r.Q;
        EXPECT_EQ(w.wideBand, c.w.wideBand) << c.r.Q;
    }
}

TEST(ResonanceScreen, ParallelFormulasAndNoWarnings) {
    // Q is 10 and b is 159 Hz, well inside the bounds, so the screen has formulas but no warnings.
    // Each value goes in as a number for the calculation and as the text that the formulas show.
    auto s = RunScreen("{Enter}", Values(10000, "10kΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                       ShowResonanceParallel);
    EXPECT_TRUE(s.backToMenu);
    struct Line {
        int x, y;
        const char* text;
    };
    // The fraction for fr is spread over three rows: numerators at y 231, bars at 237,
    // denominators at 245. The gap after 2∙π∙ leaves room for the root sign, which is no part of
    // the text.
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
    // Warnings share font 32 with the formulas and differ by their promptColor, so a font 32 text
    // in another colour than the frame's means that one was drawn.
    for (const TraceText& t : s.run.Texts())
        if (t.font == 32) {
            EXPECT_EQ(t.color, s.colours.frameColor) << "warning drawn: " << t.text;
        }
    EXPECT_EQ(s.At(4, 466).text, "Recht so ?    j  /  n oder ' RETURN '");
    EXPECT_EQ(s.At(215, 466).text, "┘");
}

TEST(ResonanceScreen, RootSignsInFrameColour) {
    auto s = RunScreen("j", Values(10000, "10kΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                       ShowResonanceParallel);
    // The overbars run to the right from the end of the rising strokes, above the denominators.
    int onBar = 0;
    for (int y = 230; y < 245; ++y)
        for (int x = 300; x < 360; ++x) onBar += s.run.Pixel(x, y) == s.colours.frameColor;
    // The count takes in whatever has the frame colour in the 60 by 15 pixel box, so it is a lower
    // bound and not the length of a bar.
    EXPECT_GE(onBar, 50);
}

TEST(ResonanceScreen, SeriesLowQWarnsTwice) {
    // Q = 1000/2000 = 0.5 and b = 2 · fres, so both limits are met at once. The key n must lead
    // back to the menu just as Enter does in the parallel test.
    auto s =
        RunScreen("n", Values(2000, "2.0kΩ", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceSeries);
    EXPECT_TRUE(s.backToMenu);
    // The series screen starts its text at x 150, 20 pixels left of the parallel one. The cut
    // counts bytes, which is harmless here because the first ten characters are plain ASCII.
    EXPECT_EQ(s.At(150, 215).text.substr(0, 10), "Wird die R");
    EXPECT_EQ(s.At(253, 255).text, "2∙π∙  100mH∙100nF");
    // The number keeps the padding of its mask: one space after the equals sign, then two more in
    // front of 0.5.
    EXPECT_EQ(s.At(150, 275).text, "Güte Q = XL/R oder Xc/R bei fres  =   0.5");
    EXPECT_EQ(s.At(150, 295).text, "Bandbreite b = fres/Q  = 3.18kHz");
    const TraceText q = s.At(370, 275);
    EXPECT_EQ(q.text, "<= Eine Güte von Q<=1 ergibt keinen Sinn.");
    EXPECT_EQ(q.color, s.colours.promptColor);
    EXPECT_EQ(q.font, 32);
    const TraceText b = s.At(370, 295);
    EXPECT_EQ(b.text, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.");
    EXPECT_EQ(b.color, s.colours.promptColor);
    // The Q > 70 warning starts at x 400 and must not appear beside the low Q one.
    EXPECT_FALSE(s.run.TextAt(400, 275));
}

TEST(ResonanceScreen, HighQWarningsParallelAndSeries) {
    // Q = 1e6/1000 = 1000 here, and 1000/1 = 1000 in the series circuit below.
    auto par = RunScreen("j", Values(1e6f, "1.0MΩ", 0.1f, "100mH", 100e-9f, "100nF"),
                         ShowResonanceParallel);
    EXPECT_EQ(par.At(170, 275).text, "Güte Q = R/XL oder R/Xc bei fres  = %1000.0");
    EXPECT_EQ(par.At(400, 275).text, "<= Eine Güte von Q>70 ist mit praktischen");
    EXPECT_EQ(par.At(415, 285).text, "Bauelementen wegen der Spulenverluste");
    EXPECT_EQ(par.At(415, 295).text, "nicht zu erreichen. R wird durch den parallel zu");
    EXPECT_EQ(par.At(415, 305).text, "L liegenen Verlustwiderstand Rvp von L vermindert.");
    EXPECT_EQ(par.At(415, 305).color, par.colours.promptColor);
    // The bandwidth warning would stand at this place, in the same row as the third line of the Q
    // warning. The two do not meet, since Q above 70 makes b less than fres/70.
    EXPECT_FALSE(par.run.TextAt(370, 295));

    auto ser =
        RunScreen("j", Values(1, " 1Ω", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceSeries);
    // The advice depends on the circuit: a loss resistance in series with L increases R, one in
    // parallel reduces it.
    EXPECT_EQ(ser.At(415, 295).text, "nicht zu erreichen. R wird durch den in Reihe zu");
    EXPECT_EQ(ser.At(415, 305).text, "L liegenen Verlustwiderstand Rv von L vergrößert.");
}

// The classic program's four lines of the Q > 70 warning start at x 400 and 415 in font 32, and
// its two last lines run past the screen's right edge (x 652 and 667 on circuit 5, 655 and 664
// on circuit 6): they are drawn as far as the screen goes, and nothing else breaks.
TEST(ResonanceScreen, HighQWarningRunsPastTheScreenAsTheClassicDraws) {
    const Font* font = FontForSlot(32);
    // Must stop the test, because the font is dereferenced below to measure the lines.
    ASSERT_NE(font, nullptr);
    struct Case {
        std::function<void(Program&)> screen;
        ComponentValues values;
        std::array<int, 4> ends;  // the right end of each line, from the top
    };
    const Case cases[] = {
        {ShowResonanceParallel,
         Values(1e6f, "1.0MΩ", 0.1f, "100mH", 100e-9f, "100nF"),
         {600, 611, 652, 667}},
        {ShowResonanceSeries,
         Values(1, " 1Ω", 0.1f, "100mH", 100e-9f, "100nF"),
         {600, 611, 655, 664}},
    };
    for (const Case& c : cases) {
        auto s = RunScreen("j", c.values, c.screen);
        const int prompt = s.colours.promptColor & 15;
        for (size_t i = 0; i < 4; ++i) {
            // The first line starts at x 400, the other three are indented to 415, and the rows
            // are 10 pixels apart: y 275, 285, 295 and 305.
            const int x = i == 0 ? 400 : 415, y = 275 + 10 * static_cast<int>(i);
            const TraceText line = s.At(x, y);
            // The width is measured on glyphs and not on UTF-8 bytes, where an umlaut would count
            // twice. The first line is 200 pixels wide, from 400 to 600.
            EXPECT_EQ(x + FontTextWidth(*font, 0, Utf8ToGlyphs(line.text)), c.ends[i]) << line.text;
            // The long lines' glyphs stand up to the last columns.
            bool edge = false;
            // Looks at the last six columns of the 640 pixel screen, within this line's own ten
            // rows so that a long neighbour cannot count for a short line.
            for (int row = y; row < y + 10; ++row)
                for (int column = 634; column < 640; ++column)
                    edge = edge || s.run.Pixel(column, row) == prompt;
            // Works in both directions: the lines ending at 600 and 611 must leave the edge free,
            // the two that end beyond 640 must reach it.
            EXPECT_EQ(edge, c.ends[i] > 640) << line.text;
        }
    }
}

TEST(ResonanceScreen, ParallelLowQTextAndPosition) {
    // Q = 100/1000 = 0.1, so b is ten times fres and both warnings appear. The Q warning has its
    // own wording here and starts at x 400, against 370 on the series screen.
    auto s =
        RunScreen("j", Values(100, "100Ω", 0.1f, "100mH", 100e-9f, "100nF"), ShowResonanceParallel);
    EXPECT_EQ(s.At(400, 275).text, "<= Eine Güte von <=1 ergibt keinen Sinn.");
    EXPECT_EQ(s.At(370, 295).text, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.");
}

TEST(ResonanceScreen, NegativeValuesDrawWithoutFault) {
    // With L negative, L∙C is negative and its root has no real value.
    auto s =
        RunScreen("j", Values(-100, "-100", -0.1f, "-0.1", 100e-9f, "100nF"), ShowResonanceSeries);
    // Only the presence of the bandwidth line is checked, not its number: it shows that drawing
    // went on past the frequency and Q lines.
    EXPECT_TRUE(s.run.TextAt(150, 295));
}

}  // namespace
}  // namespace ok
