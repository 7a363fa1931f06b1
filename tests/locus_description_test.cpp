// What a reader is told of a finished curve: one sentence per sweep, in the program's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_rig.h"
#include "shell/main_menu.h"

namespace ok {
namespace {

// Runs the main menu on scripted keys and collects the sentences the program hands its host about
// finished curves. The host overrides Describe to store them, Told builds a rig around it, sets
// the language and returns what was stored. The test compares that whole list, so a sentence too
// many, too few or out of order fails.
class DescribingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    // Stores a string of its own, since the view need not stay valid after the call.
    void Describe(std::string_view sentence) override { told.emplace_back(sentence); }
    std::vector<std::string> told;
};

// The language has to be set before MainMenu starts, as the sentences are made while it runs. The
// list is returned by value because the rig and its host end with this function.
std::vector<std::string> Told(const std::string& keys, Language language = Language::German) {
    test::BasicScreenRig<DescribingHost> rig(keys);
    rig.p.language = language;
    rig.Call(MainMenu);
    return rig.host.told;
}

TEST(CurveDescription, EachFinishedSweepIsToldOnce) {
    struct Case {
        const char* keys;
        Language language;
        std::vector<std::string> told;
    };
    // The figures can be checked by hand: at fg the impedance is R/√2, or 0.71 kΩ for 1 kΩ, and at
    // resonance it is R itself. With 47 Ω and 2.2 µF, fg is 1.54 kHz and lies inside the plotted
    // part, so that straight line does get a value, 47·√2 Ω or 0.07 kΩ.
    const Case cases[] = {
        {"11{Enter}k{Enter}100{Enter}n{Enter}js",
         Language::German,
         {"Halbkreis unterhalb der reellen Achse von 10 Hz bis 1.00 MHz; bei fg = 1.59 kHz, "
          "Z = 0.71 kΩ"}},
        {"11{Enter}k{Enter}100{Enter}n{Enter}js",
         Language::English,
         {"Semicircle below the real axis from 10 Hz to 1.00 MHz; at fg = 1.59 kHz, "
          "Z = 0.71 kΩ"}},
        {"51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js",
         Language::English,
         {"Circle from above the real axis through R to below it from 636 Hz to 2.55 kHz; at "
          "fres = 1.59 kHz, Z = 1.0 kΩ"}},
        {"61{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js",
         Language::English,
         {"Straight line at R from below the real axis to above it from 280 Hz to 9.03 kHz; at "
          "fres = 1.59 kHz, Z = 1.0 kΩ"}},
        // fg below the plotted part: named as lying outside, without a value there.
        {"31{Enter}k{Enter}100{Enter}n{Enter}js",
         Language::English,
         {"Straight line at R below the real axis, towards the axis from 2.96 kHz to 1.00 MHz; "
          "fg = 1.59 kHz lies outside the range"}},
        {"31{Enter}k{Enter}100{Enter}n{Enter}js",
         Language::German,
         {"Gerade bei R unterhalb der reellen Achse, zur Achse hin von 2.96 kHz bis 1.00 MHz; "
          "fg = 1.59 kHz liegt außerhalb des Bereichs"}},
        {"347{Enter}{Enter}2.2{Enter}u{Enter}js",
         Language::English,
         {"Straight line at R below the real axis, towards the axis from 1.35 kHz to 1.00 MHz; "
          "at fg = 1.54 kHz, Z = 0.07 kΩ"}},
        // The pass band, "weiter zur Ortskurve", then the locus with its speed asked again.
        {"71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs{wait:"
         "5000}x",
         Language::German,
         {"Durchlasskurve der Ausgangsspannung U2 von 10 Hz bis 100 kHz; bei fo = 1.59 kHz, "
          "U2 = 3.33 Vss",
          "Kreis der Ausgangsspannung U2 durch den Ursprung von 10 Hz bis 1.00 MHz; bei "
          "fo = 1.59 kHz, U2 = 3.33 Vss"}},
        {"11{Enter}k{Enter}100{Enter}n{Enter}", Language::German, {}},  // no sweep yet
    };
    for (const Case& c : cases) EXPECT_EQ(Told(c.keys, c.language), c.told) << c.keys;
}

}  // namespace
}  // namespace ok
