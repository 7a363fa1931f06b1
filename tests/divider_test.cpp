// The voltage dividers behind the extras menu: U2/U1 of the R/C and R/L low and high passes as
// a locus (a half circle of diameter 1) and as a Bode diagram, held against formulas written
// here in double precision, their marks, the capture's cells, the readout, the description,
// the entries' refusals and the way there and back.
#include "locus/divider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/capture.h"
#include "host/measured_capture.h"
#include "host/pointer_readout.h"
#include "locus/bode_diagram.h"
#include "screen_rig.h"
#include "shell/divider_extra.h"

namespace ok {
namespace {

using Z = std::complex<double>;
constexpr double kPiD = std::numbers::pi;

class DescribingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void Describe(std::string_view sentence) override { told.emplace_back(sentence); }
    std::vector<std::string> told;
};

// The divider's screens run from its choice with a capture's observer, left where the keys end.
struct DividerRun {
    explicit DividerRun(const std::string& keys) : rig(keys) {
        rig.p.sweepObserver = &swept;
        end = rig.Call(RunDividerExtra);
    }
    test::BasicScreenRig<DescribingHost> rig;
    SweptPoints swept;
    test::BasicScreenRig<DescribingHost>::End end{};
};

const std::string kRc = "1{Enter}k{Enter}100{Enter}n{Enter}";  // 1 kΩ, 100 nF
const std::string kRl = "1{Enter}k{Enter}100{Enter}m{Enter}";  // 1 kΩ, 100 mH

struct Divider {
    DividerKind kind;
    const char* key;
    std::string values;
    double R, L, C;
    bool low;
};
const Divider kDividers[] = {
    {DividerKind::RcLowPass, "1", kRc, 1000, 0, 100e-9, true},
    {DividerKind::RcHighPass, "2", kRc, 1000, 0, 100e-9, false},
    {DividerKind::RlLowPass, "3", kRl, 1000, 100e-3, 0, true},
    {DividerKind::RlHighPass, "4", kRl, 1000, 100e-3, 0, false},
};

// U2/U1 from its magnitude and phase: with x = ωRC or ωL/R, |U2/U1| = 1/√(1 + x²) and
// phi = -atan x for a low pass, x/√(1 + x²) and 90° - atan x for a high pass.
Z Expected(const Divider& d, double f) {
    const double omega = 2 * kPiD * f;
    const double x = d.C > 0 ? omega * d.R * d.C : omega * d.L / d.R;
    const double magnitude = (d.low ? 1 : x) / std::sqrt(1 + x * x);
    const double phi = d.low ? -std::atan(x) : kPiD / 2 - std::atan(x);
    return std::polar(magnitude, phi);
}

double Fg(const Divider& d) {
    return d.C > 0 ? 1 / (2 * kPiD * d.R * d.C) : d.R / (2 * kPiD * d.L);
}

std::vector<std::vector<double>> Rows(const SweptPoints& swept, std::string& header) {
    std::istringstream table(SweptTable(swept));
    std::getline(table, header);
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(table, line);) {
        std::vector<double> cells;
        std::istringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(std::stod(cell));
        rows.push_back(cells);
    }
    return rows;
}

TEST(Divider, TheCurvesAreTheFormulasInDoublePrecisionAndOnThePlaneToAPixel) {
    for (const Divider& d : kDividers) {
        SCOPED_TRACE(d.key);
        const float fg = static_cast<float>(Fg(d));
        for (double f : {0.0, 1.0, 100.0, Fg(d), 12345.6, 1e6, 1e9}) {
            const Z exact = DividerRatioExact(d.kind, d.R, d.L, d.C, f);
            EXPECT_NEAR(std::abs(exact - Expected(d, f)), 0, 1e-12) << f;
            // The 32-bit screen formula lands within half a pixel of it.
            const RatioParts r = DividerRatio(d.low, fg, static_cast<float>(f));
            EXPECT_LT(kRatioPixels * std::abs(Z(r.re, r.im) - exact), 0.5) << f;
        }
    }
}

