// The program shell end to end: the main menu in every colour scheme, the colour selection, the
// information pages inside the menu's blink wait, the exit confirmation and the closing waits of
// a circuit sequence.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
#include "program/key_wait.h"
#include "program/tones.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

using Trace = test::Run;
using test::RunKeys;

constexpr const char* kColourTitle = "* Farbdarstellung in vollen Farben";
constexpr const char* kNotesFirst =
    "* Das Programm erklärt die Bedeutung der Ortskurven anhand der Reihen- und "
    "Parallelschaltung von RLC.";
constexpr const char* kHintsFirst =
    "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: "
    "Bis Windows 98 mit der 'Druck'-Taste";
constexpr const char* kWeiter = "-> Weiter mit beliebiger Taste !";
constexpr const char* kExitQuestion =
    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n";

int Count(const Trace& run, std::string_view op) {
    return static_cast<int>(run.Ops(op).size());
}

int CountText(const Trace& run, std::string_view text) {
    int n = 0;
    for (const auto& t : run.Texts()) n += t.text == text;
    return n;
}

bool TookKey(const Trace& run, std::string_view key) {
    for (const std::string& line : run.Ops("key"))
        if (test::JsonField(line, "key") == key) return true;
    return false;
}

struct Tone {
    int hz, ticks;
    bool operator==(const Tone&) const = default;
};

std::vector<Tone> Tones(const Trace& run) {
    std::vector<Tone> out;
    for (const std::string& line : run.Ops("tone"))
        out.push_back(
            {std::stoi(*test::JsonField(line, "hz")), std::stoi(*test::JsonField(line, "ticks"))});
    return out;
}

// Colour of the last text drawn at (x, y), -1 if none.
int ColourAt(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    return t ? t->color : -1;
}

// The last text drawn at (x, y), "<none>" if none.
std::string TextOf(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    return t ? t->text : "<none>";
}

// Pixels of `colour` in the box (x1, y1)-(x2, y2), corners included.
int CountPixels(const Trace& run, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += run.Pixel(x, y) == colour;
    return n;
}

// Index of the first trace line at or after `from` that contains every piece; -1 if none.
int Find(const Trace& run, std::initializer_list<std::string_view> pieces, int from = 0) {
    const auto& trace = run.result.trace;
    for (int i = from; i < static_cast<int>(trace.size()); ++i) {
        bool all = true;
        for (std::string_view piece : pieces)
            all = all && trace[i].find(piece) != std::string::npos;
        if (all) return i;
    }
    return -1;
}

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

TEST(ColorSchemes, EveryRoleOfTheFiveSchemes) {
    // One row per role, the schemes in the order FullColour, ColourOnWhite, ColourOnBlack,
    // BlackOnWhite, WhiteOnBlack.
    struct RoleRow {
        int ColorScheme::*role;
        const char* name;
        int values[5];
    };
    const RoleRow rows[] = {
        {&ColorScheme::frameColor, "frameColor", {15, 8, 15, 8, 15}},
        {&ColorScheme::backgroundColor, "backgroundColor", {7, 63, 0, 63, 0}},
        {&ColorScheme::promptColor, "promptColor", {14, 6, 14, 8, 15}},
        {&ColorScheme::legendColor, "legendColor", {14, 6, 14, 8, 14}},
        {&ColorScheme::titleColor, "titleColor", {1, 1, 9, 8, 15}},
        {&ColorScheme::currentColor, "currentColor", {4, 12, 4, 8, 15}},
        {&ColorScheme::markerColor, "markerColor", {8, 8, 15, 8, 15}},
        {&ColorScheme::curveColor, "curveColor", {5, 5, 5, 8, 15}},
        {&ColorScheme::resistanceColor, "resistanceColor", {6, 6, 6, 8, 15}},
        {&ColorScheme::triangleColor, "triangleColor", {2, 2, 2, 8, 15}},
        {&ColorScheme::resultColor, "resultColor", {10, 2, 10, 8, 15}},
        {&ColorScheme::boxColor, "boxColor", {9, 9, 9, 8, 15}},
        {&ColorScheme::arcColor, "arcColor", {12, 12, 12, 8, 15}},
        {&ColorScheme::boxFillColor, "boxFillColor", {15, 15, 15, 15, 0}},
        {&ColorScheme::titleBarColor, "titleBarColor", {1, 9, 9, 15, 0}},
        {&ColorScheme::titleTextColor, "titleTextColor", {15, 15, 15, 8, 15}},
        {&ColorScheme::bottomBarColor, "bottomBarColor", {1, 63, 0, 63, 0}},
    };
    const SchemeId schemes[] = {SchemeId::FullColour, SchemeId::ColourOnWhite,
                                SchemeId::ColourOnBlack, SchemeId::BlackOnWhite,
                                SchemeId::WhiteOnBlack};
    const char* names[] = {"FullColour", "ColourOnWhite", "ColourOnBlack", "BlackOnWhite",
                           "WhiteOnBlack"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(SchemeName(schemes[i]), names[i]);
        for (const RoleRow& row : rows)
            EXPECT_EQ(SchemeColours(schemes[i]).*row.role, row.values[i])
                << names[i] << " " << row.name;
    }
}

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
    for (int y : {419, 430, 441}) EXPECT_EQ(run.TextAt(5, y)->color, 8);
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

