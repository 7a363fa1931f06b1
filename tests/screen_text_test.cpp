// The texts of the screen for a reader: what the program draws, kept while it stands.
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "host/session.h"
#include "platform/machine.h"
#include "program/languages.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "screen_rig.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

// The headless host, with the screen's texts read along from its trace hook.
class ReadingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void Trace(const TraceEvent& e) override {
        HeadlessHost::Trace(e);
        text.Take(e);
    }
    ScreenText text;
};
using ReadingRig = test::BasicScreenRig<ReadingHost>;

std::vector<std::string> Lines(ReadingRig& rig) {
    std::vector<std::string> out;
    for (const ScreenLine& line : rig.host.text.Lines(rig.m.surface())) out.push_back(line.text);
    return out;
}

bool Shows(ReadingRig& rig, const std::string& text) {
    for (const ShownText& t : rig.host.text.Shown(rig.m.surface()))
        if (t.text == text) return true;
    return false;
}

TEST(ScreenText, ATextStandsUntilItIsErasedOrReplaced) {
    struct Case {
        const char* name;
        void (*after)(Machine& m);
        bool stands;
    };
    const Case cases[] = {
        {"as drawn", [](Machine&) {}, true},
        {"a box filled over it", [](Machine& m) { m.FillBox(90, 95, 200, 115, 0); }, false},
        {"a box filled over a corner of it", [](Machine& m) { m.FillBox(90, 95, 104, 115, 0); },
         true},
        {"drawn again in the background's colour",
         [](Machine& m) { m.PixelText(100, 100, 0, 31, 1, "Auswahl"); }, false},
        {"another text at the same place",
         [](Machine& m) { m.PixelText(100, 100, 14, 31, 1, "Neu"); }, false},
        {"another text in another font at the same place",
         [](Machine& m) { m.PixelText(100, 100, 14, 32, 0, "x"); }, true},
        {"the screen cleared", [](Machine& m) { m.ClearScreen(); }, false},
        {"a line drawn through it", [](Machine& m) { m.DrawLine(90, 105, 200, 105, 14); }, true},
    };
    for (const Case& c : cases) {
        ReadingRig rig;
        rig.m.PixelText(100, 100, 15, 31, 1, "Auswahl");
        c.after(rig.m);
        EXPECT_EQ(Shows(rig, "Auswahl"), c.stands) << c.name;
        // Pruning forgets exactly the texts that no longer stand.
        rig.host.text.Prune(rig.m.surface());
        EXPECT_EQ(rig.host.text.Remembered(), rig.host.text.Shown(rig.m.surface()).size())
            << c.name;
    }
}

TEST(ScreenText, CellsOfARowMakeOneTextAndAnEraseTakesThem) {
    ReadingRig rig;
    rig.m.SetColors(15);
    rig.m.PrintAt(4, 44, "R  =");
    rig.m.PrintAt(4, 53, "Ω");
    rig.m.PrintAt(4, 49, "1.5");
    EXPECT_TRUE(Shows(rig, "R  = 1.5 Ω")) << ::testing::PrintToString(Lines(rig));
    rig.m.FillBox(8 * 43, 48, 8 * 47 - 1, 63, 0);  // the "R  =" cells
    EXPECT_TRUE(Shows(rig, "1.5 Ω")) << ::testing::PrintToString(Lines(rig));
}

TEST(ScreenText, LettersBeyondCodePage437ReadAsDrawn) {
    ReadingRig rig;
    rig.m.SetColors(15);
    rig.m.PrintAt(6, 10, "Частота ґ");
    rig.m.PrintAt(6, 20, "Sınır");
    rig.m.PixelText(20, 200, 15, 31, 1, "Częstotliwość");
    rig.m.PixelText(20, 300, 15, 35, 1, "Frecvență");
    EXPECT_EQ(Lines(rig),
              (std::vector<std::string>{"Частота ґ Sınır", "Częstotliwość", "Frecvență"}));
}

