// The explanations page: its texts, sketches, schematics and its closing.
#include "shell/explanations.h"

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
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

// =============================================================================================
// The explanations page

struct PageText {
    int x, y, font, colour, spacing;
    const char* text;
};

constexpr PageText kPageTexts[] = {
    {70, 2, 31, kTitle, 1,
     " >>>>>                  Allgemeine Erklärungen zu Ortskurven               <<<<< "},
    {555, 466, 31, kFrame, 1, "Version 0.1"},
    {3, 20, 32, kFrame, 0, "'Was sind' Ortskurven ?"},
    {4, 30, 32, kFrame, 0,
     "Ortskurven sind die frequenzabhängige Darstellung z. B. des Scheinwiderstandes Z einer "
     "komplexen Schaltung aus R - L - C ."},
    {4, 40, 32, kFrame, 0,
     "Dabei ist der Scheinwiderstand Z aufgeteilt in Realteil = Wirkwiderstand R und dem "
     "Imaginärteil = Blinwiderstand ±jX ."},
    {4, 50, 32, kFrame, 0,
     "Der Realteil R wird auf der X-Achse aufgetragen, der Imaginärteil ±jX auf der Y-Achse. "
     "Der bei der jeweiligen Frequenz"},
    {4, 60, 32, kFrame, 0,
     "vorhandene Scheinwiderstand Z ist dann die Verbindungslinie eines Punktes auf der "
     "Ortskurve mit dem Ursprung."},
    {4, 70, 32, kFrame, 0,
     "Der Phasenwinkel phi ist der Winkel des Z-Zeigers bezogen auf die X-Achse.    Es gibt "
     "auch Ortskurven für Leitwerte Y."},
    {451, 466, 31, kLegend, 1, "<┘ = zum Menü"},
    // First and last caption line of each panel, one line every 10 pixels.
    {4, 120, 32, kMarker, 0, "Die Ortskurve ist eine Senk-"},
    {4, 190, 32, kMarker, 0, "der XL = R ist."},
    {4, 250, 32, kMarker, 0, "Die Ortskurve ist eine Senk-"},
    {4, 320, 32, kMarker, 0, "Grenzfrequenz fg für Xc = R."},
    {4, 373, 32, kMarker, 0, "Die Ortskurve ist eine Para-"},
    {4, 453, 32, kMarker, 0, "die beiden Grenzfrequenzen."},
    {324, 140, 32, kMarker, 0, "Die Ortskurve ist ein Halb-"},
    {324, 200, 32, kMarker, 0, "XL = oo. Grenzfrequ.fg bei +45°."},
    {324, 265, 32, kMarker, 0, "Die Ortskurve ist ein Halb-"},
    {324, 325, 32, kMarker, 0, "Die Grenzfrequ. fg bei -45°."},
    {324, 404, 32, kMarker, 0, "Die Ortskurve ist ein Kreis mit dem"},
    {324, 454, 32, kMarker, 0, "Die beiden Grenzfrequ. bei ±45° ."},
    // Some inner caption lines, with their blanks.
    {4, 290, 32, kMarker, 0, "Die X-Achse wird erreicht "},
    {4, 413, 32, kMarker, 0, "Frequenz Unendlich wird er- "},
    {324, 424, 32, kMarker, 0, "ist jeweils Z=0 (Ursrung), weil bei"},
    // The mini schematics' example values.
    {22, 91, 32, kFrame, 0, "R 6,8kΩ"},
    {64, 91, 32, kFrame, 0, "L 75mH"},
    {24, 221, 32, kFrame, 0, "R 6,8kΩ"},
    {68, 221, 32, kFrame, 0, "C   4,7nF"},
    {22, 344, 32, kFrame, 0, "R 6,8kΩ"},
    {64, 344, 32, kFrame, 0, "L 75mH"},
    {104, 344, 32, kFrame, 0, "C  4,7nF"},
    {352, 85, 32, kFrame, 0, "R 8,2kΩ"},
    {352, 131, 32, kFrame, 0, "L 75mH"},
    {352, 214, 32, kFrame, 0, "R 8,2kΩ"},
    {355, 255, 32, kFrame, 0, "C   4,7nF"},
    {352, 338, 32, kFrame, 0, "R 8,2kΩ"},
    {352, 363, 32, kFrame, 0, "L 75mH"},
    {355, 395, 32, kFrame, 0, "C   4,7nF"},
};

