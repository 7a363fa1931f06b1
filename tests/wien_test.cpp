// The Wien network: its values at fo and over the sweeps, and the whole circuit-7 sequence from
// the menu key through the entries, the fo screen, the pass band and the output-voltage locus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "screen_fixture.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"
#include "wien/wien_network.h"

namespace ok {
namespace {

using Trace = test::Run;
using test::RunKeys;

// Colour roles of FullColour, chosen with "f{Enter}" first: each role has its own colour.
constexpr int kFrame = 15, kBackground = 7, kPrompt = 14, kTitle = 1, kMarker = 8, kCurve = 5;

// R1 = R2 = 10 kΩ, C1 = C2 = 10 nF, then U1.
std::string Equal10k10n(const std::string& U1) {
    return "f{Enter}7"
           "10{Enter}k{Enter}10{Enter}n{Enter}10{Enter}k{Enter}10{Enter}n{Enter}" +
           U1 + "{Enter}";
}

WienValues Network(float R1, float C1, float R2, float C2) {
    WienValues w;
    w.R1 = R1;
    w.C1 = C1;
    w.R2 = R2;
    w.C2 = C2;
    w.fo = WienFo(R1, C1, R2, C2);
    return w;
}

int Round(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// True if a pixel of `colour` lies within one pixel of (x, y).
bool ColourNear(const Trace& run, float x, float y, int colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (run.Pixel(Round(x) + dx, Round(y) + dy) == colour) return true;
    return false;
}

int CountTexts(const Trace& run, const std::string& text) {
    int n = 0;
    for (const test::TraceText& t : run.Texts()) n += t.text == text;
    return n;
}

std::vector<std::string> TextsAt(const Trace& run, int x, int y) {
    std::vector<std::string> out;
    for (const test::TraceText& t : run.Texts())
        if (t.x == x && t.y == y) out.push_back(t.text);
    return out;
}

// --- computations ---------------------------------------------------------------------------

TEST(WienNetwork, FoAndTheOutputAtFo) {
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    EXPECT_NEAR(w.fo, 1591.549f, 0.01f);
    // Equal parts pass a third of U1 at fo, with no phase shift.
    for (float U1 : {0.3f, 6.0f, 9.0f, 200.0f}) {
        EXPECT_NEAR(WienOutputAtFo(w, U1), U1 / 3, U1 * 1e-6f) << U1;
        EXPECT_NEAR(WienAt(w, U1, w.fo).psi, 0, 1e-6f) << U1;
    }
    // Unequal parts move fo; U2 still peaks there, in phase with U1.
    const WienValues u = Network(1000, 1e-7f, 22000, 4.7e-9f);
    EXPECT_NEAR(u.fo, 1 / (2 * 3.1415927f * std::sqrt(1000 * 1e-7f * 22000 * 4.7e-9f)), 0.01f);
    const float top = WienAt(u, 10, u.fo).U2;
    EXPECT_NEAR(WienAt(u, 10, u.fo).psi, 0, 1e-5f);
    for (float k : {0.9f, 1.1f}) EXPECT_LT(WienAt(u, 10, u.fo * k).U2, top) << k;
}

TEST(WienNetwork, PhaseLeadsBelowFoAndLagsAbove) {
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    EXPECT_GT(WienAt(w, 6, 10).psi, 1.5f);  // near +90° at 10 Hz
    EXPECT_GT(WienAt(w, 6, 1000).psi, 0);
    EXPECT_LT(WienAt(w, 6, 2000).psi, 0);
    EXPECT_LT(WienAt(w, 6, 100000).psi, -1.5f);  // near -90° at 100 kHz
}

TEST(WienNetwork, OutputVoltageText) {
    struct Case {
        float U2o;
        const char* text;
    } cases[] = {{2.0f, "2.00Vss"},
                 {0.5f, "0.50Vss"},
                 {9.99f, "9.99Vss"},
                 {10, "10.0Vss"},
                 {66.6f, "66.6Vss"}};
    for (const Case& c : cases) EXPECT_EQ(U2oText(c.U2o), c.text) << c.U2o;
}

TEST(PassBand, LogarithmicFrequencyAndLinearPhaseAxes) {
    struct Case {
        float f, x;
    } cases[] = {{10, 17}, {100, 166.67f}, {1000, 316.34f}, {10000, 466.01f}, {100000, 615.68f}};
    for (const Case& c : cases) EXPECT_NEAR(BodeX(c.f), c.x, 0.01f) << c.f;
    EXPECT_EQ(BodePhaseY(0), 379);
    EXPECT_EQ(BodePhaseY(90), 307);
    EXPECT_EQ(BodePhaseY(-90), 451);
    EXPECT_EQ(BodePhaseY(15), 367);
}

TEST(VoltsAxes, TheBandOfU2oChoosesTheScale) {
    // Each band excludes its lower bound and includes its upper one; above the last band the
    // last set stays, so labels and curve always agree.
    struct Case {
        float U2o, bode, locus;
    } cases[] = {
        {0.001f, 24, 200}, {2, 24, 200},    {2.0001f, 24, 80}, {5, 24, 80},     {6, 24, 40},
        {6.01f, 12, 40},   {10, 12, 40},    {10.5f, 12, 20},   {20, 6, 20},     {24, 6, 8},
        {36, 4, 8},        {48, 3, 8},      {50, 2.4f, 8},     {60, 2.4f, 4},   {72, 2, 4},
        {84, 1.71f, 4},    {100, 1.71f, 4}, {150, 1.71f, 4},   {NAN, 1.71f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BodeVoltsScale(c.U2o), c.bode) << c.U2o;
        EXPECT_EQ(LocusVoltsScale(c.U2o), c.locus) << c.U2o;
    }
}

// --- the design screens ---------------------------------------------------------------------

TEST(WienSequence, EntriesHintsAndTheFoScreenWithTheExampleValues) {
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
    EXPECT_NEAR(std::stof(run.State("fo")), 1591.55f, 0.01f);
    EXPECT_NEAR(std::stof(run.State("U2o")), 2, 1e-6f);

    struct Shown {
        int x, y;
        const char* text;
        int colour;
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
        ASSERT_TRUE(t) << s.text;
        EXPECT_EQ(t->text, s.text);
        EXPECT_EQ(t->color, s.colour) << s.text;
        EXPECT_EQ(t->font, s.font) << s.text;
    }
    // The first hint is shown from the start; its first line has spacing 1.
    const auto choice = run.TextAt(30, 360);
    EXPECT_TRUE(run.Drew("* Hinweis zur Wahl der Bauelemente R1/R2 und C1/C2:"));
    EXPECT_EQ(choice->spacing, 1);
    // The value panel's rows are renamed before each entry.
    std::vector<std::string> cells;
    for (const std::string& line : run.Ops("cell"))
        if (line.find("\"col\":44") != std::string::npos)
            cells.push_back(*test::JsonField(line, "text"));
    const std::vector<std::string> renamed(cells.end() - 5, cells.end());
    EXPECT_EQ(renamed, (std::vector<std::string>{"R1", "C1", "R2", "C2",
                                                 "U1 =     Vss (ca.3Vss...200Vss)"}));
    // The curve hint only comes with the answer.
    EXPECT_FALSE(run.TextAt(64, 387));
}

TEST(WienSequence, TenVoltsAndMoreTakeTheOtherMask) {
    const Trace run = RunKeys(Equal10k10n("30"));
    EXPECT_EQ(run.State("U2oText"), "10.0Vss");
    EXPECT_EQ(run.TextAt(147, 274)->text, "10.0Vss");
}

TEST(WienSequence, AnEmptyOrZeroEntryReturnsToTheMenu) {
    const std::string entries[] = {"10{Enter}k{Enter}", "10{Enter}n{Enter}", "10{Enter}k{Enter}",
                                   "10{Enter}n{Enter}", "6{Enter}"};
    for (int at = 0; at < 5; ++at) {
        for (const char* abandon : {"0{Enter}", "{Enter}"}) {
            std::string keys = "7";
            for (int i = 0; i < at; ++i) keys += entries[i];
            keys += abandon;
            const Trace run = RunKeys(keys);
            const std::string name = std::to_string(at) + " " + abandon;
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
        const Trace run = RunKeys(Equal10k10n("6") + c.answer + "s");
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

// --- the pass band ----------------------------------------------------------------------------

TEST(PassBand, CurvesMarksAndLabelsWithTheExampleValues) {
    const Trace run = RunKeys(Equal10k10n("6") + "js");
    // Stopped at "weiter zur Ortskurve": the diagram is on the screen.
    const auto prompt = run.TextAt(4, 466);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text, "weiter zur Ortskurve = j / n oder 'RETURN");
    EXPECT_EQ(prompt->spacing, 1);
    EXPECT_EQ(run.TextAt(295, 465)->text, "┘ '");

    // The 6 V set: 24 pixels per volt, labels 6 … 0.
    EXPECT_EQ(run.TextAt(9, 304)->text, "6");
    EXPECT_EQ(run.TextAt(9, 446)->text, "0");
    EXPECT_EQ(run.TextAt(7, 340)->text, "V");
    EXPECT_EQ(run.TextAt(618, 314)->text, "φ/°");
    EXPECT_EQ(run.TextAt(618, 314)->color, kCurve);

    // fo at x ≈ 346.5; the maximum 2 V at y 403 with its label above it.
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    const float xo = BodeX(w.fo);
    EXPECT_NEAR(xo, 346.5f, 0.1f);
    const int labelX = Round(xo - 12);
    EXPECT_EQ(run.TextAt(labelX, 296)->text, "fo=1.59kHz");
    EXPECT_EQ(run.TextAt(Round(xo - 14), 393)->text, "Uo=2.00Vss");
    EXPECT_EQ(run.Pixel(Round(xo), 405), kMarker);   // the curve runs through its middle
    EXPECT_TRUE(ColourNear(run, xo, 320, kPrompt));  // the dashed fo line

    // Both curves where the formulas put them, at frequencies of the sweep.
    for (float f : {20.0f, 500.0f, 1000.0f, 5000.0f, 50000.0f}) {
        const WienResponse r = WienAt(w, 6, f);
        const float x = BodeX(f);
        EXPECT_EQ(run.Pixel(Round(x), Round(451 - 24 * r.U2)), kTitle) << f;
        EXPECT_EQ(run.Pixel(Round(x), Round(BodePhaseY(r.psi / 3.1415927f * 180))), kCurve) << f;
    }
    // The phase crosses the 0° line at fo.
    EXPECT_TRUE(ColourNear(run, xo, 379, kCurve));
    // Readouts and the speed legend are gone; the menu key and the tag stay.
    EXPECT_EQ(run.Pixel(320, 470), kBackground);
}

TEST(PassBand, TheUoLabelGoesBelowAMaximumNearTheTop) {
    // 17.5 V: U2o = 5.83 V on the 6 V set lies at y 311, above 315, so its label moves below
    // and further left; 15 V (5 V at y 331) keeps it above.
    struct Case {
        const char* U1;
        const char* label;
        float dx, dy;
    } cases[] = {{"17.5", "Uo=5.83Vss", -20, 5}, {"15", "Uo=5.00Vss", -14, -10}};
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    const float xo = BodeX(w.fo);
    for (const Case& c : cases) {
        const Trace run = RunKeys(Equal10k10n(c.U1) + "js");
        const float yo = 451 - 24 * std::stof(run.State("U2o"));
        const auto t = run.TextAt(Round(xo + c.dx), Round(yo + c.dy));
        ASSERT_TRUE(t) << c.U1;
        EXPECT_EQ(t->text, c.label);
        EXPECT_EQ(t->color, kTitle);
        EXPECT_EQ(run.Pixel(Round(xo), Round(yo) - 2), kMarker) << c.U1;
    }
}

TEST(PassBand, SlowSweepShows634ReadoutsAndFourSteps) {
    const Trace run = RunKeys(Equal10k10n("6") + "jl");
    EXPECT_EQ(run.State("sweepDelay"), "0.03");
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    const std::vector<std::string> readouts = TextsAt(run, 155, 466);
    ASSERT_EQ(readouts.size(), 634u);
    EXPECT_EQ(readouts.front(), FormatNumber(0.01f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(100, "####.###kHz"));
    EXPECT_EQ(TextsAt(run, 241, 466),
              (std::vector<std::string>{
                  "step" + FormatNumber(1, "#####Hz"), "step" + FormatNumber(5, "#####Hz"),
                  "step" + FormatNumber(50, "#####Hz"), "step" + FormatNumber(500, "#####Hz")}));
}

TEST(PassBand, F12DuringTheSlowSweepRunsTheRestFastAndF11SlowsItAgain) {
    const Trace fast = RunKeys(Equal10k10n("6") + "jl{wait:3}{F12}");
    EXPECT_EQ(fast.State("sweepDelay"), "0");
    EXPECT_TRUE(fast.Drew("langsamer Lauf = F11"));
    const size_t readouts = TextsAt(fast, 155, 466).size();
    EXPECT_GT(readouts, 30u);
    EXPECT_LT(readouts, 100u);

    const Trace again = RunKeys(Equal10k10n("6") + "jl{wait:3}{F12}{wait:1}{F11}");
    EXPECT_EQ(again.State("sweepDelay"), "0.03");
    EXPECT_EQ(again.TextAt(300, 466)->text, "schneller Lauf = F12");
}

TEST(WienSequence, LocusPromptAnswers) {
    for (const char* answer : {"{Enter}", "n", "x"}) {
        const Trace run = RunKeys(Equal10k10n("6") + "js" + answer);
        EXPECT_FALSE(run.Drew(
            " >>>>>      Ortskurve eines Wiengliedes für die Ausgangsspanung U2      <<<<< "))
            << answer;
        // At the start, after the colour choice and now.
        EXPECT_EQ(CountTexts(run, ">>>>>                  Ortskurven                   <<<<< "), 3)
            << answer;
    }
}

// --- the output-voltage locus ---------------------------------------------------------------

TEST(WienLocus, CircleThroughTheOriginWithItsMarksForU1Of9Volts) {
    const Trace run = RunKeys(Equal10k10n("9") + "jsjs");
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    // Set B: 80 pixels per volt, real axis 0.5 … 5.0.
    EXPECT_EQ(run.TextAt(74, 229)->text, "0.5");
    EXPECT_EQ(run.TextAt(434, 229)->text, "5.0");
    EXPECT_EQ(run.TextAt(347, 219)->text, "Realteil U2 in V  -\x1a");
    EXPECT_EQ(run.TextAt(26, 35)->text, "2.5");
    EXPECT_EQ(run.TextAt(4, 47)->text, "+jU2");
    EXPECT_EQ(run.TextAt(12, 67)->text, " V");
    // The fo mark at U2o = 3 V on the real axis.
    EXPECT_EQ(run.Pixel(282, 240), kPrompt);
    EXPECT_EQ(run.TextAt(284, 243)->text, "fo =1.59kHz");
    // The curve: a circle of diameter 240 from (40, 240) to (280, 240), above the axis below fo.
    for (float f : {10.0f, 300.0f, 1000.0f, 1600.0f, 4000.0f, 20000.0f, 600000.0f}) {
        const WienResponse r = WienAt(w, 9, f);
        const float x = 40 + 80 * std::cos(r.psi) * r.U2;
        const float y = 240 - 80 * std::sin(r.psi) * r.U2;
        EXPECT_NEAR(std::hypot(x - 160, y - 240), 120, 0.5f) << f;
        EXPECT_EQ(run.Pixel(Round(x), Round(y)), kTitle) << f;
        EXPECT_EQ(y < 240, f < w.fo) << f;
    }
    // Decade points with their labels: fo lies between 1 kHz and 10 kHz.
    const Point at1k = WienLocusPoint(w, 9, 80, 1000);
    EXPECT_EQ(run.TextAt(Round(at1k.x + 5), Round(at1k.y - 4))->text, "1kHz");
    const Point at10k = WienLocusPoint(w, 9, 80, 10000);
    EXPECT_EQ(run.TextAt(Round(at10k.x + 5), Round(at10k.y - 2))->text, "10kHz");
    EXPECT_EQ(run.TextAt(4, 237)->text, "1MHz");
    EXPECT_EQ(run.TextAt(12, Round(WienLocusPoint(w, 9, 80, 10).y - 5))->text, "10Hz");
    // The schematic with its values at (470, 40) and the phasor notes.
    EXPECT_EQ(run.TextAt(542, 80)->text, "10kΩ");
    EXPECT_EQ(run.TextAt(473, 102)->text, " 9.0Vss");
    EXPECT_EQ(run.TextAt(597, 134)->text, "3.00Vss");
    EXPECT_TRUE(run.Drew("Imaginärteil ±jU2  = U2∙sin(phiU2U1)"));
    // The sequence closed: the jingle, and the bottom line keeps only the menu key.
    EXPECT_EQ(run.Ops("tone").size(), 4u);
    EXPECT_EQ(run.Pixel(200, 470), kBackground);
}

TEST(WienLocus, SetAAtExactly2VoltsPutsTheFoLabelLeftOfTheMark) {
    // 1 kΩ and 10 nF with 6 V give exactly 2 V at fo in 32-bit float.
    const Trace run = RunKeys(
        "f{Enter}7"
        "1{Enter}k{Enter}10{Enter}n{Enter}1{Enter}k{Enter}10{Enter}n{Enter}6{Enter}jsjs");
    EXPECT_EQ(run.State("U2o"), "2");
    EXPECT_EQ(run.TextAt(53, 229)->text, "0.1");
    EXPECT_EQ(run.TextAt(433, 229)->text, "2.0");
    EXPECT_EQ(run.Pixel(442, 240), kPrompt);
    EXPECT_EQ(run.TextAt(380, 243)->text, "fo =15.9kHz");
    // fo above 10 kHz: the 100 Hz, 1 kHz and 10 kHz labels sit above their points.
    const WienValues w = Network(1000, 1e-8f, 1000, 1e-8f);
    for (float f : {100.0f, 1000.0f, 10000.0f}) {
        const Point at = WienLocusPoint(w, 6, 200, f);
        EXPECT_TRUE(run.TextAt(Round(at.x + 5), Round(at.y - 4))) << f;
    }
}

TEST(WienLocus, FoBelow100HzPutsTheLowLabelsBelowTheirPoints) {
    // 100 kΩ and 100 nF: fo ≈ 16 Hz.
    const Trace run = RunKeys(
        "f{Enter}7"
        "100{Enter}k{Enter}100{Enter}n{Enter}100{Enter}k{Enter}100{Enter}n{Enter}6{Enter}jsjs");
    const WienValues w = Network(100000, 1e-7f, 100000, 1e-7f);
    const float scale = LocusVoltsScale(WienOutputAtFo(w, 6));
    for (float f : {100.0f, 1000.0f}) {
        const Point at = WienLocusPoint(w, 6, scale, f);
        EXPECT_TRUE(run.TextAt(Round(at.x + 5), Round(at.y + 4))) << f;
    }
}

TEST(WienLocus, DecadeLabelsFollowTheSideOfFoAndVanishAtFo) {
    // fo is set to the decade frequencies themselves: that point's label is left out, the labels
    // of the decades below fo sit above their points, those above fo below (10 kHz: y - 2).
    struct Case {
        float fo;
        const char* missing;
    } cases[] = {{100, "100Hz"}, {1000, "1kHz"}, {10000, "10kHz"}};
    for (const Case& c : cases) {
        test::ScreenRun screen("");
        WienValues& w = screen.p.wien;
        w = Network(10000, 1e-8f, 10000, 1e-8f);
        w.fo = c.fo;
        w.U2o = 3;
        screen.p.values.U1 = 9;
        screen.Call(DrawWienLocusMarkers);
        const Trace run = screen.AsRun();
        EXPECT_FALSE(run.Drew(c.missing)) << c.fo;
        struct Mark {
            float f;
            const char* label;
            float dyBelowFo, dyAboveFo;  // fo below the point / fo above it
        } marks[] = {{100, "100Hz", 4, -4}, {1000, "1kHz", 4, -4}, {10000, "10kHz", -2, -4}};
        for (const Mark& m : marks) {
            if (m.f == c.fo) continue;
            const Point at = WienLocusPoint(w, 9, 80, m.f);
            const float dy = c.fo < m.f ? m.dyBelowFo : m.dyAboveFo;
            const auto t = run.TextAt(Round(at.x + 5), Round(at.y + dy));
            ASSERT_TRUE(t) << c.fo << " " << m.label;
            EXPECT_EQ(t->text, m.label) << c.fo;
        }
        // Every decade point keeps its circle, labelled or not.
        const Point at = WienLocusPoint(w, 9, 80, c.fo);
        EXPECT_EQ(screen.Pixel(Round(at.x) + 2, Round(at.y)), screen.p.colours.markerColor) << c.fo;
    }
}

TEST(WienLocus, SlowSweepOf1895PointsAndF12SwitchesToFast) {
    const Trace slow = RunKeys(Equal10k10n("9") + "jsjl");
    const std::vector<std::string> readouts = TextsAt(slow, 155, 466);
    ASSERT_EQ(readouts.size(), 1895u);
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    EXPECT_EQ(TextsAt(slow, 241, 466).size(), 5u);
    EXPECT_TRUE(slow.Drew("schneller Lauf = F12"));

    const Trace switched = RunKeys(Equal10k10n("9") + "jsjl{wait:2}{F12}");
    EXPECT_EQ(switched.State("sweepDelay"), "0");
    EXPECT_LT(TextsAt(switched, 155, 466).size(), 60u);
    EXPECT_EQ(switched.Ops("tone").size(), 4u);
}

TEST(WienSequence, ExtremeValuesRunToTheEnd) {
    // Component values far outside the panel's ranges, and huge input voltages: every screen is
    // drawn and the sequence closes.
    const char* cases[] = {
        "1e-30{Enter}{Enter}1e-30{Enter}p{Enter}1e-30{Enter}{Enter}1e-30{Enter}p{Enter}"
        "1e-30{Enter}",
        "1e30{Enter}M{Enter}1e30{Enter}u{Enter}1e30{Enter}M{Enter}1e30{Enter}u{Enter}1e30{Enter}",
        "1{Enter}{Enter}1000{Enter}u{Enter}9{Enter}M{Enter}1{Enter}p{Enter}200{Enter}",
        "-5{Enter}k{Enter}-1{Enter}n{Enter}5{Enter}k{Enter}1{Enter}n{Enter}-6{Enter}",
        "3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}{Enter}3e38{Enter}u{Enter}3e38{Enter}",
    };
    for (const char* values : cases) {
        const Trace run = RunKeys(std::string("7") + values + "jljl{wait:1}{F12}");
        EXPECT_EQ(run.result.status, 0) << values;
        EXPECT_EQ(run.Ops("tone").size(), 4u) << values;
    }
}

}  // namespace
}  // namespace ok