TEST(ScreenText, LinesReadTopDownAndLeftToRight) {
    ReadingRig rig;
    rig.m.PixelText(300, 52, 15, 32, 0, "rechts oben zuerst");
    rig.m.PixelText(20, 50, 15, 32, 0, "links oben zuerst");
    rig.m.PixelText(20, 10, 15, 31, 1, " >>>>>   Titel   <<<<< ");
    rig.m.PixelText(20, 70, 0, 32, 0, "gelöscht");  // in the background's colour: not shown
    rig.m.PixelText(20, 90, 15, 32, 0, "Xc \x19");  // an arrow drawn by its control code
    rig.m.PixelText(150, 90, 15, 32, 0, "= 1");     // its key, in a column of keys
    rig.m.PixelText(300, 72, 15, 32, 0, "rechts unten danach");
    EXPECT_EQ(Lines(rig), (std::vector<std::string>{"Titel", "links oben zuerst", "Xc ↓  = 1",
                                                    "rechts oben zuerst", "rechts unten danach"}));
}

// A screen of regions: a box of text beside a figure in its own box, a caption standing upright,
// the status line. The regions read one after the other, the figure's labels together at the
// end; signs are read as words, the blinking mark and the brand are not read.
TEST(ScreenText, RegionsReadOneAfterTheOtherAndFiguresLast) {
    ReadingRig rig;
    ReadingWords words;
    words.right = "Pfeil nach rechts";
    words.unread = {"Version 0.1"};
    rig.host.text.SetWords(words);
    rig.m.DrawLine(0, 16, 639, 16, 15);
    rig.m.DrawLine(0, 463, 639, 463, 15);
    rig.m.DrawLine(320, 16, 320, 463, 15);  // the panels, left and right
    rig.m.DrawLine(320, 200, 639, 200, 15);
    rig.m.PixelText(250, 2, 15, 31, 1, "Titel");
    rig.m.PixelText(10, 30, 15, 32, 0, "Die Ortskurve ist eine Senk-");
    rig.m.PixelText(10, 40, 15, 32, 0, "rechte im Abstand von R.");
    rig.m.PixelText(330, 30, 15, 32, 0, "Die zweite Tafel oben rechts.");
    rig.m.DrawBox(325, 90, 500, 190, 15);              // the figure's frame
    rig.m.PixelText(330, 100, 15, 32, 0, "f \x1a 0");  // a label of the figure
    rig.m.PixelText(400, 110, 15, 32, 0, "Z");
    for (int i = 0; i < 4; ++i)  // "Imag" upright, one letter a line
        rig.m.PixelText(480, 120 + 10 * i, 15, 32, 0, std::string(1, "Imag"[i]));
    rig.m.PixelText(330, 210, 15, 32, 0, "Die dritte Tafel unten rechts.");
    rig.m.PixelText(10, 200, 15, 31, 1, "?");  // the blinking mark
    rig.m.PixelText(10, 466, 14, 31, 1, "weiter mit beliebiger Taste");
    rig.m.PixelText(555, 466, 15, 31, 1, "Version 0.1");
    DrawEnterSymbol(rig.p, 300, 466, 14, 1, "┘");
    EXPECT_EQ(Lines(rig), (std::vector<std::string>{
                              "Titel", "Die Ortskurve ist eine Senk-", "rechte im Abstand von R.",
                              "Die zweite Tafel oben rechts.", "Die dritte Tafel unten rechts.",
                              "Schaltbild: f Pfeil nach rechts 0, Z, Imag",
                              "weiter mit beliebiger Taste  Enter"}));
}