TEST(Explanations, PageTexts) {
    const Trace run = RunKeys(std::string(kFull) + "w");
    for (const PageText& t : kPageTexts)
        EXPECT_EQ(Drawn(run, t.x, t.y), Expect(t.text, t.font, t.colour, t.spacing))
            << t.x << "," << t.y;
    // 6 introduction lines, 45 caption lines, 14 schematic labels, 6 x 9 axis labels and the
    // sketches' own 8, 8, 9, 7, 7 and 9 texts.
    int font32 = 0;
    for (const auto& t : run.Texts()) font32 += t.font == 32;
    EXPECT_EQ(font32, 6 + 45 + 14 + 54 + 8 + 8 + 9 + 7 + 7 + 9);
}

struct SketchCase {
    int ox, oy;
};

constexpr SketchCase kSketches[] = {{180, 100}, {180, 225}, {180, 353},
                                    {500, 100}, {500, 225}, {500, 353}};

TEST(Explanations, SketchAxes) {
    const Trace run = RunKeys(std::string(kFull) + "w");
    struct Label {
        int dx, dy;
        const char* text;
    };
    constexpr Label kLabels[] = {
        {-8, 47, "0"},     {-17, -3, "+5k"}, {-17, 7, "+jX"},
        {-17, 86, "-jX"},  {-17, 97, "-5k"}, {-22, 22, "Imag."},
        {-18, 31, "teil"}, {97, 42, "10kΩ"}, {88, 52, "Realteil R"},
    };
    for (const SketchCase& s : kSketches) {
        for (const Label& l : kLabels)
            EXPECT_EQ(Drawn(run, s.ox + l.dx, s.oy + l.dy), Expect(l.text, 32, kFrame, 0))
                << s.ox << "," << s.oy << " " << l.text;
        // The frame's corners.
        for (int d : {0, 100}) {
            EXPECT_EQ(Look(run, s.ox + d, s.oy), kFrame);
            EXPECT_EQ(Look(run, s.ox + d, s.oy + 100), kFrame);
        }
        // The right end of the real axis; the dotted line at oy + 10 between the frame and the
        // first dotted column draws every other pixel.
        EXPECT_EQ(Look(run, s.ox + 95, s.oy + 50), kFrame);
        int drawn = 0;
        for (int x = s.ox + 1; x <= s.ox + 8; ++x) {
            const bool here = Look(run, x, s.oy + 10) == kFrame;
            EXPECT_NE(here, Look(run, x + 1, s.oy + 10) == kFrame) << s.ox << "," << x;
            drawn += here;
        }
        EXPECT_EQ(drawn, 4);
        // Likewise the dotted column at ox + 10, between oy + 1 and oy + 9.
        int column = 0;
        for (int y = s.oy + 1; y <= s.oy + 8; ++y) column += Look(run, s.ox + 10, y) == kFrame;
        EXPECT_EQ(column, 4) << s.ox << "," << s.oy;
    }
}

TEST(Explanations, LocusCurvesAboveOrBelowTheAxis) {
    // The inductive curves lie above the real axis, the capacitive ones below; the R/L/C
    // curves reach both sides.
    const Trace run = RunKeys(std::string(kFull) + "w");
    struct Case {
        int panel;
        bool above, below;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true},
                          Case{4, true, false}, Case{5, false, true}, Case{6, true, true}}) {
        const SketchCase& s = kSketches[c.panel - 1];
        const int above = CountSeen(run, s.ox - 5, s.oy - 10, s.ox + 105, s.oy + 49, kCurve);
        const int below = CountSeen(run, s.ox - 5, s.oy + 51, s.ox + 105, s.oy + 110, kCurve);
        EXPECT_EQ(above > 0, c.above) << c.panel << ": " << above;
        EXPECT_EQ(below > 0, c.below) << c.panel << ": " << below;
    }
    // A point of each half circle, 36 pixels from the axis.
    EXPECT_EQ(Look(run, 541 + 20, 275 + 36), kCurve);
    EXPECT_EQ(Look(run, 541 + 20, 150 - 36), kCurve);
    // The series lines reach beyond the sketch frame by 7 pixels.
    EXPECT_EQ(Look(run, 248, 93), kCurve);
    EXPECT_EQ(Look(run, 248, 332), kCurve);
    EXPECT_EQ(Look(run, 248, 346), kCurve);
    EXPECT_EQ(Look(run, 248, 460), kCurve);
}