TEST(Divider, TheLocusIsAHalfCircleOfDiameterOneFromOneToZeroOrBack) {
    for (const Divider& d : kDividers) {
        SCOPED_TRACE(d.key);
        const DividerRun run(std::string(d.key) + d.values + "jsj");
        EXPECT_EQ(run.swept.quantity, SweptQuantity::VoltageRatio);
        std::string header;
        const auto rows = Rows(run.swept, header);
        ASSERT_GT(rows.size(), 2000u);
        for (const auto& row : rows) {
            const Z v(row[1], row[2]);
            EXPECT_NEAR(std::abs(v - 0.5), 0.5, 1e-12) << row[0];
            EXPECT_TRUE(d.low ? v.imag() <= 0 : v.imag() >= 0) << row[0];
            // Each point drawn where its value lies, in the curve's colour.
            if (static_cast<size_t>(&row - rows.data()) % 97 == 0) {
                const Point at =
                    DividerPlaneAt(static_cast<float>(v.real()), static_cast<float>(v.imag()));
                EXPECT_TRUE(test::ColourNear(run.rig, at, run.rig.p.colours.curveColor)) << row[0];
            }
        }
        // From 1 (f → 0) to 0 for a low pass, from 0 to 1 for a high pass.
        const Z first(rows.front()[1], rows.front()[2]), last(rows.back()[1], rows.back()[2]);
        EXPECT_NEAR(std::abs(first - (d.low ? 1.0 : 0.0)), 0, 0.002);
        EXPECT_NEAR(std::abs(last - (d.low ? 0.0 : 1.0)), 0, 0.011);
    }
}

TEST(Divider, TheMinusThreeDecibelMarkStandsAtFg) {
    for (const Divider& d : kDividers) {
        SCOPED_TRACE(d.key);
        const DividerRun run(std::string(d.key) + d.values + "jsj");
        const DividerValues v = ComputeDividerValues(run.rig.p, d.kind);
        EXPECT_NEAR(v.fg, Fg(d), Fg(d) * 1e-6);
        EXPECT_EQ(v.fgText, "1.59kHz");
        const Z atFg = DividerRatioExact(d.kind, d.R, d.L, d.C, Fg(d));
        EXPECT_NEAR(std::abs(atFg), 1 / std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(std::arg(atFg) * 180 / kPiD, d.low ? -45 : 45, 1e-9);
        // The mark: at the lowest (highest) point of the half circle, its label, the angle.
        const int y = d.low ? 440 : 40;
        EXPECT_EQ(run.rig.Pixel(238, y), run.rig.p.colours.currentColor);
        EXPECT_EQ(run.rig.TextAt(246, d.low ? 426 : 44), "fg = 1.59kHz  (-3dB)");
        EXPECT_EQ(run.rig.TextAt(84, d.low ? 248 : 222), d.low ? "phi = -45°" : "phi = +45°");
        EXPECT_EQ(run.rig.TextAt(490, 385), "fg = 1.59kHz");
        EXPECT_EQ(run.rig.TextAt(457, 415), d.low ? "bei phi = -45°" : "bei phi = +45°");
    }
    // The Bode diagram's mark: the line at fg, -3 dB on the magnitude, ±45° on the phase.
    const DividerRun bode("1" + kRc + "js");
    const float x = BodeX(1591.5494f, 10);
    EXPECT_EQ(bode.rig.TextAt(static_cast<int>(std::lround(x - 12)), 296), "fg=1.59kHz");
    const int marker = bode.rig.p.colours.markerColor;
    EXPECT_TRUE(test::ColourNear(bode.rig, {x, BodePhaseY(-45) + 2}, marker));
    EXPECT_TRUE(test::ColourNear(bode.rig, {x, kBodeBottom - 120 * 0.70710677f + 2}, marker));
}

TEST(Divider, TheCaptureTablesHoldTheFormulaCellByCell) {
    for (const Divider& d : kDividers) {
        SCOPED_TRACE(d.key);
        const DividerRun locus(std::string(d.key) + d.values + "jsj");
        std::string header;
        for (const auto& row : Rows(locus.swept, header)) {
            ASSERT_EQ(row.size(), 5u);
            const Z want = Expected(d, row[0]);
            EXPECT_NEAR(row[1], want.real(), 1e-12) << row[0];
            EXPECT_NEAR(row[2], want.imag(), 1e-12) << row[0];
            EXPECT_NEAR(row[3], std::abs(want), 1e-12) << row[0];
            EXPECT_NEAR(row[4], std::arg(want) * 180 / kPiD, 1e-9) << row[0];
        }
        EXPECT_EQ(header, "f in Hz,Re U2/U1 in 1,Im U2/U1 in 1,|U2/U1| in 1,phase in degrees");

        const DividerRun bode(std::string(d.key) + d.values + "js");
        const auto rows = Rows(bode.swept, header);
        EXPECT_EQ(header, "f in Hz,U2/U1 in 1,phase in degrees");
        EXPECT_EQ(rows.size(), 4u * 181);
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 3u);
            const Z want = Expected(d, row[0]);
            EXPECT_NEAR(row[1], std::abs(want), 1e-12) << row[0];
            EXPECT_NEAR(row[2], std::arg(want) * 180 / kPiD, 1e-9) << row[0];
        }
        // The Bode diagram runs over four decades with fg in the third: 10 Hz to 100 kHz.
        EXPECT_EQ(rows.front()[0], 10);
        EXPECT_EQ(rows.back()[0], 100000);
    }
}