TEST(InfoPages, AreOrdinaryKeysOutsideTheMenuWait) {
    // The menu switches the page traps off once it has its key: in the colour selection F1 is
    // just an unknown key.
    const Trace run = RunKeys("f{F1}");
    EXPECT_FALSE(run.Drew(kNotesFirst));
    EXPECT_EQ(Count(run, "clear"), 2);
}

// ---------------------------------------------------------------------------------------------
// Exit confirmation

const std::vector<Tone> kAsk = {{698, 3}, {440, 3}, {1046, 5}};
const std::vector<Tone> kAskAndFarewell = {{698, 3},  {440, 3}, {1046, 5},
                                           {1046, 3}, {440, 3}, {698, 5}};

TEST(ConfirmExit, AsksInCurrentColour) {
    const Trace run = RunKeys("f{Enter}{Enter}j");  // FullColour: currentColor 4
    const auto question = run.TextAt(100, 440);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, kExitQuestion);
    EXPECT_EQ(question->color, 4);
    EXPECT_EQ(question->spacing, 1);
    EXPECT_EQ(TextOf(run, 475, 443), "\x07");
    EXPECT_EQ(TextOf(run, 479, 440), "─");
    EXPECT_EQ(TextOf(run, 485, 439), "┘");
    EXPECT_EQ(ColourAt(run, 485, 439), 4);
    std::vector<test::TraceText> marks;
    for (const auto& t : run.Texts())
        if (t.x == 540 && t.y == 440) marks.push_back(t);
    ASSERT_GE(marks.size(), 4u);
    EXPECT_EQ(marks[0].text, "?");
    EXPECT_EQ(marks[0].color, 4);
    EXPECT_EQ(marks[1].color, 7);
    EXPECT_EQ(marks[2].text, "¿");
    EXPECT_EQ(marks[2].color, 4);
}

TEST(ConfirmExit, AnswersEndOrReturn) {
    struct Case {
        const char* keys;
        std::vector<Tone> tones;
        bool ends;
    };
    // A trailing "8" shows whether the program is still running: the menu would take it.
    for (const Case& c :
         {Case{"{Enter}j8", kAskAndFarewell, true}, Case{"{Enter}J8", kAskAndFarewell, true},
          Case{"{Enter}{Enter}8", kAskAndFarewell, true}, Case{"{Enter}x8", kAsk, true},
          Case{"{Enter} 8", kAsk, true}, Case{"{Enter}{F1}8", kAsk, true},
          Case{"{Enter}n8", kAsk, false}, Case{"{Enter}N8", kAsk, false}}) {
        const Trace run = RunKeys(c.keys);
        EXPECT_EQ(run.result.status, 0) << c.keys;
        EXPECT_EQ(Tones(run), c.tones) << c.keys;
        EXPECT_EQ(TookKey(run, "8"), !c.ends) << c.keys;
        EXPECT_EQ(Count(run, "clear"), c.ends ? 1 : 2) << c.keys;
    }
}

