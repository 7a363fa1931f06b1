// The point under the pointer: the line of values of the nearest swept point, the same numbers
// as its row of the capture table.
#include "host/pointer_readout.h"

#include <gtest/gtest.h>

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

// The line's numbers as a row of the table: "f,Re,Im,|Z|,phase".
std::string AsRow(const std::string& line) {
    static const std::regex kLine(
        "f = (\\S+) Hz, Re = (\\S+) (?:Ω|Vss), Im = (\\S+) (?:Ω|Vss), \\|(?:Z|U2)\\| = (\\S+) "
        "(?:Ω|Vss), phi = (\\S+)°");
    std::smatch m;
    if (!std::regex_match(line, m, kLine)) return "not a line of values: " + line;
    return m[1].str() + "," + m[2].str() + "," + m[3].str() + "," + m[4].str() + "," + m[5].str();
}

bool TableHasRow(const SweptPoints& swept, const std::string& row) {
    std::istringstream table(SweptTable(swept));
    for (std::string line; std::getline(table, line);)
        if (line == row) return true;
    return false;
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
            const std::string row = AsRow(*line);
            EXPECT_TRUE(TableHasRow(run.swept, row)) << c.keys << ": " << *line;
            // And it is the nearest: no farther from the pointer than the point aimed at.
            const double told = std::strtod(row.c_str(), nullptr);
            const Point there = c.plane(run.rig.p, run.swept.valueAt(told));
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