TEST(Explanations, SketchLabels) {
    const Trace run = RunKeys(std::string(kFull) + "w");
    // f → oo is drawn as "f → o" and a second "o" 23 pixels further right.
    EXPECT_EQ(Drawn(run, 254, 91), Expect("f → o", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 277, 91), Expect("o", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 253, 344), Expect("f → o", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 276, 344), Expect("o", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 254, 132), Expect("f → 0", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 253, 102), Expect("↑", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 253, 142), Expect("↓", 32, kFrame, 0));
    EXPECT_EQ(Drawn(run, 184, 152), Expect("+phi", 32, kPrompt, 0));
    EXPECT_EQ(Drawn(run, 508, 277), Expect("-phi", 32, kPrompt, 0));
    EXPECT_EQ(Drawn(run, 223, 112), Expect("Z", 32, 2, 0));
    EXPECT_EQ(Drawn(run, 213, 142), Expect("6.8k", 32, 6, 0));
    EXPECT_EQ(Drawn(run, 252, 395), Expect("fres", 32, kPrompt, 0));
    EXPECT_EQ(Drawn(run, 530, 354), Expect("fgu", 32, kTitle, 0));
    EXPECT_EQ(Drawn(run, 530, 445), Expect("fgo", 32, 4, 0));
    // The points are circles of radius 2: fg of panel 4 in markerColor, fres of panel 6 in
    // promptColor.
    EXPECT_EQ(Look(run, 541, 109 - 2), kMarker);
    EXPECT_EQ(Look(run, 582 + 2, 403), kPrompt);
    // The dashed Z2 of panel 3 leaves gaps: fewer triangle pixels than its solid twin Z1.
    const int dashed = CountSeen(run, 185, 370, 240, 396, 2);
    const int solid = CountSeen(run, 185, 410, 240, 436, 2);
    EXPECT_GT(dashed, 20);
    EXPECT_LT(dashed, solid);
}

TEST(Explanations, MiniSchematicPixels) {
    const Trace run = RunKeys(std::string(kFull) + "w");
    // Panel 1, R/L in series at (10, 105): terminals, resistor box, coil arcs bulging upwards.
    EXPECT_EQ(Look(run, 8, 105), kFrame);    // left terminal
    EXPECT_EQ(Look(run, 109, 105), kFrame);  // right terminal at x0 + 97
    EXPECT_EQ(Look(run, 27, 100), kFrame);   // resistor box top-left
    EXPECT_EQ(Look(run, 47, 110), kFrame);   // and bottom-right
    for (int x : {67, 77, 87}) {
        EXPECT_EQ(Look(run, x, 100), kFrame) << x;
        EXPECT_NE(Look(run, x, 110), kFrame) << x;
    }
    // Panel 4, R/L parallel at (330, 111): the coil in the lower branch bulges downwards.
    for (int x : {357, 367, 377}) {
        EXPECT_EQ(Look(run, x, 128), kFrame) << x;
        EXPECT_NE(Look(run, x, 118), kFrame) << x;
    }
    // Panel 6, R/L/C parallel at (330, 372): the coil on the middle wire bulges downwards.
    for (int x : {357, 367, 377}) EXPECT_EQ(Look(run, x, 377), kFrame) << x;
    // Panel 2, R/C in series at (10, 235): the two capacitor plates, 3 x 17 pixels, 5 apart.
    for (int x : {76, 77, 78, 81, 82, 83}) {
        EXPECT_EQ(Look(run, x, 227), kFrame) << x;
        EXPECT_EQ(Look(run, x, 243), kFrame) << x;
    }
    EXPECT_EQ(Look(run, 108, 235), kFrame);  // right terminal at x0 + 96
}

