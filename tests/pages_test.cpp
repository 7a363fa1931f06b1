// The all-circuits overview and the explanations page, end to end from the main menu: what the
// screen shows, which keys lead on, and the closing waits back to the menu.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "screen_rig.h"
#include "shell/explanations.h"

namespace ok {
namespace {

using test::RunKeys;
using Trace = test::Run;

// FullColour keeps the roles apart: frame 15, background 7, prompt and legend 14, title 1,
// current 4, marker 8, curve 5, resistance 6, triangle 2, box 9, box fill 15.
constexpr const char* kFull = "f{Enter}";
constexpr int kFrame = 15, kBack = 7, kPrompt = 14, kLegend = 14, kTitle = 1, kMarker = 8,
              kCurve = 5, kBox = 9, kBoxFill = 15;

constexpr const char* kColourTitle = "* Farbdarstellung in vollen Farben";
constexpr const char* kChooseLine = "Wählen Sie eine Schaltung 1 .... 7";
constexpr const char* kBrandLine = "ein »Zeigerfix\r« -Programm";

// The colour a pixel shows: colour 0 (a cleared screen) looks like the background colour 7.
int Look(const Trace& run, int x, int y) {
    const int colour = run.Pixel(x, y);
    return colour == 0 ? kBack : colour;
}

int Count(const Trace& run, std::string_view op) {
    return static_cast<int>(run.Ops(op).size());
}

int CountText(const Trace& run, std::string_view text) {
    int n = 0;
    for (const auto& t : run.Texts()) n += t.text == text;
    return n;
}

int CountPixels(const Trace& run, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Look(run, x, y) == colour;
    return n;
}

// Index of the first trace line at or after `from` that contains every piece; -1 if none.
int Find(const Trace& run, std::initializer_list<std::string_view> pieces, int from = 0) {
    const auto& trace = run.result.trace;
    for (int i = std::max(from, 0); i < static_cast<int>(trace.size()); ++i) {
        bool all = true;
        for (std::string_view piece : pieces)
            all = all && trace[i].find(piece) != std::string::npos;
        if (all) return i;
    }
    return -1;
}

int FindKey(const Trace& run, std::string_view notation, int from = 0) {
    return Find(run, {"\"op\":\"key\"", "\"key\":\"" + std::string(notation) + "\""}, from);
}

// The text drawn at (x, y) with its font, colour and spacing, as one string for messages.
std::string Drawn(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    if (!t) return "<none>";
    return t->text + " f" + std::to_string(t->font) + " c" + std::to_string(t->color) + " s" +
           std::to_string(t->spacing);
}

std::string Expect(std::string_view text, int font, int colour, int spacing) {
    return std::string(text) + " f" + std::to_string(font) + " c" + std::to_string(colour) + " s" +
           std::to_string(spacing);
}

// =============================================================================================
// The overview

struct CellCase {
    int boxX, boxY, numberX, numberY;
    const char* number;
};

constexpr CellCase kCells[] = {
    {1, 191, 5, 193, "1"},     {161, 191, 165, 193, "2"}, {321, 191, 325, 193, "3"},
    {481, 191, 485, 193, "4"}, {1, 321, 5, 323, "5"},     {161, 321, 165, 323, "6"},
    {321, 321, 325, 323, "7"}, {481, 321, 485, 323, "8"},
};

TEST(Overview, GridOfEightNumberedBoxes) {
    const Trace run = RunKeys(std::string(kFull) + "a");
    // Grid lines.
    for (int x : {2, 100, 400, 637}) {
        EXPECT_EQ(Look(run, x, 190), kFrame) << x;
        EXPECT_EQ(Look(run, x, 320), kFrame) << x;
    }
    for (int x : {160, 320, 480})
        for (int y : {191, 300, 319, 321, 461}) EXPECT_EQ(Look(run, x, y), kFrame) << x << "," << y;
    for (const CellCase& c : kCells) {
        // The outline in boxColor, 15 x 15 pixels.
        for (int d = 0; d <= 14; ++d) {
            EXPECT_EQ(Look(run, c.boxX + d, c.boxY), kBox) << c.number;
            EXPECT_EQ(Look(run, c.boxX + d, c.boxY + 14), kBox) << c.number;
            EXPECT_EQ(Look(run, c.boxX, c.boxY + d), kBox) << c.number;
            EXPECT_EQ(Look(run, c.boxX + 14, c.boxY + d), kBox) << c.number;
        }
        // Inside: the number in boxColor on boxFillColor, nothing of the background left.
        const int x1 = c.boxX + 1, y1 = c.boxY + 1, x2 = c.boxX + 13, y2 = c.boxY + 13;
        const int fill = CountPixels(run, x1, y1, x2, y2, kBoxFill);
        const int ink = CountPixels(run, x1, y1, x2, y2, kBox);
        EXPECT_GT(ink, 5) << c.number;
        EXPECT_EQ(fill + ink, 13 * 13) << c.number;
        EXPECT_EQ(Drawn(run, c.numberX, c.numberY), Expect(c.number, 31, kBox, 0));
        // Outside the box the cell's background is untouched by the fill.
        EXPECT_EQ(Look(run, c.boxX + 16, c.boxY + 7), kBack) << c.number;
    }
}

TEST(Overview, SchematicsInTheirCellsAndTheEighthEmpty) {
    const Trace run = RunKeys(std::string(kFull) + "a");
    // Each of the seven schematics leaves frame-coloured lines in its own cell, below the
    // number box.
    struct Area {
        int x1, y1, x2, y2;
    };
    for (const Area& a :
         {Area{1, 207, 159, 319}, Area{161, 207, 319, 319}, Area{321, 207, 479, 319},
          Area{481, 207, 638, 319}, Area{1, 337, 159, 462}, Area{161, 337, 319, 462},
          Area{321, 337, 479, 462}})
        EXPECT_GT(CountPixels(run, a.x1, a.y1, a.x2, a.y2, kFrame), 100) << a.x1 << "," << a.y1;
    // Cell 8 holds only its number box.
    int other = 0;
    for (int y = 321; y <= 462; ++y)
        for (int x = 481; x <= 638; ++x)
            if (x > 495 || y > 335) other += Look(run, x, y) != kBack;
    EXPECT_EQ(other, 0);
}

TEST(Overview, BottomLineAndKeyEcho) {
    const Trace run = RunKeys(std::string(kFull) + "a");
    EXPECT_EQ(Drawn(run, 5, 466), Expect(kChooseLine, 31, kFrame, 1));
    EXPECT_EQ(Drawn(run, 451, 466), Expect("<┘ = zum Menü", 31, kLegend, 1));
    EXPECT_EQ(Drawn(run, 555, 466), Expect("Version 0.1", 31, kFrame, 1));
    for (int y : {463, 470, 479}) {
        EXPECT_EQ(Look(run, 447, y), kFrame) << y;
        EXPECT_EQ(Look(run, 551, y), kFrame) << y;
    }
    // The menu's blue bottom bar and its brand line are gone.
    EXPECT_EQ(CountPixels(run, 1, 464, 638, 478, 1), 0);
    EXPECT_EQ(CountPixels(run, 300, 464, 446, 478, kBack), 147 * 15);
    // The menu's echo of "a" is erased; the blink of the overview runs on the bottom line.
    EXPECT_EQ(CountPixels(run, 265, 98, 275, 108, kBack), 11 * 11);
    EXPECT_EQ(Find(run, {"\"text\":\"?\"", "\"x\":265", "\"y\":466"}, FindKey(run, "a")), -1)
        << "the run ends before the first blink";
    const Trace blinked = RunKeys(std::string(kFull) + "a{wait:1}{Enter}");
    EXPECT_GT(Find(blinked, {"\"text\":\"?\"", "\"x\":265", "\"y\":466", "\"color\":14"},
                   FindKey(blinked, "a")),
              0);
    EXPECT_GT(Find(blinked, {"\"text\":\"¿\"", "\"x\":265", "\"y\":466", "\"color\":14"},
                   FindKey(blinked, "a")),
              0);
}

TEST(Overview, EnterReturnsToTheMenuAtOnce) {
    const Trace run = RunKeys("a{Enter}");
    EXPECT_EQ(Count(run, "clear"), 2);
    EXPECT_EQ(CountText(run, "Auswahl"), 2);
    EXPECT_EQ(Count(run, "tone"), 0);
    // No closing waits: the next key after Enter is the menu's again.
    const Trace next = RunKeys("a{Enter}f");
    EXPECT_TRUE(next.Drew(kColourTitle));
}

TEST(Overview, KeysWithoutACircuitCloseWithTwoWaits) {
    // The empty cell's 8, other digits, letters and function keys (F1 and F2 are not trapped
    // here) all lead to the closing waits, without the jingle.
    for (const char* key : {"8", "9", "0", "x", "A", "{F1}", "{F3}", " "}) {
        const std::string k = key;
        const Trace waiting = RunKeys(std::string(kFull) + "a" + k);
        const bool digit = k.size() == 1 && k[0] >= '0' && k[0] <= '9';
        EXPECT_EQ(waiting.State("circuit"), digit ? k : "0") << k;
        // The grid is gone, the menu's divider is back.
        EXPECT_EQ(CountPixels(waiting, 1, 190, 638, 340, kBack), 638 * 151) << k;
        EXPECT_EQ(CountPixels(waiting, 1, 342, 638, 462, kBack), 638 * 121) << k;
        EXPECT_EQ(CountPixels(waiting, 0, 341, 639, 341, kFrame), 640) << k;
        // The key echo next to "Auswahl".
        EXPECT_EQ(Drawn(waiting, 265, 98)
                      .rfind(k == "{F1}"   ? std::string(1, '\0') + ";"
                             : k == "{F3}" ? std::string(1, '\0') + "="
                                           : k,
                             0),
                  0u)
            << k;
        // Still at the first wait: no brand line yet, no menu, no tones.
        EXPECT_EQ(Find(waiting, {kBrandLine}, FindKey(waiting, k)), -1) << k;
        EXPECT_EQ(Find(waiting, {"\"op\":\"clear\""}, FindKey(waiting, k)), -1) << k;
        EXPECT_EQ(Count(waiting, "tone"), 0) << k;

        const Trace closed = RunKeys(std::string(kFull) + "a" + k + "xy{F1}");
        const int brand = Find(closed, {"Zeigerfix", "\"x\":222"}, FindKey(closed, "x"));
        EXPECT_GT(brand, 0) << k;
        EXPECT_GT(FindKey(closed, "y"), brand) << k;
        EXPECT_GT(Find(closed, {"\"op\":\"clear\""}, FindKey(closed, "y")), 0) << k;
        EXPECT_EQ(CountText(closed, "Auswahl"), 3) << k;  // f{Enter}, the overview, back
        EXPECT_EQ(Count(closed, "tone"), 0) << k;
        EXPECT_EQ(CountText(closed, kColourTitle), 1) << k;  // only the one of f{Enter}
    }
}

TEST(Overview, ClosingDiscardsTypedAheadKeys) {
    // x and y arrive together: the first wait swallows both, z ends the second; the F1 at the
    // end shows the menu took no letter (no colour selection).
    const Trace run = RunKeys("a8x{wait:0}yz{F1}");
    EXPECT_EQ(Count(run, "clear"), 2);
    EXPECT_FALSE(run.Drew(kColourTitle));
    const int y = FindKey(run, "y");
    const int brand = Find(run, {"Zeigerfix", "\"x\":222"}, y);
    EXPECT_GT(y, 0);
    EXPECT_GT(brand, y);
    EXPECT_GT(FindKey(run, "z"), brand);
    // The bottom line was cleared up to the version tag before the brand line.
    const Trace second = RunKeys(std::string(kFull) + "a8xy");
    EXPECT_EQ(CountPixels(second, 452, 464, 550, 478, kLegend), 0);
    EXPECT_GT(CountPixels(second, 555, 464, 638, 478, kFrame), 0);
}

TEST(Overview, DigitRunsItsSequenceOnTheClearedOverview) {
    // A digit from the overview draws the same screen as that digit from the menu: the menu's
    // upper part, the circuit's schematic and its first entry, over the cleared grid.
    for (const std::string digit : {"1", "2", "3", "4", "5", "6", "7"}) {
        const Trace direct = RunKeys(std::string(kFull) + digit);
        const Trace viaOverview = RunKeys(std::string(kFull) + "a" + digit);
        EXPECT_EQ(viaOverview.State("circuit"), digit);
        int differing = 0;
        for (int y = 0; y <= 462; ++y)
            for (int x = 0; x < 640; ++x) differing += direct.Rgb(x, y) != viaOverview.Rgb(x, y);
        EXPECT_EQ(differing, 0) << digit;
        // The title bar, the menu's entries and the value panel are still there.
        EXPECT_GT(CountPixels(viaOverview, 0, 0, 639, 16, kTitle), 1000) << digit;
        EXPECT_TRUE(viaOverview.TextAt(38, 23)) << digit;
        EXPECT_EQ(Drawn(viaOverview, 265, 98), Expect(digit, 31, kPrompt, 0));
        // Nothing of the grid is left.
        EXPECT_EQ(CountPixels(viaOverview, 481, 191, 495, 205, kBox), 0) << digit;
        EXPECT_EQ(CountPixels(viaOverview, 481, 321, 495, 335, kBox), 0) << digit;
    }
}

TEST(Overview, DigitSequenceEndsWithTheJingleAndTheMenu) {
    const Trace run = RunKeys(
        "a1"
        "1{Enter}k{Enter}1{Enter}u{Enter}js"
        "xy{F1}");
    EXPECT_EQ(run.State("RText"), "1.0kΩ");
    EXPECT_EQ(Count(run, "tone"), 4);
    EXPECT_EQ(CountText(run, "Auswahl"), 2);
    EXPECT_FALSE(run.Drew(kColourTitle));
}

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
        const int above = CountPixels(run, s.ox - 5, s.oy - 10, s.ox + 105, s.oy + 49, kCurve);
        const int below = CountPixels(run, s.ox - 5, s.oy + 51, s.ox + 105, s.oy + 110, kCurve);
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
    const int dashed = CountPixels(run, 185, 370, 240, 396, 2);
    const int solid = CountPixels(run, 185, 410, 240, 436, 2);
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
    EXPECT_EQ(CountPixels(second, 452, 464, 550, 478, kLegend), 0);
    EXPECT_EQ(CountPixels(second, 1, 464, 221, 478, kBack), 221 * 15);
    EXPECT_GT(CountPixels(second, 555, 464, 638, 478, kFrame), 0);
    EXPECT_EQ(Count(second, "clear"), 3);  // the menu twice, the page

    const Trace back = RunKeys(std::string(kFull) + "wxy{F1}");
    EXPECT_EQ(Count(back, "clear"), 4);
    EXPECT_EQ(CountText(back, "Auswahl"), 3);
}

}  // namespace
}  // namespace ok