TEST(ConfirmExit, NoRedrawsTheMenuInTheSameScheme) {
    const Trace run = RunKeys("ff{Enter}n");
    EXPECT_EQ(Count(run, "clear"), 3);
    EXPECT_EQ(run.State("scheme"), "ColourOnBlack");
    EXPECT_EQ(run.Pixel(5, 5), 9);
    EXPECT_EQ(ColourAt(run, 38, 23), 15);
}

// ---------------------------------------------------------------------------------------------
// CircuitKind keys and the closing of a sequence

// Screens cleared after the closing jingle began (the locus screens before it clear too).
int ClearsAfterJingle(const Trace& run) {
    const int jingle = Find(run, {"\"op\":\"tone\""});
    int n = 0;
    for (int i = jingle + 1; jingle >= 0 && i < static_cast<int>(run.result.trace.size()); ++i)
        n += run.result.trace[i].find("\"op\":\"clear\"") != std::string::npos;
    return n;
}

// The key of circuit n with the value entries its sequence asks for, "j" at the design screen's
// "Recht so ?" and "s" for the fast sweep, so that the run goes on to the closing.
std::string CircuitKind(int n) {
    static const char* const kEntries[] = {
        "",
        "1{Enter}k{Enter}1{Enter}u{Enter}",
        "1{Enter}k{Enter}100{Enter}m{Enter}",
        "1{Enter}k{Enter}1{Enter}u{Enter}",
        "1{Enter}k{Enter}100{Enter}m{Enter}",
        "1{Enter}k{Enter}10{Enter}m{Enter}100{Enter}n{Enter}",
        "100{Enter}{Enter}10{Enter}m{Enter}100{Enter}n{Enter}",
    };
    return std::to_string(n) + kEntries[n] + "js";
}

TEST(CircuitSequence, ClosingPlaysTheJingleAndDiscardsKeysAtBothWaits) {
    // Keys typed ahead ({wait:0}: pressed at once) are all swallowed by the first wait, the
    // next key by the second; only then is the menu drawn again.
    const Trace run = RunKeys(CircuitKind(1) +
                              "{wait:0}a{wait:0}b{wait:0}c"
                              "d"
                              "8");
    EXPECT_EQ(Tones(run), (std::vector<Tone>{{523, 5}, {784, 5}, {523, 5}, {659, 5}}));
    const int jingle = Find(run, {"\"op\":\"tone\""});
    const int c = Find(run, {"\"key\":\"c\""}, jingle);
    const int brand = Find(run, {"Zeigerfix"}, c);
    const int d = Find(run, {"\"key\":\"d\""}, brand);
    const int menu = Find(run, {"\"op\":\"clear\""}, d);
    ASSERT_GT(jingle, 0);
    EXPECT_GT(c, jingle);
    EXPECT_GT(brand, c);
    EXPECT_GT(d, brand);
    EXPECT_GT(menu, d);
    EXPECT_EQ(ClearsAfterJingle(run), 1);
    // None of the discarded keys reached a menu; the "8" after them did.
    EXPECT_EQ(CountText(run, kColourTitle), 1);
    EXPECT_GT(Find(run, {kColourTitle}), menu);
}

TEST(CircuitSequence, ClosingWaitsOneKeyEach) {
    // The run ends at the first wait that finds no key, so a last key keeps it going.
    const Trace run = RunKeys(CircuitKind(2) + "xy{wait:1}{F3}");
    EXPECT_EQ(ClearsAfterJingle(run), 1);
    EXPECT_EQ(CountText(run, kColourTitle), 1);  // opened by the F3 only
    EXPECT_EQ(run.State("circuit"), "0");
    const Trace early = RunKeys(CircuitKind(2) + "x");
    EXPECT_EQ(ClearsAfterJingle(early), 0);  // still at the second wait
    EXPECT_EQ(TextOf(early, 222, 466), "ein »Zeigerfix\r« -Programm");
}