TEST(Explanations, PanelGridAndBottomLine) {
    const Trace run = RunKeys(std::string(kFull) + "w");
    for (int x : {1, 100, 319, 321, 638}) {
        EXPECT_EQ(Look(run, x, 210), kFrame) << x;
        EXPECT_EQ(Look(run, x, 335), kFrame) << x;
    }
    for (int y : {90, 200, 300, 462}) EXPECT_EQ(Look(run, 320, y), kFrame) << y;
    EXPECT_EQ(Look(run, 320, 89), kBack);
    for (int y : {463, 470, 479}) {
        EXPECT_EQ(Look(run, 447, y), kFrame) << y;
        EXPECT_EQ(Look(run, 551, y), kFrame) << y;
    }
    for (int x : {0, 320, 639}) {
        EXPECT_EQ(Look(run, x, 16), kFrame) << x;
        EXPECT_EQ(Look(run, x, 463), kFrame) << x;
    }
}

// The page drawn with a turtle angle left over from an earlier screen.
Surface PageWithTurtleAngle(std::string_view angle) {
    test::ScreenRig run("");
    run.p.m.TurtleDraw(angle);
    run.Call(ShowExplanations);
    return run.AsRun().result.screen;
}

TEST(Explanations, SchematicsIgnoreALeftoverTurtleAngle) {
    const Surface upright = PageWithTurtleAngle("TA0");
    for (const char* angle : {"TA45", "TA90", "TA-30", "TA300"}) {
        const Surface turned = PageWithTurtleAngle(angle);
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) differing += upright.Get(x, y) != turned.Get(x, y);
        EXPECT_EQ(differing, 0) << angle;
    }
}

TEST(Explanations, KeysWhileDrawingAreDiscardedThenJingleAndClosing) {
    // "a" and "b" are pressed while the page is drawn: the first wait takes them both (neither
    // opens the overview nor the colour selection); "c" ends the second wait.
    const Trace run = RunKeys("w{wait:0}a{wait:0}bc{F1}");
    const int page = Find(run, {"Allgemeine Erklärungen"});
    const int tone = Find(run, {"\"op\":\"tone\""}, page);
    const int b = FindKey(run, "b", page);
    const int brand = Find(run, {"Zeigerfix", "\"x\":222"}, b);
    const int c = FindKey(run, "c", brand);
    const int menu = Find(run, {"\"op\":\"clear\""}, c);
    ASSERT_GT(page, 0);
    EXPECT_GT(tone, page);
    EXPECT_GT(b, tone);
    EXPECT_GT(brand, b);
    EXPECT_GT(c, brand);
    EXPECT_GT(menu, c);
    EXPECT_EQ(Count(run, "tone"), 4);
    EXPECT_EQ(Count(run, "clear"), 3);
    EXPECT_FALSE(run.Drew(kChooseLine));
    EXPECT_FALSE(run.Drew(kColourTitle));
    EXPECT_EQ(CountText(run, "Auswahl"), 2);
}

TEST(Explanations, JingleAndClosingWaits) {
    const Trace first = RunKeys(std::string(kFull) + "w");
    // The jingle is queued before the first wait: C5, G5, C5, E5.
    std::vector<std::string> hz;
    for (const std::string& line : first.Ops("tone")) hz.push_back(*test::JsonField(line, "hz"));
    EXPECT_EQ(hz, (std::vector<std::string>{"523", "784", "523", "659"}));
    EXPECT_EQ(Find(first, {"Zeigerfix"}, Find(first, {"Allgemeine Erklärungen"})), -1);

    // After the first key the status line is cleared up to the version tag and shows the
    // brand line (a run ends at the first wait after its last key, here the second).
    const Trace second = RunKeys(std::string(kFull) + "wxy");
    EXPECT_EQ(Drawn(second, 222, 466), Expect(kBrandLine, 31, kFrame, 1));
    EXPECT_EQ(CountSeen(second, 452, 464, 550, 478, kLegend), 0);
    EXPECT_EQ(CountSeen(second, 1, 464, 221, 478, kBack), 221 * 15);
    EXPECT_GT(CountSeen(second, 555, 464, 638, 478, kFrame), 0);
    EXPECT_EQ(Count(second, "clear"), 3);  // the menu twice, the page

    const Trace back = RunKeys(std::string(kFull) + "wxy{F1}");
    EXPECT_EQ(Count(back, "clear"), 4);
    EXPECT_EQ(CountText(back, "Auswahl"), 3);
}

}  // namespace
}  // namespace ok