TEST(Divider, ThePointerReadsUTwoOverUOneAndTheReaderHearsTheShape) {
    const DividerRun run("1" + kRc + "jsj");
    PointerReadout readout;
    const std::optional<std::string> line = readout.LineAt(run.rig.p, run.swept, {240, 440});
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->starts_with("f = 1.600 kHz, Re = 0.497")) << *line;
    EXPECT_NE(line->find(", |U2/U1| = 0.70"), std::string::npos) << *line;
    EXPECT_NE(line->find(", phi = -4"), std::string::npos) << *line;
    EXPECT_EQ(line->find("Ω"), std::string::npos) << *line;
    // The Bode diagram has no plane to point at.
    const DividerRun bode("1" + kRc + "js");
    EXPECT_FALSE(PointerReadout().LineAt(bode.rig.p, bode.swept, {300, 380}));

    ASSERT_EQ(run.rig.host.told.size(), 2u);
    EXPECT_EQ(run.rig.host.told[0],
              "Durchlasskurve eines Tiefpasses, U2/U1 von 1 fallend, von 10 Hz bis 100 kHz; bei "
              "fg = 1.59 kHz, U2/U1 = 0.707, phi = -45 °");
    EXPECT_EQ(run.rig.host.told[1],
              "Halbkreis mit dem Durchmesser 1 unterhalb der reellen Achse, von 1 nach 0, von  1 "
              "Hz bis 1.00 MHz; bei fg = 1.59 kHz, U2/U1 = 0.707, phi = -45 °");
}

// What the extras menu shows when it is drawn: its line of the dividers.
bool ShowsExtrasMenu(const test::Run& run) {
    const std::vector<test::TraceText> texts = run.Texts();
    for (auto t = texts.rbegin(); t != texts.rend(); ++t) {
        if (t->text == "Spannungsteiler" && t->x == 38) return true;
        if (t->text.find("Spannungsteiler  ") != std::string::npos) return false;
    }
    return false;
}

// A classic locus run from the menu: what a run that has left the extras ends with, as one that
// never opened them.
const std::string kClassic = "11{Enter}k{Enter}100{Enter}n{Enter}js";

TEST(Divider, ABadEntryGetsTheEntrysRefusalAndLeadsBackToTheExtrasMenu) {
    const test::Run menu = test::RunKeys(kClassic);
    // R of 0, none, no number; then the same for C or L.
    for (const char* bad : {"0{Enter}", "{Enter}", "x{Enter}", "1{Enter}k{Enter}0{Enter}",
                            "1{Enter}k{Enter}{Enter}", "1{Enter}k{Enter}x{Enter}"}) {
        for (const char* divider : {"1", "3"}) {
            SCOPED_TRACE(std::string(divider) + bad);
            const std::string keys = std::string("{Extras}3") + divider + bad;
            const test::Run run = test::RunKeys(keys);
            ASSERT_EQ(run.result.status, 0) << run.result.error;
            EXPECT_TRUE(ShowsExtrasMenu(run));
            EXPECT_FALSE(run.Drew("Damit wird die Grenzfrequenz:"));
            // And from there back to the menu exactly as it was.
            const test::Run back = test::RunKeys(keys + "{Esc}" + kClassic);
            EXPECT_EQ(back.result.stateLine, menu.result.stateLine);
            EXPECT_TRUE(back.result.screen.Pixels() == menu.result.screen.Pixels());
        }
    }
}

