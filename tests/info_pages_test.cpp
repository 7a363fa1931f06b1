// The two pages F1 and F2 open from the menu.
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

constexpr const char* kWeiter = "-> Weiter mit beliebiger Taste !";

// ---------------------------------------------------------------------------------------------
// Information pages

TEST(InfoPages, F1ShowsTheNotesInsideTheBlinkWait) {
    const Trace run = RunKeys("{F1}x");
    const auto first = run.TextAt(5, 342);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, kNotesFirst);
    EXPECT_EQ(first->font, 35);
    EXPECT_EQ(first->spacing, 1);
    EXPECT_EQ(first->color, 8);
    EXPECT_EQ(TextOf(run, 5, 397), "* Die Schaltungen werden weiter ergänzt.");
    EXPECT_FALSE(run.TextAt(5, 408));
    EXPECT_EQ(ColourAt(run, 5, 452), 6);  // the warranty line in promptColor
    for (int y : {419, 430, 441}) {
        const auto t = run.TextAt(5, y);
        ASSERT_TRUE(t) << y;
        EXPECT_EQ(t->color, 8);
    }
    EXPECT_NE(TextOf(run, 5, 419).find("Ortskurven"), std::string::npos);
    const auto weiter = run.TextAt(5, 466);
    ASSERT_TRUE(weiter);
    EXPECT_EQ(weiter->text, kWeiter);
    EXPECT_EQ(weiter->spacing, 0);
    EXPECT_EQ(weiter->color, 6);

    // The closing key is the page's: the menu goes on blinking and is not redrawn.
    EXPECT_TRUE(TookKey(run, "x"));
    EXPECT_EQ(Count(run, "clear"), 1);
    EXPECT_FALSE(run.Drew(kColourTitle));
    // The page opened inside the 0.2 s of the "?" (F1 comes 0.5 s after the start, in the
    // second cycle); once it is closed that wait goes on and then erases its "?".
    const int after = Find(run, {"\"x\":265,\"y\":98"}, Find(run, {"\"key\":\"x\""}));
    ASSERT_GT(after, 0);
    EXPECT_EQ(test::JsonField(run.result.trace[after], "text"), "?");
    EXPECT_EQ(test::JsonField(run.result.trace[after], "color"), "15");
}

TEST(InfoPages, F2ShowsThePrintingHints) {
    const Trace run = RunKeys("{F2}x");
    const auto first = run.TextAt(5, 343);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, kHintsFirst);
    EXPECT_EQ(first->font, 32);
    EXPECT_EQ(first->spacing, 0);
    struct Case {
        int x, y, colour;
        const char* text;
    };
    for (const Case& c :
         {Case{338, 393, 1, "=>  pcxgrab/I"}, Case{338, 413, 1, "=>  pcxgrab/R"},
          Case{433, 393, 6, "<=  pcxgrab.exe wird gestartet "},
          Case{433, 413, 6, "<=  Ende: pcxgrab.exe wird geschlossen."},
          Case{5, 443, 8, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
          Case{5, 453, 6,
               "Achtung: pcxgrab.exe + *.bat-Datei + Zeigerfix-Progr. müssen im "
               "gleichen Verzeichnis stehen."}}) {
        const auto t = run.TextAt(c.x, c.y);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->color, c.colour) << c.text;
    }
    EXPECT_EQ(Count(run, "clear"), 1);
}

TEST(InfoPages, PageKeysWhileAPageIsOpen) {
    struct Case {
        const char* keys;
        int notes, hints;
    };
    // F1 and F2 stay trapped while a page is open: they never close it; the other page's key
    // opens that page on top, the open page's own key opens it again once it is closed.
    for (const Case& c :
         {Case{"{F1}{F2}xy", 1, 1}, Case{"{F2}{F1}xy", 1, 1}, Case{"{F1}{F1}xy", 2, 0},
          Case{"{F1}x{F1}y", 2, 0}, Case{"{F1}x{F2}y{F1}z", 2, 1}}) {
        const Trace run = RunKeys(c.keys);
        EXPECT_EQ(CountText(run, kNotesFirst), c.notes) << c.keys;
        EXPECT_EQ(CountText(run, kHintsFirst), c.hints) << c.keys;
        EXPECT_EQ(Count(run, "clear"), 1) << c.keys;
        EXPECT_FALSE(run.Drew(kColourTitle)) << c.keys;
    }
}

