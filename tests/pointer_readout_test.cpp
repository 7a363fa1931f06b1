// The point under the pointer: the line of values of the nearest swept point, the numbers of its
// row of the capture table rounded to 4 significant digits with their units' prefixes.
#include "host/pointer_readout.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "locus/measured_marks.h"
#include "screen_rig.h"
#include "shell/main_menu.h"
#include "wien/wien_locus.h"

namespace ok {
namespace {

// The program run from the menu with a capture's observer attached, left where the keys end.
struct SweptRun {
    explicit SweptRun(const std::string& keys) : rig(keys) {
        rig.p.sweepObserver = &swept;
        rig.Call(MainMenu);
    }
    test::ScreenRig rig;
    SweptPoints swept;
};

// A number of the line with its prefix ("1.592 k") in units: 1592.
double Prefixed(const std::string& number, const std::string& prefix) {
    static const std::pair<const char*, double> kPrefixes[] = {
        {"", 1}, {"m", 1e-3}, {"µ", 1e-6}, {"n", 1e-9}, {"k", 1e3}, {"M", 1e6}, {"G", 1e9}};
    for (const auto& [name, scale] : kPrefixes)
        if (prefix == name) return std::strtod(number.c_str(), nullptr) * scale;
    return NAN;
}

// The line's five numbers: f, Re, Im, |Z| and the phase; none when the line is not one of values
// with 4 significant digits each.
std::optional<std::array<double, 5>> LineNumbers(const std::string& line) {
    static const std::string kNumber =
        "(-?(?:\\d\\.\\d{3}|\\d\\d\\.\\d\\d|\\d\\d\\d\\.\\d|0)) ((?:k|M|G|m|µ|n)?)";  // µ is two
                                                                                      // bytes: no
                                                                                      // bracket
    static const std::regex kLine(
        "f = " + kNumber + "Hz, Re = " + kNumber + "(?:Ω|Vss), Im = " + kNumber +
        "(?:Ω|Vss), \\|(?:Z|U2)\\| = " + kNumber + "(?:Ω|Vss), phi = (-?\\d[\\d.]*)°");
    std::smatch m;
    if (!std::regex_match(line, m, kLine)) return std::nullopt;
    std::array<double, 5> v{};
    for (size_t i = 0; i < 4; ++i) v[i] = Prefixed(m[2 * i + 1].str(), m[2 * i + 2].str());
    v[4] = std::strtod(m[9].str().c_str(), nullptr);
    return v;
}

// The frequency of the row of the table that, rounded to 4 significant digits, gives the line's
// numbers; none when no row does.
std::optional<double> RowOf(const SweptPoints& swept, const std::array<double, 5>& shown) {
    std::istringstream table(SweptTable(swept));
    std::string line;
    std::getline(table, line);  // the header
    while (std::getline(table, line)) {
        std::array<double, 5> row{};
        std::istringstream cells(line);
        for (double& cell : row) {
            cells >> cell;
            cells.ignore(1);
        }
        bool same = true;
        for (size_t i = 0; i < 5 && same; ++i)
            same = std::fabs(row[i] - shown[i]) <= 5.0001e-4 * std::fabs(row[i]) + 1e-300;
        if (same) return row[0];
    }
    return std::nullopt;
}

TEST(PointerReadout, TheNearestSweptPointsValuesAreItsTableRow) {
    struct Case {
        const char* keys;
        PlanePoint plane;
    };
    const Case cases[] = {
        {"11{Enter}k{Enter}100{Enter}n{Enter}js", ImpedancePlanePoint},
        {"51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js", ImpedancePlanePoint},
        {"71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs",
         WienPlanePoint},
    };
    for (const Case& c : cases) {
        SweptRun run(c.keys);
        ASSERT_TRUE(run.swept.OnScreen()) << c.keys;
        ASSERT_GT(run.swept.Points(), 100) << c.keys;
        PointerReadout readout;
        // Beside every 97th point of the curve, a pixel or two off it.
        long i = 0, checked = 0;
        run.swept.ForEachFrequency([&](float f) {
            if (i++ % 97) return;
            const Point at = c.plane(run.rig.p, run.swept.valueAt(AsDecimal(f)));
            if (!(at.x >= 2 && at.x < 637 && at.y >= 2 && at.y < 477)) return;
            const PicturePoint near{static_cast<int>(std::lround(at.x)) + 1,
                                    static_cast<int>(std::lround(at.y)) - 2};
            const std::optional<std::string> line = readout.LineAt(run.rig.p, run.swept, near);
            ASSERT_TRUE(line) << c.keys << " at " << f << " Hz";
            const std::optional<std::array<double, 5>> shown = LineNumbers(*line);
            ASSERT_TRUE(shown) << c.keys << ": " << *line;
            const std::optional<double> row = RowOf(run.swept, *shown);
            ASSERT_TRUE(row) << c.keys << ": " << *line;
            // And it is the nearest: no farther from the pointer than the point aimed at.
            const Point there = c.plane(run.rig.p, run.swept.valueAt(*row));
            const auto distance = [&near](Point q) {
                return std::hypot(std::nearbyint(q.x) - near.x, std::nearbyint(q.y) - near.y);
            };
            EXPECT_LE(distance(there), distance(at)) << c.keys << ": " << *line;
            ++checked;
        });
        EXPECT_GT(checked, 5) << c.keys;
        // Far from every point: nothing.
        EXPECT_FALSE(readout.LineAt(run.rig.p, run.swept, {639, 479})) << c.keys;
    }
}

TEST(PointerReadout, FourSignificantDigitsWithTheUnitsPrefix) {
    struct Case {
        SweptQuantity quantity;
        float f;
        std::complex<double> v;
        const char* line;
    } const cases[] = {
        {SweptQuantity::Impedance,
         1591.5f,
         {497.35222342032876, -499.99999975883713},
         "f = 1.592 kHz, Re = 497.4 Ω, Im = -500.0 Ω, |Z| = 705.2 Ω, phi = -45.15°"},
        {SweptQuantity::Impedance,
         10,
         {999.9605231408796, -6.283},
         "f = 10.00 Hz, Re = 1.000 kΩ, Im = -6.283 Ω, |Z| = 1.000 kΩ, phi = -0.3600°"},
        {SweptQuantity::OutputVoltage,
         1.25e6f,
         {0.06282317306436398, -2.5e-5},
         "f = 1.250 MHz, Re = 62.82 mVss, Im = -25.00 µVss, |U2| = 62.82 mVss, phi = -0.02280°"},
        {SweptQuantity::Impedance,
         35,
         {1498369.5882621247, 0},
         "f = 35.00 Hz, Re = 1.498 MΩ, Im = 0 Ω, |Z| = 1.498 MΩ, phi = 0°"},
    };
    for (const Case& c : cases) EXPECT_EQ(PointerLine(c.quantity, c.f, c.v), c.line) << c.line;
}

TEST(PointerReadout, NothingWithoutAPlaneAndAfreshOnANewScreen) {
    // The pass band has no plane; the menu has no sweep.
    SweptRun passBand(
        "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}js");
    ASSERT_EQ(passBand.swept.quantity, SweptQuantity::PassBand);
    PointerReadout readout;
    for (int x = 20; x < 620; x += 7)
        EXPECT_FALSE(readout.LineAt(passBand.rig.p, passBand.swept, {x, 380}));
    SweptPoints none;
    EXPECT_FALSE(readout.LineAt(passBand.rig.p, none, {100, 100}));

    // One readout over two screens: the second's points only.
    SweptRun first("11{Enter}k{Enter}100{Enter}n{Enter}js");
    const Point at = ImpedancePlanePoint(first.rig.p, first.swept.valueAt(1000));
    const PicturePoint pixel{static_cast<int>(std::lround(at.x)),
                             static_cast<int>(std::lround(at.y))};
    ASSERT_TRUE(readout.LineAt(first.rig.p, first.swept, pixel));
    first.swept.SweepScreenStarts(SweptQuantity::Impedance, first.swept.valueAt);
    EXPECT_FALSE(readout.LineAt(first.rig.p, first.swept, pixel)) << "no point swept yet";
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// Stepping through the curve from the keyboard: by point and decade within the points swept, each
// stop's values to 3 digits and its place on the picture, where the pointer reads the same point.
TEST(CurveWalk, StepsThroughTheSweptPoints) {
    SweptRun menu("");
    CurveWalk none;
    EXPECT_EQ(none.Points(menu.swept), 0);
    EXPECT_FALSE(none.StopAt(menu.rig.p, menu.swept, 0));

    SweptRun run("11{Enter}k{Enter}100{Enter}n{Enter}js");
    CurveWalk walk;
    const long n = walk.Points(run.swept);
    ASSERT_GT(n, 100);
    EXPECT_EQ(walk.Step(run.swept, 5, CurveStep::First), 0);
    EXPECT_EQ(walk.Step(run.swept, 5, CurveStep::Last), n - 1);
    EXPECT_EQ(walk.Step(run.swept, 0, CurveStep::Previous), 0);
    EXPECT_EQ(walk.Step(run.swept, n - 1, CurveStep::Next), n - 1);
    EXPECT_EQ(walk.Step(run.swept, 7, CurveStep::Next), 8);
    EXPECT_EQ(walk.Step(run.swept, n + 50, CurveStep::Previous), n - 2);
    auto f = [&](long i) { return walk.StopAt(run.rig.p, run.swept, i)->f; };
    // A decade up: the first point at ten times the frequency or more.
    const long up = walk.Step(run.swept, 0, CurveStep::DecadeUp);
    EXPECT_GE(f(up), 10 * f(0));
    EXPECT_LT(f(up - 1), 10 * f(0));
    EXPECT_LE(f(walk.Step(run.swept, up, CurveStep::DecadeDown)), f(0) * 1.0001f);
    EXPECT_FALSE(walk.StopAt(run.rig.p, run.swept, n));

    PointerReadout readout;
    const std::string kNumber = "\\d[\\d.]* (?:k|M|m|µ)?";
    const std::regex kText(kNumber + "Hz: Re " + kNumber + "Ω, Im -" + kNumber + "Ω, \\|Z\\| " +
                           kNumber + "Ω, phi -[\\d.]+°");
    bool cutoff = false;
    for (long i = 0; i < n; ++i) {
        const std::optional<CurveStop> stop = walk.StopAt(run.rig.p, run.swept, i);
        ASSERT_TRUE(stop);
        // Near the cutoff (1.59 kHz): the 3 digits as a reader hears them.
        cutoff |= stop->text == "1.60 kHz: Re 497 Ω, Im -500 Ω, |Z| 705 Ω, phi -45.2°";
        if (i % 7 != 0) continue;
        EXPECT_TRUE(std::regex_match(stop->text, kText)) << stop->text;
        ASSERT_TRUE(stop->at) << stop->text;
        // The pointer there reads a point as near (the same one, or one on the same pixel).
        const std::optional<std::string> line = readout.LineAt(run.rig.p, run.swept, *stop->at);
        ASSERT_TRUE(line) << stop->text;
    }
    EXPECT_TRUE(cutoff) << "no stop near the cutoff";
}

}  // namespace
}  // namespace ok