TEST(Divider, FromTheExtrasMenuAndBack) {
    const test::Run menu = test::RunKeys(kClassic);
    struct Case {
        const char* name;
        std::string keys;  // from the extras menu on
    };
    const Case cases[] = {
        {"the choice left", "3{Esc}"},
        {"the choice left by Enter", "3{Enter}"},
        {"the choice left by a click on its line", "3{Click:50,98}"},
        {"the choice left by a click on the status line", "3{Click:20,470}"},
        {"a no at the cutoff screen", "31" + kRc + "n"},
        {"a no after the Bode diagram", "31" + kRc + "jsn"},
        {"the whole sequence", "31" + kRc + "jsjxx"},
        {"an R/L high pass", "34" + kRl + "jsjxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unknown key in the extras menu does nothing: the run ends with it drawn.
        const test::Run there = test::RunKeys("{Extras}" + c.keys + "q");
        ASSERT_EQ(there.result.status, 0) << there.result.error;
        EXPECT_TRUE(ShowsExtrasMenu(there));
        const test::Run back = test::RunKeys("{Extras}" + c.keys + "{Esc}" + kClassic);
        EXPECT_EQ(back.result.stateLine, menu.result.stateLine);
        EXPECT_TRUE(back.result.screen.Pixels() == menu.result.screen.Pixels());
        EXPECT_EQ(back.Ops("interlude").size(), 1u);
    }
    // The choice's lines, clicked, are their keys.
    const test::Run clicked = test::RunKeys("{Extras}3{Click:100,66}");
    EXPECT_TRUE(clicked.Drew("R/L-Hochpass"));
}

TEST(Divider, EveryColourSchemeDrawsTheCurveAndItsMark) {
    for (const char* scheme : {"{Enter}", "c", "f", "s", "w"}) {
        SCOPED_TRACE(scheme);
        const test::Run run = test::RunKeys(std::string("f") + scheme + "{Extras}31" + kRc + "jsj");
        ASSERT_EQ(run.result.status, 0) << run.result.error;
        // Some pixel of the half circle differs from the background, and the mark is there.
        const int background = run.Pixel(300, 100);
        EXPECT_NE(run.Pixel(40 + 400 * 0.5 + 141, 240 + 141), background);
        EXPECT_TRUE(run.Drew("fg = 1.59kHz  (-3dB)"));
    }
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// A gain measured in dB with its phase (an oscilloscope's frequency response) is the divider's
// own U2/U1: drawn on its locus and tabled against the curve, not taken for the Wien network's U2.
TEST(Divider, AGainInDecibelsIsTheRatioItsScreenPlots) {
    const MeasuredRead read = ReadMeasuredPoints(
        "Frequency (Hz),Magnitude (dB),Phase (deg)\n"
        "159.15,-0.0432,-5.71\n1591.5,-3.0103,-45\n15915,-20.0432,-84.29\n");
    ASSERT_TRUE(read.ok) << read.fault;
    for (const char* screen : {"jsj", "js"}) {  // the locus, and the Bode diagram's table
        test::BasicScreenRig<DescribingHost> rig("1" + kRc + screen);
        SweptPoints swept;
        rig.p.sweepObserver = &swept;
        rig.p.measured = read.points;
        rig.Call(RunDividerExtra);
        ASSERT_EQ(swept.measured.points.size(), 3u) << screen;
        EXPECT_EQ(swept.measured.quantity, SweptQuantity::VoltageRatio) << screen;
        EXPECT_NEAR(std::abs(swept.measured.points[1].value), 1 / std::sqrt(2.0), 1e-4);
        EXPECT_TRUE(MeasuredMatches(swept.measured, swept)) << screen;
        // The table: its header and a row a point.
        const std::string table = MeasuredTable(swept.measured, swept);
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4) << table;
    }
}

}  // namespace
}  // namespace ok