TEST(CircuitSequence, ClosingClearsTheBottomLineButTheVersionTag) {
    // FullColour: grey background value. The R entry has cleared the whole status line (the
    // menu's blue bar too) and drawn the tag and the menu-key box; the closing keeps both.
    // The locus screen between them starts from a cleared screen, so compare what is shown.
    const Trace run = RunKeys("f{Enter}" + CircuitKind(3) + "xy");
    EXPECT_EQ(run.Rgb(100, 470), 0xAAAAAAu);
    EXPECT_EQ(run.Rgb(550, 470), 0xAAAAAAu);
    EXPECT_EQ(run.Rgb(551, 470), 0xFFFFFFu);  // the divider right of the cleared box
    EXPECT_EQ(run.Rgb(636, 470), 0xAAAAAAu);
}

TEST(CircuitSequence, EachDigitRunsItsCircuit) {
    for (int n = 1; n <= 6; ++n) {
        const Trace run = RunKeys(CircuitKind(n) + "xy{F3}");
        EXPECT_EQ(Tones(run).size(), 4u) << n;
        EXPECT_EQ(ClearsAfterJingle(run), 1) << n;
        EXPECT_EQ(CountText(run, kColourTitle), 1) << n;
    }
}

TEST(CircuitSequence, PagesWorkAgainAfterARun) {
    // The closing resets the key handlers; the menu attaches its page handlers again.
    const Trace run = RunKeys(CircuitKind(1) + "xy{F1}z{F2}z");
    EXPECT_EQ(CountText(run, kNotesFirst), 1);
    EXPECT_EQ(CountText(run, kHintsFirst), 1);
}

// ---------------------------------------------------------------------------------------------
// The menu entered with state a locus screen leaves behind

struct MenuRig {
    explicit MenuRig(std::string_view script) {
        std::string error;
        auto keys = ParseKeyScript(script, error);
        EXPECT_TRUE(keys) << error;
        host = std::make_unique<HeadlessHost>(keys.value_or(std::vector<ScriptKey>{}));
        m = std::make_unique<Machine>(*host);
        p = std::make_unique<Program>(*m);
        m->SetScreenMode();
    }
    void RunMenu() {
        try {
            MainMenu(*p);
        } catch (const ProgramEnd&) {
        }
    }
    bool Drew(std::string_view text) const {
        for (const std::string& line : host->TraceLines())
            if (test::JsonField(line, "text") == text) return true;
        return false;
    }
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Machine> m;
    std::unique_ptr<Program> p;
};

TEST(MenuEntry, ResetsTheSweepDelay) {
    MenuRig rig("");
    rig.p->sweepDelay = kSlowSweepDelay;
    rig.RunMenu();
    EXPECT_EQ(rig.p->sweepDelay, 0.0f);
}

TEST(Jingles, QueueTheirTonesAndReturnAtOnce) {
    // The key wait after the jingle starts while the tones still sound.
    MenuRig rig("");
    const int64_t before = rig.host->NowMicros();
    PlayEndJingle(*rig.p);
    EXPECT_EQ(rig.host->NowMicros(), before);
    int tones = 0;
    for (const std::string& line : rig.host->TraceLines())
        tones += line.find("\"op\":\"tone\"") != std::string::npos;
    EXPECT_EQ(tones, 4);
}

TEST(MenuEntry, F11StaysTrappedWhileF12IsAnOrdinaryKey) {
    // A locus screen leaves F11 and F12 trapped; the closing gives them handlers that do nothing.
    struct Case {
        const char* keys;
        bool colourSelection;
    };
    for (const Case& c :
         {Case{"{F11}", false}, Case{"{F12}", true}, Case{"{F11}8", true}, Case{"{Up}", true}}) {
        MenuRig rig(c.keys);
        for (int key : {trap::F11, trap::F12, trap::Up}) rig.m->SetKeyTrap(key, true);
        ResetKeyHandlers(*rig.p);
        rig.RunMenu();
        EXPECT_EQ(rig.Drew(kColourTitle), c.colourSelection) << c.keys;
    }
}

}  // namespace
}  // namespace ok
