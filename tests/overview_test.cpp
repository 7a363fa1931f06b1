// The overview of all circuits: the grid, its schematics, its keys.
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
#include "shell/explanations.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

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
        const int fill = CountSeen(run, x1, y1, x2, y2, kBoxFill);
        const int ink = CountSeen(run, x1, y1, x2, y2, kBox);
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
        EXPECT_GT(CountSeen(run, a.x1, a.y1, a.x2, a.y2, kFrame), 100) << a.x1 << "," << a.y1;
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
    EXPECT_EQ(CountSeen(run, 1, 464, 638, 478, 1), 0);
    EXPECT_EQ(CountSeen(run, 300, 464, 446, 478, kBack), 147 * 15);
    // The menu's echo of "a" is erased; the blink of the overview runs on the bottom line.
    EXPECT_EQ(CountSeen(run, 265, 98, 275, 108, kBack), 11 * 11);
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
        EXPECT_EQ(CountSeen(waiting, 1, 190, 638, 340, kBack), 638 * 151) << k;
        EXPECT_EQ(CountSeen(waiting, 1, 342, 638, 462, kBack), 638 * 121) << k;
        EXPECT_EQ(CountSeen(waiting, 0, 341, 639, 341, kFrame), 640) << k;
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
    EXPECT_EQ(CountSeen(second, 452, 464, 550, 478, kLegend), 0);
    EXPECT_GT(CountSeen(second, 555, 464, 638, 478, kFrame), 0);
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
        EXPECT_GT(CountSeen(viaOverview, 0, 0, 639, 16, kTitle), 1000) << digit;
        EXPECT_TRUE(viaOverview.TextAt(38, 23)) << digit;
        EXPECT_EQ(Drawn(viaOverview, 265, 98), Expect(digit, 31, kPrompt, 0));
        // Nothing of the grid is left.
        EXPECT_EQ(CountSeen(viaOverview, 481, 191, 495, 205, kBox), 0) << digit;
        EXPECT_EQ(CountSeen(viaOverview, 481, 321, 495, 335, kBox), 0) << digit;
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

}  // namespace
}  // namespace ok
