// Circuits 1 and 2 as a student runs them: menu key, R, C or L, "Recht so ?", the speed, and the
// locus screen that follows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "program/program.h"

namespace ok {
namespace {

using test::RunKeys;

constexpr const char* kCircuit1 =
    "1"
    "1{Enter}k{Enter}"
    "100{Enter}n{Enter}"
    "j";
constexpr const char* kCircuit2 =
    "2"
    "1{Enter}k{Enter}"
    "100{Enter}m{Enter}"
    "j";

// Curve pixels left of the frame's right edge, each checked against the semicircle of diameter
// R = 400 pixels through the origin, on the given side of the axis.
int CheckSemicircle(const test::Run& run, int curveColour, bool below) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 446; ++x)
            if (run.Pixel(x, y) == curveColour) {
                ++n;
                EXPECT_TRUE(below ? y >= 240 : y <= 240) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
            }
    return n;
}

TEST(LocusSequence, Circuit1FastDrawsTheSemicircleAndTheFgMarker) {
    const test::Run run = RunKeys(std::string(kCircuit1) + "s");
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("scaleIndex"), "3");
    EXPECT_GT(CheckSemicircle(run, c.curveColor, true), 300);
    // fg marker at the lowest point of the semicircle.
    EXPECT_EQ(run.Pixel(238, 440), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 440), c.currentColor);
    EXPECT_EQ(run.TextDrawnAt(224, 445), "fg = 1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(490, 400), "Zg = 0.71kΩ");
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextDrawnAt(451, 466), "<┘ = zum Menü");
}

TEST(LocusSequence, Circuit1SlowThenF12RunsTheRestFast) {
    const test::Run run = RunKeys(std::string(kCircuit1) + "l{wait:3}{F12}");
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    EXPECT_EQ(run.State("sweepDelay"), "0");
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextDrawnAt(300, 466), "langsamer Lauf = F11");
    int readouts = 0;
    for (const test::TraceText& t : run.Texts()) readouts += t.x == 155 && t.y == 466;
    // F12 comes 3 s after "l"; the speed prompt's blink takes 0.4 s of that before the sweep.
    EXPECT_NEAR(readouts, (3 - 0.4) * 18.2, 2);
    EXPECT_GT(CheckSemicircle(run, c.curveColor, true), 300);
}

TEST(LocusSequence, Circuit2FastDrawsTheUpperSemicircle) {
    const test::Run run = RunKeys(std::string(kCircuit2) + "s");
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    EXPECT_GT(CheckSemicircle(run, c.curveColor, false), 300);
    EXPECT_EQ(run.Pixel(238, 40), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 40), c.currentColor);
    EXPECT_EQ(run.TextDrawnAt(224, 29), "fg = 1.59kHz");
    EXPECT_EQ(run.TextDrawnAt(73, 242), "0.1");  // tick labels below the axis
}

// Circuits 3 and 4: the series circuits draw a vertical line at x of R (440 for 1 kΩ on set 3).
std::string SeriesScript(char circuit, const char* value, const char* unit) {
    return std::string(1, circuit) + "1{Enter}k{Enter}" + value + "{Enter}" + unit + "{Enter}js";
}

// Rows of column x between y0 and y1 that hold the colour.
std::vector<int> RowsWith(const test::Run& run, int x, int y0, int y1, int colour) {
    std::vector<int> rows;
    for (int y = y0; y <= y1; ++y)
        if (run.Pixel(x, y) == colour) rows.push_back(y);
    return rows;
}

// Curve pixels inside the frame left of x1, the column of R left out.
int CurvePixelsOffColumn(const test::Run& run, int colour, int column, int x1) {
    int n = 0;
    for (int y = 17; y <= 462; ++y)
        for (int x = 41; x <= x1; ++x) n += x != column && run.Pixel(x, y) == colour;
    return n;
}

struct Band {
    float start, end, step;
};

struct SeriesCase {
    char circuit;
    const char* value;
    const char* unit;
    std::string range;                                               // "Darstellungsbereich:  ..."
    std::vector<std::pair<std::pair<int, int>, std::string>> texts;  // (x, y), text
    std::vector<std::string> absent;
    int curveTop, curveBottom;  // rows of column 440 the curve runs through
    double microFarad, henry;
    std::vector<Band> plan;  // the frequencies the sweep plots
};

