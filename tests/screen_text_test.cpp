// The texts of the screen for a reader: what the program draws, kept while it stands.
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "program/text.h"
#include "screen_rig.h"
#include "shell/main_menu.h"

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
    rig.m.PixelText(300, 52, 15, 32, 0, "rechts");
    rig.m.PixelText(20, 50, 15, 32, 0, "links");
    rig.m.PixelText(20, 10, 15, 31, 1, " >>>>>   Titel   <<<<< ");
    rig.m.PixelText(20, 70, 0, 32, 0, "gelöscht");  // in the background's colour: not shown
    rig.m.PixelText(20, 90, 15, 32, 0, "Xc \x19");  // an arrow drawn by its control code
    EXPECT_EQ(Lines(rig), (std::vector<std::string>{"Titel", "links  rechts", "Xc ↓"}));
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
