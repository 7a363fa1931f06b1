// What the window's title says of the screen: its name and its prompt, from the screen's lines.
#include "host/screen_title.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen_text.h"
#include "program/languages.h"
#include "program/screen_frame.h"
#include "screen_rig.h"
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

// The title after the keys of a whole run, as the run waits for the next key.
std::string TitleAfter(const std::string& keys, Language language) {
    ReadingRig rig(keys);
    rig.p.language = language;
    ReadingWords words;
    words.unread = {Tr(rig.p, kBrandLine), Tr(rig.p, kVersionTag)};
    rig.host.text.SetWords(words);
    rig.Call([](Program& p) { StartUp(p); });
    return ScreenTitle(rig.p, rig.host.text.Lines(rig.m.surface()));
}

TEST(ScreenTitle, NamesTheScreenAndItsPrompt) {
    const Language english = Language::English, french = Language{2};
    struct Case {
        const char* keys;
        Language language;
        const char* title;
    };
    const Case cases[] = {
        // The menu says nothing beyond the program's name; the values of a circuit entered on
        // it are named by the circuit, the prompt up to its explanations.
        {"", Language::German, ""},
        {"3", Language::German, "R/C in Reihe: R-Wert eingeben"},
        {"3", english, "R/C in series: Enter R value"},
        {"31{Enter}", Language::German, "R/C in Reihe: R-Dimension eingeben"},
        // A question: the question alone, without its answers.
        {"11{Enter}k{Enter}100{Enter}n{Enter}", Language::German, "R/C parallel: Recht so ?"},
        {"11{Enter}k{Enter}100{Enter}n{Enter}", french, "R/C parallèle: Correct ?"},
        // A screen of its own is named by its title line.
        {"{Extras}", Language::German, "Extras: Esc / RETURN = zurück"},
        // After the circuit's sequence, the menu again: no circuit is entered any more.
        {"11{Enter}k{Enter}100{Enter}n{Enter}js{Enter}{Enter}{Enter}", Language::German, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleAfter(c.keys, c.language), c.title) << c.keys;
}

}  // namespace
}  // namespace ok