TEST(ScreenText, TheMainMenuReadsAsItsTexts) {
    ReadingRig rig;
    rig.Call(MainMenu);  // drawn, then out of keys at its key wait
    const std::vector<std::string> lines = Lines(rig);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    for (const char* expected : {"Ortskurven", "Auswahl", "Wert Dimension: M - k - m - u - n - p"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    // Every text the menu drew in a colour of its own stands, none twice.
    EXPECT_GT(lines.size(), 15u) << all;
}

// The program's own screens, in German and English, with the words the session gives: the menu's
// columns one after the other, the explanations page panel by panel, the design screen's
// schematic as one line at the end, the upright caption of a locus as one word; neither the
// brand nor the version tag, nor the Enter sign's pieces.
TEST(ScreenText, TheProgramsScreensReadInOrder) {
    struct Case {
        Language language;
        const char* keys;
        std::vector<std::string> inOrder;  // lines that begin so, one after the other
        const char* word;                  // a line that holds this
    };
    const char* design = "11{Enter}k{Enter}100{Enter}n{Enter}";
    const std::string sweep = std::string(design) + "js";
    const Case cases[] = {
        {Language::German, "", {"R/C parallel  = 1", "= 8", "Auswahl", "Wert", "R = "}, "=  Enter"},
        {Language::English,
         "",
         {"R/C parallel  = 1", "= 8", "Choice", "Value", "R = "},
         "=  Enter"},
        {Language::German,
         "w",
         {"'Was sind' Ortskurven ?", "Ortskurven sind", "Dabei", "Der Realteil", "vorhandene",
          "Der Phasenwinkel", "Die Ortskurve ist eine Senk-", "rechte im Abstand von R vom",
          "Ursprung. Die Frequenz 0", "Schaltbild: R 6,8kΩ", "Achsen: +5k"},
         "Enter = zum Menü"},
        {Language::German,
         design,
         {"Damit wird die Grenzfrequenz:", "1 1", "fg = ", "2∙π∙R∙C", "Die Grenzfrequenz ist",
          "Schaltbild: ", "Recht so ?"},
         "Schaltbild: Iges"},
        {Language::English,
         design,
         {"So the cutoff frequency is:", "1 1", "fg = "},
         "Figure: Iges"},
        {Language::German,
         sweep.c_str(),
         {"Ortskurve einer Parallelschaltung R - C"},
         "Imaginärteil"},
    };
    for (const Case& c : cases) {
        ReadingRig rig(c.keys);
        rig.p.language = c.language;
        HeadlessHost other({});
        const HostSession session(other, {c.language, {}, {}});
        rig.host.text.SetWords(session.ScreenReading());
        rig.Call([](Program& p) { StartUp(p); });
        const std::vector<std::string> lines = Lines(rig);
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        std::size_t at = 0;
        for (const std::string& begins : c.inOrder) {
            while (at < lines.size() && !lines[at].starts_with(begins)) ++at;
            EXPECT_LT(at, lines.size()) << c.keys << ": " << begins << " in order in\n" << all;
        }
        EXPECT_NE(all.find(c.word), std::string::npos) << c.word << " in\n" << all;
        for (const char* unread : {"Version", "Zeigerfix", "─", "┘", "¿"})
            EXPECT_EQ(all.find(unread), std::string::npos) << unread << " in\n" << all;
    }
}

// The program's screens say first which screen they are and what to press, in the program's
// language; the summary belongs to the wait it was given for.
TEST(ScreenText, EachScreenIsSummedUpFirst) {
    struct Case {
        Language language;
        const char* keys;
        const char* summary;  // the first line begins so
    };
    const char* design = "11{Enter}k{Enter}100{Enter}n{Enter}";
    const std::string sweep = std::string(design) + "js";
    const Case cases[] = {
        {Language::German, "", "Hauptmenü. Ziffer 1 bis 7 wählt eine Schaltung"},
        {Language::English, "", "Main menu. A digit 1 to 7 chooses a circuit"},
        {Language::German, "1", "Widerstand R eingeben: eine Zahl"},
        {Language::English, "1", "Enter the resistance R: a number"},
        {Language::German, "11{Enter}", "Einheit von R: k für Kiloohm"},
        {Language::English, "21{Enter}k{Enter}", "Enter the inductance L"},
        {Language::German, design,
         "Ergebnis: Grenzfrequenz fg = 1.59kHz. j: weiter, n oder Enter: zurück zum Hauptmenü."},
        {Language::English, design,
         "Result: cutoff frequency fg = 1.59kHz. y: go on, n or Enter: back to the main menu."},
        {Language::German, "11{Enter}k{Enter}100{Enter}n{Enter}j", "Wie schnell die Ortskurve"},
        {Language::German, sweep.c_str(), "Die Ortskurve ist fertig."},
        {Language::English, sweep.c_str(), "The locus is finished."},
        {Language::German, "w", "Allgemeine Erklärungen zu Ortskurven: eine Einleitung"},
        {Language::English, "w", "General explanations of locus diagrams"},
        {Language::German, "a", "Alle Schaltungen."},
        {Language::German, "f", "Farbauswahl. Enter: volle Farben"},
        {Language::German, "{F1}", "Hinweise. Eine beliebige Taste"},
        {Language::German, "{Enter}", "Programmende?"},
        // After an information page the menu's own summary is back.
        {Language::German, "{F1} ", "Hauptmenü."},
    };
    for (const Case& c : cases) {
        ReadingRig rig(c.keys);
        rig.p.language = c.language;
        rig.Call([](Program& p) { StartUp(p); });
        const std::vector<ScreenLine> lines = rig.host.text.Lines(rig.m.surface());
        ASSERT_FALSE(lines.empty()) << c.keys;
        EXPECT_EQ(lines.front().y, ScreenText::kSummaryY) << c.keys;
        EXPECT_TRUE(lines.front().text.starts_with(c.summary))
            << c.keys << ": " << lines.front().text;
        // Read, not drawn: the headless trace has none of it (a replay stays the classic's).
        for (const std::string& line : rig.Trace())
            EXPECT_EQ(line.find(lines.front().text), std::string::npos) << c.keys << ": " << line;
    }
}

TEST(ScreenText, ASummaryLastsWhileItsScreenStands) {
    ReadingRig rig("{Extras}{Esc}x");
    auto first = [&rig] {
        const std::vector<std::string> lines = Lines(rig);
        return lines.empty() ? std::string() : lines.front();
    };
    rig.m.PixelText(250, 2, 15, 31, 1, "Titel");
    rig.m.Summarize("Worum es geht.");
    EXPECT_EQ(first(), "Worum es geht.");
    rig.m.SetInterlude([&] {
        rig.m.ClearScreen();
        EXPECT_EQ(rig.m.Summary(), "");
        rig.m.Summarize("Extras.");
        EXPECT_EQ(first(), "Extras.");
        while (rig.m.ReadKey() != "\x1b") {
        }
    });
    while (rig.m.ReadKey().empty()) {
    }
    // Back from the interlude: the screen's own summary again.
    EXPECT_EQ(first(), "Worum es geht.");
    EXPECT_EQ(rig.m.Summary(), "Worum es geht.");
    rig.m.Summarize("");
    EXPECT_EQ(first(), "Titel");
    rig.m.Summarize("Neu.");
    rig.m.ClearScreen();
    EXPECT_TRUE(Lines(rig).empty());
    EXPECT_EQ(rig.m.Summary(), "");
}

// Reading boxes: their texts come after the screen's regions, box by box in the order given, a
// text in the smallest box that holds its corner; each box's text rows, then its labels after its
// caption, one line for boxes in a row with the same caption.
TEST(ScreenText, ReadingBoxesReadTogetherInTheirOrder) {
    ReadingRig rig;
    rig.m.PixelText(250, 2, 15, 31, 1, "Titel");
    rig.m.PixelText(10, 30, 15, 32, 0, "Die Einleitung über allem.");
    rig.m.ReadTogether(300, 100, 639, 300, "Bild:");    // the second panel, given first
    rig.m.ReadTogether(0, 100, 299, 300, "Bild:");      // the first
    rig.m.ReadTogether(200, 100, 299, 200, "Achsen:");  // inside the first
    rig.m.ReadTogether(200, 201, 299, 300, "Achsen:");
    rig.m.PixelText(10, 150, 15, 32, 0, "Text der ersten Tafel.");
    rig.m.PixelText(10, 120, 15, 32, 0, "R 6,8kΩ");
    rig.m.PixelText(90, 120, 15, 32, 0, "L 75mH");
    rig.m.PixelText(210, 150, 15, 32, 0, "+5k");  // level with the panel's text
    rig.m.PixelText(210, 250, 15, 32, 0, "-5k");
    rig.m.PixelText(310, 150, 15, 32, 0, "Text der zweiten Tafel.");
    rig.m.PixelText(310, 120, 15, 32, 0, "C 4,7nF");
    rig.m.PixelText(10, 466, 14, 31, 1, "weiter mit beliebiger Taste");
    EXPECT_EQ(Lines(rig), (std::vector<std::string>{
                              "Titel", "Die Einleitung über allem.", "Text der zweiten Tafel.",
                              "Bild: C 4,7nF", "Text der ersten Tafel.", "Bild: R 6,8kΩ, L 75mH",
                              "Achsen: +5k, -5k", "weiter mit beliebiger Taste"}));
    rig.m.ClearScreen();
    rig.m.PixelText(210, 150, 15, 32, 0, "+5k");
    rig.m.PixelText(10, 150, 15, 32, 0, "Ein Text ohne Kästen.");
    // The boxes went with the screen.
    EXPECT_EQ(Lines(rig), (std::vector<std::string>{"Ein Text ohne Kästen.  +5k"}));
}

// The explanations page, panel by panel: each panel's text, its schematic's labels, then the
// labels of its sketch's axes, never a label inside a line of text; in German and English.
TEST(ScreenText, TheExplanationsReadPanelByPanel) {
    struct Case {
        Language language;
        std::vector<std::string> inOrder;  // lines that begin so, one after the other
    };
    const Case cases[] = {
        {Language::German,
         {"'Was sind' Ortskurven ?",
          "Der Phasenwinkel",
          "Die Ortskurve ist eine Senk-",
          "der XL = R ist.",
          "Schaltbild: R 6,8kΩ, L 75mH",
          "Achsen: +5k +jX, Imag., teil, 0, -jX, -5k, 10kΩ, Realteil R",
          "Skizze: ",
          "Die Ortskurve ist eine Senk-",
          "Grenzfrequenz fg für Xc = R.",
          "Schaltbild: R 6,8kΩ, C 4,7nF",
          "Achsen: ",
          "Die Ortskurve ist eine Para-",
          "Schaltbild: R 6,8kΩ, L 75mH, C 4,7nF",
          "Achsen: ",
          "Die Ortskurve ist ein Halb-",
          "Schaltbild: R 8,2kΩ, L 75mH",
          "Achsen: ",
          "Die Ortskurve ist ein Halb-",
          "Schaltbild: R 8,2kΩ, C 4,7nF",
          "Achsen: ",
          "Die Ortskurve ist ein Kreis",
          "Schaltbild: R 8,2kΩ, L 75mH, C 4,7nF",
          "Achsen: ",
          "Skizze: ",
          "Enter = zum Menü"}},
        {Language::English,
         {"'What are' locus diagrams?", "The locus is a vertical line", "Figure: R 6.8kΩ",
          "Axes: ", "Sketch: ", "The locus is a vertical line", "Figure: ", "Axes: "}},
    };
    for (const Case& c : cases) {
        ReadingRig rig("w");
        rig.p.language = c.language;
        HeadlessHost other({});
        const HostSession session(other, {c.language, {}, {}});
        rig.host.text.SetWords(session.ScreenReading());
        rig.Call([](Program& p) { StartUp(p); });
        const std::vector<std::string> lines = Lines(rig);
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        std::size_t at = 0;
        for (const std::string& begins : c.inOrder) {
            while (at < lines.size() && !lines[at].starts_with(begins)) ++at;
            EXPECT_LT(at, lines.size()) << begins << " in order in\n" << all;
        }
        for (const std::string& line : lines)
            for (const char* label : {"+5k", "-jX", "Imag.", "10kΩ"})
                if (line.find(label) != std::string::npos) {
                    EXPECT_TRUE(line.starts_with(Tr(rig.p, "Achsen:")) ||
                                line.starts_with(Tr(rig.p, "Skizze:")))
                        << label << " in a line of text: " << line << "\n"
                        << all;
                }
        EXPECT_EQ(all.find(Tr(rig.p, "Schaltbild:") + " Pfeil"), std::string::npos) << all;
    }
}

// A screen opened from a key wait is read on its own, and the screen it came from reads as before
// once it is back: its texts were cleared away by the interlude's screen, not erased.
TEST(ScreenText, AnInterludeIsReadOnItsOwnAndTheScreenBeforeComesBack) {
    ReadingRig rig("{Extras}{Esc}");
    rig.m.SetInterlude([&rig] {
        rig.m.ClearScreen();
        Text(rig.p, 38, 37, 8, font::kScreen, 1, "Interlude");
        EXPECT_TRUE(Shows(rig, "Interlude"));
        EXPECT_FALSE(Shows(rig, "Auswahl"));
        while (rig.m.ReadKey() != "\x1b") {
        }
    });
    ReadingRig plain;
    rig.Call(MainMenu);
    plain.Call(MainMenu);
    // The same lines but for the blinking mark, which the longer run drew once.
    std::vector<std::string> back = Lines(rig);
    for (std::string& line : back)
        if (line.ends_with("  ¿")) line.resize(line.size() - std::string("  ¿").size());
    EXPECT_EQ(back, Lines(plain));
    EXPECT_FALSE(Shows(rig, "Interlude"));
}

// The announcements of a run, as (seconds, text).
struct Told {
    double at;
    std::string text;
    bool operator==(const Told&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Told& t) {
    return os << t.at << ": " << t.text;
}

TEST(Announcer, TellsANewScreensTitleAndPromptThenWhatComes) {
    const std::vector<ScreenLine> menu = {
        {0, "Ortskurven"}, {50, "R/C parallel = 1"}, {466, "Auswahl ?"}};
    std::vector<ScreenLine> result = menu;
    result.insert(result.begin() + 2, {300, "fg = 1.59kHz"});
    Announcer a;
    std::vector<Told> told;
    auto look = [&](double at, int screen, const std::vector<ScreenLine>& lines, bool waiting) {
        if (auto said = a.Look(static_cast<int64_t>(at * 1e6), screen, lines, waiting))
            told.push_back({at, *said});
    };
    look(0.0, 1, menu, false);   // just drawn
    look(0.5, 1, menu, false);   // not yet steady
    look(1.0, 1, menu, false);   // steady: title and prompt, not the rest
    look(1.2, 1, result, true);  // a result while waiting, but within a second of the last
    look(2.0, 1, result, true);  // now
    look(3.5, 1, result, true);  // nothing new
    look(3.6, 2, menu, true);    // a new screen waiting for a key at once
    EXPECT_EQ(told, (std::vector<Told>{{1.0, "Ortskurven. Auswahl ?"},
                                       {2.0, "fg = 1.59kHz"},
                                       {3.6, "Ortskurven. Auswahl ?"}}));
}

// Keys typed ahead: each screen is seen once, waiting, for a moment. Nothing due is lost; it waits
// its turn, a second after the last announcement. The echo of a number typed replaces the echo
// before it at the same place; a line at another place, or on another screen, does not.
TEST(Announcer, WhatComesWithinASecondWaitsItsTurn) {
    const std::vector<ScreenLine> entry = {{0, "R/C parallel"}, {466, "R-Wert eingeben"}};
    auto typed = [&](const std::string& echo) {
        std::vector<ScreenLine> lines = entry;
        lines.insert(lines.begin() + 1, {200, "R = " + echo});
        return lines;
    };
    // The design under the entries, on the same screen.
    const std::vector<ScreenLine> design = {
        {0, "R/C parallel"}, {200, "R = 100"}, {300, "fg = 1.59kHz"}, {466, "Recht so ?"}};
    const std::vector<ScreenLine> speed = {{0, "Ortskurve"}, {466, "Geschwindigkeit ?"}};
    Announcer a;
    std::vector<Told> told;
    auto look = [&](double at, int screen, const std::vector<ScreenLine>& lines) {
        if (auto said = a.Look(static_cast<int64_t>(at * 1e6), screen, lines, true))
            told.push_back({at, *said});
    };
    look(0.0, 1, entry);
    look(0.06, 1, typed("1"));
    look(0.12, 1, typed("10"));
    look(0.18, 1, typed("100"));
    look(0.24, 1, design);  // the result, for 60 ms
    look(0.30, 2, speed);
    look(0.9, 2, speed);  // still within the second
    look(1.0, 2, speed);
    look(2.5, 2, speed);  // all told
    EXPECT_EQ(told, (std::vector<Told>{{0.0, "R/C parallel. R-Wert eingeben"},
                                       {1.0,
                                        "R = 100. fg = 1.59kHz. Recht so ?. Ortskurve. "
                                        "Geschwindigkeit ?"}}));
}

// What a voice may cut short when the program goes on: only an announcement of nothing but new
// screens' titles and prompts. A result on the screen, or told together with the next screen
// (keys typed ahead), and the sentence about a finished curve are said to their end.
TEST(Announcer, OnlyNewScreensOpeningsMayBeCutShort) {
    const std::vector<ScreenLine> entry = {{0, "R/C parallel"}, {466, "R-Wert eingeben"}};
    std::vector<ScreenLine> result = entry;
    result.insert(result.begin() + 1, {300, "fg = 1.59kHz"});
    const std::vector<ScreenLine> speed = {{0, "Ortskurve"}, {466, "Geschwindigkeit ?"}};
    std::vector<ScreenLine> curve = speed;
    curve.push_back({kScreenHeight, "Halbkreis unterhalb der reellen Achse"});
    struct Look {
        double at;
        int screen;
        const std::vector<ScreenLine>* lines;
    };
    struct Case {
        const char* name;
        std::vector<Look> looks;
        bool onlyOpenings;  // of the last announcement
    };
    const Case cases[] = {
        {"a new screen", {{0.0, 1, &entry}}, true},
        {"two new screens in one", {{0.0, 1, &entry}, {0.5, 2, &speed}, {1.0, 2, &speed}}, true},
        {"a result on the screen", {{0.0, 1, &entry}, {1.0, 1, &result}}, false},
        {"a result and the next screen in one",
         {{0.0, 1, &entry}, {0.2, 1, &result}, {0.4, 2, &speed}, {1.0, 2, &speed}},
         false},
        {"a finished curve on a new screen", {{0.0, 1, &curve}}, false},
    };
    for (const Case& c : cases) {
        Announcer a;
        int told = 0;
        for (const Look& look : c.looks)
            told += a.Look(static_cast<int64_t>(look.at * 1e6), look.screen, *look.lines, true)
                        .has_value();
        EXPECT_GT(told, 0) << c.name;
        EXPECT_EQ(a.ToldOnlyOpenings(), c.onlyOpenings) << c.name;
    }
}

// A new screen is told by its summary first, then its title and prompt; a summary that comes in
// the place of another on the same screen (an entry's unit after its number) is told as it comes.
TEST(Announcer, TellsASummaryFirstAndTheNextOneAsItComes) {
    const int kSummary = ScreenText::kSummaryY;
    const std::vector<ScreenLine> number = {
        {kSummary, "Widerstand R eingeben"}, {0, "Ortskurven"}, {466, "R-Wert eingeben"}};
    const std::vector<ScreenLine> unit = {
        {kSummary, "Einheit von R"}, {0, "Ortskurven"}, {466, "R-Dimension eingeben"}};
    Announcer a;
    std::vector<std::string> told;
    if (auto said = a.Look(0, 1, number, true)) told.push_back(*said);
    if (auto said = a.Look(2000000, 1, unit, true)) told.push_back(*said);
    EXPECT_EQ(told, (std::vector<std::string>{"Widerstand R eingeben. Ortskurven. R-Wert eingeben",
                                              "Einheit von R. R-Dimension eingeben"}));
}

TEST(Announcer, TheReadoutsOfARunningSweepAreNotTold) {
    Announcer a;
    std::vector<std::string> told;
    // A slow sweep: a new readout every 30 ms for a minute, then the marks and the key wait.
    int64_t t = 0;
    for (int point = 0; point < 2000; ++point, t += 30000) {
        const std::vector<ScreenLine> lines = {{2, "Ortskurve einer Parallelschaltung R - C"},
                                               {466, "f = " + std::to_string(10 + point) + "Hz"}};
        if (auto said = a.Look(t, 1, lines, false)) told.push_back(*said);
    }
    const std::vector<ScreenLine> end = {{2, "Ortskurve einer Parallelschaltung R - C"},
                                         {200, "fg = 1.59kHz"},
                                         {466, "weiter mit beliebiger Taste"}};
    if (auto said = a.Look(t, 1, end, true)) told.push_back(*said);
    EXPECT_EQ(told, (std::vector<std::string>{"Ortskurve einer Parallelschaltung R - C",
                                              "fg = 1.59kHz. weiter mit beliebiger Taste"}));
}

}  // namespace
}  // namespace ok