TEST(LocusSequence, Circuits3And4DrawTheirLineWithItsMarks) {
    const SeriesCase cases[] = {
        // fstart 296 Hz, f200 318 Hz; decade marks from 1 kHz; fg (159 Hz) below the screen.
        {'3',
         "1",
         "u",
         "Darstellungsbereich:  296Hz........1MHz",
         {{{449, 452}, "296Hz"},
          {{449, 437}, "318Hz"},
          {{446, 300}, "1kHz"},
          {{446, 244}, "10kHz"},
          {{444, 281}, "Xc"},
          {{594, 73}, "1.0kΩ"},
          {{594, 116}, "1.0µF"},
          {{490, 385}, "fg = 159Hz"},
          {{490, 400}, "Zg = 1.41kΩ"}},
         {"100Hz"},
         245,
         452,
         1,
         0,
         {{296.1f, 1000, 2}, {1000, 10000, 20}, {10000, 100000, 200}, {100000, 1000000, 2000}}},
        // fstart 2.96 kHz lies above 1 kHz: the sweep restarts at 1 kHz below the entry point.
        {'3',
         "100",
         "n",
         "Darstellungsbereich:  2.96kHz........1MHz",
         {{{449, 452}, "2.96kHz"},
          {{449, 437}, "3.18kHz"},
          {{446, 302}, "10kHz"},
          {{444, 339}, "Xc"},
          {{490, 385}, "fg = 1.59kHz"}},
         {"1kHz"},
         310,
         462,
         0.1,
         0,
         {{1000, 10000, 20}, {10000, 100000, 200}, {100000, 1000000, 2000}}},
        // fend 855 Hz, f200 796 Hz; marks at 10 Hz and 100 Hz; fg (1.59 kHz) above the screen.
        {'4',
         "100",
         "m",
         "Darstellungsbereich:  10Hz........855Hz",
         {{{449, 22}, "855Hz"},
          {{449, 37}, "796Hz"},
          {{446, 240}, "10Hz"},
          {{446, 213}, "100Hz"},
          {{425, 165}, "XL"},
          {{593, 64}, "1.0kΩ"},
          {{593, 105}, "100mH"}},
         {"1kHz"},
         28,
         236,
         0,
         0.1,
         {{10, 100, 1}, {100, 855.5f, 2}}},
        // fend 85.5 kHz: steps 2, 20, 20, 100 Hz; marks at 10 Hz, 100 Hz, 1 kHz and 10 kHz.
        {'4',
         "1",
         "m",
         "Darstellungsbereich:  10Hz........85.5kHz",
         {{{449, 22}, "85.5kHz"},
          {{449, 37}, "79.6kHz"},
          {{446, 242}, "10Hz"},
          {{446, 238}, "100Hz"},
          {{446, 234}, "1kHz"},
          {{446, 213}, "10kHz"},
          {{490, 385}, "fg = 159kHz"}},
         {"100kHz"},
         28,
         236,
         0,
         0.001,
         {{10, 100, 2}, {100, 1000, 20}, {1000, 10000, 20}, {10000, 85540, 100}}},
    };
    const ColorScheme& c = SchemeColours(SchemeId::ColourOnWhite);
    for (const SeriesCase& sc : cases) {
        SCOPED_TRACE(std::string(1, sc.circuit) + " " + sc.value + sc.unit);
        const test::Run run = RunKeys(SeriesScript(sc.circuit, sc.value, sc.unit));
        EXPECT_EQ(run.State("scaleIndex"), "3");
        ASSERT_TRUE(run.TextAt(80, 25));
        EXPECT_EQ(run.TextDrawnAt(80, 25), sc.range);
        for (const auto& [at, text] : sc.texts) {
            const std::optional<test::TraceText> t = run.TextAt(at.first, at.second);
            ASSERT_TRUE(t) << at.first << "," << at.second << " " << text;
            EXPECT_EQ(t->text, text) << at.first << "," << at.second;
        }
        for (const std::string& text : sc.absent) EXPECT_FALSE(run.Drew(text)) << text;

        // Every point of the sweep sits in column 440 where its reactance puts it (the exact
        // value, give or take the floor's row), unless a marker's circle covers it.
        int plotted = 0;
        for (const Band& band : sc.plan) {
            for (float f = band.start; f <= band.end; f += band.step) {
                const double X = sc.circuit == '3' ? 1 / (2 * M_PI * f * 1e-6 * sc.microFarad)
                                                   : 2 * M_PI * f * sc.henry;
                const double y = sc.circuit == '3' ? 240 + X / 2.5 : 240 - X / 2.5;
                if (y < 17 || y > 462) continue;
                const int row = static_cast<int>(std::lround(y));
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int got = run.Pixel(440, row + dy);
                    found |= got == c.curveColor || got == c.markerColor || got == c.currentColor ||
                             got == c.resistanceColor;
                }
                EXPECT_TRUE(found) << f << " Hz, row " << row;
                ++plotted;
            }
        }
        EXPECT_GT(plotted, 300);
        EXPECT_GT(RowsWith(run, 440, sc.curveTop, sc.curveBottom, c.curveColor).size(),
                  static_cast<size_t>(sc.curveBottom - sc.curveTop) / 2);
        EXPECT_EQ(CurvePixelsOffColumn(run, c.curveColor, 440, 419), 0);
        // The closing bottom line keeps only the menu legend.
        EXPECT_TRUE(RowsWith(run, 440, 464, 478, c.curveColor).empty());
        EXPECT_EQ(run.TextDrawnAt(451, 466), "<┘ = zum Menü");
    }
}

}  // namespace
}  // namespace ok