TEST(InfoPages, TheOtherPageOpensOnTopAndItsOwnKeyAfterwards) {
    struct Case {
        const char* keys;
        const char* first;   // page opened first
        const char* second;  // page opened by the second key
        bool onTop;          // opened before the first page's closing key "x"
    };
    for (const Case& c : {Case{"{F1}{F2}xy", kNotesFirst, kHintsFirst, true},
                          Case{"{F2}{F1}xy", kHintsFirst, kNotesFirst, true},
                          Case{"{F1}{F1}xy", kNotesFirst, kNotesFirst, false}}) {
        SCOPED_TRACE(c.keys);
        const Trace run = RunKeys(c.keys);
        const int first = Find(run, {c.first});
        const int second = Find(run, {c.second}, first + 1);
        const int x = Find(run, {"\"key\":\"x\""});
        ASSERT_GE(first, 0);
        ASSERT_GT(second, first);
        ASSERT_GT(x, first);
        EXPECT_EQ(second < x, c.onTop);
        // Both pages are closed by "x" and "y"; the menu waits on, not redrawn.
        EXPECT_TRUE(TookKey(run, "y"));
        EXPECT_EQ(Count(run, "clear"), 1);
        EXPECT_EQ(CountPixels(run, 1, 342, 638, 462, 15), 638 * 121);  // 63 draws as 15
    }
}

TEST(InfoPages, MenuTakesTheNextKeyAfterAPage) {
    const Trace run = RunKeys("{F1}x8");
    EXPECT_TRUE(run.Drew(kColourTitle));
    EXPECT_EQ(TextOf(run, 265, 98), "8");
}

TEST(InfoPages, RestoreThePanelAndTheBottomBar) {
    // FullColour: frame 15 on background value 7 over a blue bottom bar.
    for (const char* page : {"{F1}", "{F2}"}) {
        SCOPED_TRACE(page);
        const Trace open = RunKeys(std::string("f{Enter}") + page);
        EXPECT_GT(CountPixels(open, 1, 342, 638, 462, 15), 1000);
        EXPECT_GT(CountPixels(open, 5, 466, 200, 478, 14), 50);  // "-> Weiter ..."

        const Trace closed = RunKeys(std::string("f{Enter}") + page + "x");
        EXPECT_EQ(CountPixels(closed, 1, 342, 638, 462, 7), 638 * 121);
        EXPECT_EQ(CountPixels(closed, 1, 464, 200, 478, 1), 200 * 15);
        EXPECT_EQ(CountPixels(closed, 0, 341, 639, 341, 15), 640);  // the divider stays
    }
}

TEST(InfoPages, ClosingLeavesTheMenuAsItWas) {
    // In every colour scheme, pixel for pixel: the page lines reach down to the bottom bar's
    // divider (the warranty line's font runs to row 463), which must be whole again.
    for (const char* scheme : {"f{Enter}", "fc", "ff", "fs", "fw"}) {
        const Trace before = RunKeys(scheme);
        for (const char* pages : {"{F1}x", "{F2}x", "{F2}{F1}xy", "{F1}{F2}xy"}) {
            SCOPED_TRACE(std::string(scheme) + " " + pages);
            const Trace after = RunKeys(std::string(scheme) + pages);
            ASSERT_TRUE(after.Drew(pages[2] == '1' ? kNotesFirst : kHintsFirst));
            EXPECT_EQ(after.result.screen.BackgroundValue(),
                      before.result.screen.BackgroundValue());
            int differ = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    if (after.Rgb(x, y) != before.Rgb(x, y) && ++differ <= 5)
                        ADD_FAILURE() << "pixel " << x << "," << y << " differs";
            EXPECT_EQ(differ, 0);
        }
    }
}

TEST(InfoPages, AreOrdinaryKeysOutsideTheMenuWait) {
    // The menu switches the page traps off once it has its key: in the colour selection F1 is
    // just an unknown key.
    const Trace run = RunKeys("f{F1}");
    EXPECT_FALSE(run.Drew(kNotesFirst));
    EXPECT_EQ(Count(run, "clear"), 2);
}

}  // namespace
}  // namespace ok
