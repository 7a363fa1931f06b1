// The main menu in the five schemes, its keys, the colour selection, and the menu entered
// with the state a locus screen leaves behind.
#include "shell/main_menu.h"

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
#include "shell/startup.h"

namespace ok {
namespace {

// ---------------------------------------------------------------------------------------------
// The menu in the five schemes

struct SchemeCase {
    const char* keys;  // reach the scheme from the start
    const char* name;
    int frame, background, prompt, titleBar, titleText, bottomBar;
    uint32_t backgroundRgb;
};

// The expected colours are the scheme table's, written out independently of the program's.
constexpr SchemeCase kSchemeCases[] = {
    {"", "ColourOnWhite", 8, 63, 6, 9, 15, 63, 0xFFFFFF},
    {"f{Enter}", "FullColour", 15, 7, 14, 1, 15, 1, 0xAAAAAA},
    {"fc", "ColourOnWhite", 8, 63, 6, 9, 15, 63, 0xFFFFFF},
    {"ff", "ColourOnBlack", 15, 0, 14, 9, 15, 0, 0x000000},
    {"fs", "BlackOnWhite", 8, 63, 8, 15, 8, 63, 0xFFFFFF},
    {"fw", "WhiteOnBlack", 15, 0, 15, 0, 15, 0, 0x000000},
};

TEST(MainMenu, DrawsEverySchemeWithItsRoles) {
    for (const SchemeCase& c : kSchemeCases) {
        SCOPED_TRACE(c.name);
        const Trace run = RunKeys(c.keys);
        ASSERT_EQ(run.result.status, 0);
        EXPECT_EQ(run.State("scheme"), c.name);

        const auto title = run.TextAt(70, 0);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text, ">>>>>                  Ortskurven                   <<<<< ");
        EXPECT_EQ(title->font, 34);
        EXPECT_EQ(title->color, c.titleText);
        for (auto [x, y] : {std::pair{38, 23}, {200, 232}, {385, 23}, {555, 466}, {222, 466}})
            EXPECT_EQ(ColourAt(run, x, y), c.frame) << x << "," << y;
        EXPECT_EQ(ColourAt(run, 245, 84), c.prompt);  // "Auswahl"
        const auto panel = run.Ops("cell");
        ASSERT_GE(panel.size(), 3u);
        EXPECT_EQ(test::JsonField(panel[panel.size() - 3], "color"), std::to_string(c.frame));

        EXPECT_EQ(run.result.screen.BackgroundValue(), c.background);
        EXPECT_EQ(run.Pixel(5, 5), c.titleBar);
        EXPECT_EQ(run.Pixel(5, 16), c.frame);  // the line under the title bar
        EXPECT_EQ(run.Pixel(5, 470), c.bottomBar & 15);
        EXPECT_EQ(run.Pixel(0, 300), c.frame);  // outline
        EXPECT_EQ(run.Pixel(300, 341), c.frame);
        EXPECT_EQ(run.Rgb(320, 400), c.backgroundRgb);
        // The title's glyphs stand on the bar; "Auswahl" is written in promptColor.
        EXPECT_GT(CountPixels(run, 70, 0, 570, 15, c.titleText), 100);
        EXPECT_GT(CountPixels(run, 245, 84, 300, 96, c.prompt), 30);
    }
}

TEST(MainMenu, TextsAndValuePanelAsListed) {
    const Trace run = RunKeys("");
    EXPECT_EQ(TextOf(run, 38, 135), "Wienglied");
    EXPECT_EQ(TextOf(run, 200, 149), "= 8");
    EXPECT_FALSE(run.TextAt(38, 149));  // "= 8" has no entry
    EXPECT_EQ(TextOf(run, 38, 190), "Farbauswahl          ");
    EXPECT_EQ(TextOf(run, 200, 218), "= F2");
    EXPECT_EQ(TextOf(run, 213, 235), "\x07");
    EXPECT_EQ(TextOf(run, 217, 232), "─");
    EXPECT_EQ(TextOf(run, 223, 231), "┘");
    EXPECT_EQ(TextOf(run, 222, 466), "ein »Zeigerfix\r« -Programm");
    const auto cells = run.Ops("cell");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(test::JsonField(cells[0], "text"), "R  =         Ω  (100Ω ... 10MΩ)");
    EXPECT_EQ(test::JsonField(cells[0], "row"), "4");
    EXPECT_EQ(test::JsonField(cells[0], "col"), "44");
    EXPECT_EQ(test::JsonField(cells[2], "text"), "C  =         F  (100p ... 1µF)");
    EXPECT_EQ(test::JsonField(cells[2], "row"), "8");
}

TEST(MainMenu, BlinksQuestionMarksAndEchoesTheKey) {
    const Trace run = RunKeys("8");
    // One cycle before the key: "?" shown, erased, "¿" shown, erased, 4 ticks each.
    const auto texts = run.Texts();
    std::vector<test::TraceText> marks;
    for (const auto& t : texts)
        if (t.x == 265 && t.y == 98) marks.push_back(t);
    ASSERT_GE(marks.size(), 5u);
    EXPECT_EQ(marks[0].text, "?");
    EXPECT_EQ(marks[0].color, 6);
    EXPECT_EQ(marks[1].text, "?");
    EXPECT_EQ(marks[1].color, 15);  // backgroundColor 63 draws as 15
    EXPECT_EQ(marks[2].text, "¿");
    EXPECT_EQ(marks[3].color, 15);
    EXPECT_EQ(marks[2].t - marks[0].t, 4);
    EXPECT_EQ(marks[0].font, 31);
    EXPECT_EQ(marks[0].spacing, 0);
    // The key stays visible after the blink.
    const int echo = Find(run, {"\"x\":265,\"y\":98", "\"text\":\"8\""});
    ASSERT_GE(echo, 0);
    EXPECT_GT(Find(run, {kColourTitle}, echo), echo);
}

// ---------------------------------------------------------------------------------------------
// Colour selection

TEST(ColourSelection, KeysChooseTheirSchemes) {
    struct Case {
        const char* keys;
        const char* scheme;
    };
    for (const Case& c :
         {Case{"fc", "ColourOnWhite"}, Case{"ff", "ColourOnBlack"}, Case{"fs", "BlackOnWhite"},
          Case{"fw", "WhiteOnBlack"}, Case{"f{Enter}", "FullColour"}, Case{"fffC", "ColourOnBlack"},
          Case{"fsfW", "BlackOnWhite"}, Case{"fwfx", "WhiteOnBlack"},
          Case{"f{F1}", "ColourOnWhite"}, Case{"8f", "ColourOnBlack"},
          Case{"{F12}s", "BlackOnWhite"}}) {
        const Trace run = RunKeys(c.keys);
        EXPECT_EQ(run.State("scheme"), c.scheme) << c.keys;
    }
}

TEST(ColourSelection, UnrecognisedMenuKeysOpenIt) {
    for (const char* key :
         {"8", "9", "0", "A", "F", " ", "x", "{F12}", "{F11}", "{F3}", "{Up}", "{Esc}", "ä"}) {
        SCOPED_TRACE(key);
        const Trace run = RunKeys(key);
        EXPECT_TRUE(run.Drew(kColourTitle));
        EXPECT_EQ(Count(run, "clear"), 1);
    }
    // The circuit is the key's digit value, also when it leads here.
    EXPECT_EQ(RunKeys("9").State("circuit"), "9");
    EXPECT_EQ(RunKeys("A").State("circuit"), "0");
}

TEST(ColourSelection, ScreenAndBlinkColours) {
    // The second selection, in FullColour: currentColor 4, resultColor 10, background 7.
    const Trace run = RunKeys("f{Enter}fx");
    const int open = Find(run, {kColourTitle}, Find(run, {"\"op\":\"clear\""}, 1));
    ASSERT_GT(open, 0);
    EXPECT_EQ(TextOf(run, 470, 360), "=  RETURN = ");
    EXPECT_EQ(TextOf(run, 470, 420), "=  w ");
    EXPECT_EQ(TextOf(run, 30, 420), "* weiß - schwarz => weiß auf Hintergrund schwarz");
    EXPECT_EQ(TextOf(run, 558, 363), "\x07");
    EXPECT_EQ(TextOf(run, 562, 360), "─");
    EXPECT_EQ(TextOf(run, 568, 359), "┘");
    EXPECT_EQ(ColourAt(run, 470, 390), 15);
    std::vector<std::string> marks;
    for (int i = open; (i = Find(run, {"\"x\":560,\"y\":390"}, i)) >= 0; ++i)
        marks.push_back(run.result.trace[i]);
    ASSERT_GE(marks.size(), 4u);
    EXPECT_EQ(test::JsonField(marks[0], "text"), "?");
    EXPECT_EQ(test::JsonField(marks[0], "color"), "4");
    EXPECT_EQ(test::JsonField(marks[1], "color"), "7");  // erased in backgroundColor
    EXPECT_EQ(test::JsonField(marks[2], "text"), "¿");
    EXPECT_EQ(test::JsonField(marks[2], "color"), "10");
    EXPECT_EQ(test::JsonField(marks[3], "color"), "7");
}

TEST(ColourSelection, EchoesTheKeyInTheForegroundTheMenuLeft) {
    struct Case {
        const char* keys;
        const char* echo;
        const char* colour;
    };
    // Through "f" the foreground is still the menu's promptColor; through an unrecognised key
    // the dispatch has set frameColor.
    for (const Case& c : {Case{"fq", "q", "6"}, Case{"8q", "q", "8"}, Case{"f{Enter}fz", "z", "14"},
                          Case{"f{Enter}0z", "z", "15"}}) {
        std::optional<std::string> echo;
        for (const std::string& line : RunKeys(c.keys).Ops("cell"))
            if (line.find("\"row\":27,\"col\":73") != std::string::npos) echo = line;
        ASSERT_TRUE(echo) << c.keys;
        EXPECT_EQ(test::JsonField(*echo, "text"), c.echo) << c.keys;
        EXPECT_EQ(test::JsonField(*echo, "color"), c.colour) << c.keys;
    }
}

TEST(ColourSelection, ReturnsToAFreshMenu) {
    const Trace run = RunKeys("fs8");
    EXPECT_EQ(Count(run, "clear"), 2);
    EXPECT_EQ(CountText(run, kColourTitle), 2);  // the "8" of the second menu opens it again
    EXPECT_EQ(run.State("scheme"), "BlackOnWhite");
}

// ---------------------------------------------------------------------------------------------
// Keys with choices of their own

TEST(MainMenu, ChoicesOfTheirOwnReturnToTheMenu) {
    // "w", "W" and "a" lead to the explanations and the overview; both come back to the menu
    // (the page after its two closing waits, the overview at once with Enter). The F1 at the
    // end keeps the run going until the menu has been drawn again.
    struct Case {
        const char* keys;
        int clears;
    };
    for (const Case& c : {Case{"wxy{F1}", 3}, Case{"Wxy{F1}", 3}, Case{"a{Enter}", 2}}) {
        const Trace run = RunKeys(c.keys);
        EXPECT_EQ(Count(run, "clear"), c.clears) << c.keys;
        EXPECT_FALSE(run.Drew(kColourTitle)) << c.keys;
        EXPECT_EQ(CountText(run, "Auswahl"), 2) << c.keys;
    }
}

// ---------------------------------------------------------------------------------------------
// The menu entered with state a locus screen leaves behind

// The menu until the keys run out; it never goes back to a menu of its own.
void RunMenu(test::ScreenRig& rig) {
    EXPECT_NE(rig.Call([](Program& p) { MainMenu(p); }), test::ScreenRig::End::BackToMenu);
}

TEST(MenuEntry, ResetsTheSweepDelay) {
    test::ScreenRig rig("");
    rig.p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    RunMenu(rig);
    EXPECT_EQ(rig.p.sweepDelaySeconds, 0.0f);
}

TEST(MenuEntry, F11StaysTrappedWhileF12IsAnOrdinaryKey) {
    // A locus screen leaves F11 and F12 trapped; the closing gives them handlers that do nothing.
    struct Case {
        const char* keys;
        bool colourSelection;
    };
    for (const Case& c :
         {Case{"{F11}", false}, Case{"{F12}", true}, Case{"{F11}8", true}, Case{"{Up}", true}}) {
        test::ScreenRig rig(c.keys);
        for (int key : {trap::F11, trap::F12, trap::Up}) rig.m.SetKeyTrap(key, true);
        ResetKeyHandlers(rig.p);
        RunMenu(rig);
        EXPECT_EQ(rig.Drew(kColourTitle), c.colourSelection) << c.keys;
    }
}

}  // namespace
}  // namespace ok
