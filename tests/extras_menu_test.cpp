// The extras menu opens from every key wait of the classic program and goes back to it exactly:
// the run that opens and leaves it ends with the picture and the state of the run that does not.
#include "shell/extras_menu.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>

#include "e2e.h"
#include "locus/measured_marks.h"
#include "program/colour_schemes.h"

namespace ok {
namespace {

const std::string kR = "1{Enter}k{Enter}";
const std::string kC = "100{Enter}n{Enter}";

struct Wait {
    const char* name;
    std::string before;  // the keys to the wait
    std::string after;   // the keys that end the run from there
};

// Waits of every kind: menus, each entry (with a number half typed), the questions, the speed
// choice, a finished sweep, the pages, the overview, the Wien network, the end question.
const Wait kWaits[] = {
    {"main menu", "", "1" + kR + kC + "js"},
    {"colour choice", "f", "s"},
    {"F1 page", "{F1}", "x"},
    {"explanations", "w", "x"},
    {"overview", "a", "1"},
    {"R entry", "1", kR + kC + "js"},
    {"R entry, half typed", "11", "0{Enter}k{Enter}" + kC + "js"},
    {"R unit", "11{Enter}", "k{Enter}" + kC + "js"},
    {"C entry", "1" + kR, kC + "js"},
    {"correct?", "1" + kR + kC, "js"},
    {"speed choice", "1" + kR + kC + "j", "s"},
    {"finished locus", "1" + kR + kC + "js", "x"},
    {"R/L/C design", "51{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}", "js"},
    {"Wien entry", "7", "1{Enter}k{Enter}"},
    {"end question", "{Enter}", "n"},
};

TEST(ExtrasMenu, EveryWaitGoesOnExactlyAsBefore) {
    for (const Wait& w : kWaits) {
        for (const char* leave : {"{Esc}", "{Enter}", "{Click:20,470}"}) {
            SCOPED_TRACE(std::string(w.name) + " left by " + leave);
            const test::Run plain = test::RunKeys(w.before + w.after);
            const test::Run extras = test::RunKeys(w.before + "{Extras}" + leave + w.after);
            ASSERT_EQ(plain.result.status, 0) << plain.result.error;
            EXPECT_EQ(extras.result.status, plain.result.status);
            EXPECT_EQ(extras.result.stateLine, plain.result.stateLine);
            EXPECT_TRUE(extras.result.screen.Pixels() == plain.result.screen.Pixels());
            // It was opened and left once.
            EXPECT_EQ(extras.Ops("interlude").size(), 1u);
            EXPECT_EQ(extras.Ops("back").size(), 1u);
        }
    }
}

TEST(ExtrasMenu, ItsScreenItsKeysAndNoMenuInsideItself) {
    const test::Run open = test::RunKeys("{Extras}");
    EXPECT_EQ(open.TextDrawnAt(480, 37), "Auswahl");
    // A second extras key inside it is taken and does nothing; an unknown key neither.
    const test::Run twice = test::RunKeys("{Extras}{Extras}q{Esc}");
    EXPECT_EQ(twice.Ops("interlude").size(), 1u);
    EXPECT_EQ(twice.Ops("back").size(), 1u);
    const test::Run once = test::RunKeys("{Extras}{Esc}");
    EXPECT_TRUE(twice.result.screen.Pixels() == once.result.screen.Pixels());
    EXPECT_EQ(twice.result.stateLine, once.result.stateLine);
    // English: its texts translated.
    HeadlessResult en = RunHeadless("{Extras}", "", {}, {}, Language::English);
    bool back = false;
    for (const std::string& line : en.trace)
        back = back || line.find("Esc / RETURN = back") != std::string::npos;
    EXPECT_TRUE(back);
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// Its line "m" draws the curve of the values fitted to the measured points over them, from the
// next locus on, and the line says whether it is on.
TEST(ExtrasMenu, TheFittedCurveIsSwitchedOnForTheNextLocusAndOffAgain) {
    MeasuredPoints measured;
    measured.file = "bench.csv";
    measured.quantity = SweptQuantity::Impedance;
    // R/C parallel, R = 1 kΩ, C = 100 nF, measured exactly from 200 Hz to 5 kHz.
    for (double f : {200.0, 500.0, 1000.0, 1591.5, 3000.0, 5000.0}) {
        const std::complex<double> y(1e-3, 2 * 3.141592653589793 * f * 100e-9);
        measured.points.push_back({f, 1.0 / y});
    }
    const std::string locus = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    auto colourPixels = [&](const std::string& script) {
        const HeadlessResult r = RunHeadless(script, "", {}, {}, Language::German, measured);
        EXPECT_EQ(r.status, 0) << r.error;
        const int colour = MeasuredColour(SchemeColours(SchemeId::ColourOnWhite));
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) n += r.screen.Get(x, y) == colour;
        return n;
    };
    const int plain = colourPixels(locus);
    const int curve = colourPixels("{Extras}m{Esc}" + locus);
    const int offAgain = colourPixels("{Extras}m{Esc}{Extras}m{Esc}" + locus);
    EXPECT_GT(curve, plain + 100);  // a curve across the points, not a few pixels
    EXPECT_EQ(offAgain, plain);
    const test::Run on = test::RunKeys("{Extras}m");
    EXPECT_TRUE(on.Drew("(ein)"));
    EXPECT_TRUE(test::RunKeys("{Extras}").Drew("(aus)"));
}

}  // namespace
}  // namespace ok
