// The vector figure of a curve: an SVG that a renderer draws, whose curve gives back the capture
// table's numbers, and a PDF whose text holds the title and the values. Both are read by other
// programs (rsvg-convert, pdftotext), not by the code that wrote them.
#include "host/vector_figure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_run.h"
#include "host/host_entries.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

// The circuit's menu digit is left out, so a case puts its own in front: "1" + kRc and "3" + kRc
// feed the same R and C to two circuits. The values read back as R = 1.0kΩ and C = 100nF.
const std::string kRc = "1{Enter}k{Enter}100{Enter}n{Enter}";
const std::string kRl = "1{Enter}k{Enter}100{Enter}m{Enter}";
// Unlike the two strings above, this one already starts with its menu digit 7. Two equal pairs of
// 1 kΩ and 100 nF follow, then U1 = 10, so fo is 1 / (2π·1000·100e-9) = 1.59 kHz and the divider
// passes a third of U1 there.
const std::string kWien =
    "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}";

// Reads the bytes unchanged. A path that can't be opened gives an empty string, so the failure
// shows only in the checks on the text.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own folder, named after the process and the test, so that tests running side
// by side don't find each other's files. What an earlier run left under the same name is removed
// first.
class Figure : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_figure_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The one file of the folder whose name ends so.
    fs::path Only(const std::string& ending) const {
        // Stays empty when nothing matches, which callers test before they use the path.
        fs::path found;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename();
            // The length test comes first because the subtraction below is unsigned and would wrap
            // for a name shorter than the ending.
            if (name.size() >= ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
                // A second match fails the test but doesn't end the search, so the path returned
                // is then the last one found.
                EXPECT_TRUE(found.empty()) << "two files end in " << ending;
                found = e.path();
            }
        }
        return found;
    }
    // Empties the folder but keeps it. Tests that loop over several cases call it before each run,
    // or Only would also meet the files of the case before.
    void Clear() const {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }
    // The exit status of a shell command.
    static int Shell(const std::string& command) {
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked. A
        // command ended by a signal gives -1, and a program that isn't installed gives the shell's
        // 127, so either one fails a comparison with 0.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir_;
};

// Turns each line after the header into one row of numbers, indexed from 0 in the order of the
// columns: "1000,500,-400" becomes {1000, 500, -400}. std::stod throws on a cell that doesn't
// start with a number, which fails the test.
std::vector<std::vector<double>> TableRows(const std::string& csv) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
        rows.push_back(row);
    }
    return rows;
}

// A curve of the SVG: its points as written, and its scales.
struct Curve {
    // Drawing units for one unit of value along each axis: a written x of 250 with sx = 0.5 stands
    // for 500.
    double sx = 0, sy = 0;
    std::vector<std::array<double, 2>> points;
};

// The value of the attribute `name` of the element that starts at `at`.
std::string Attribute(const std::string& svg, size_t at, const std::string& name) {
    // The end of the tag bounds the search: a match behind it belongs to a later element and
    // counts as missing, which gives an empty string.
    const size_t end = svg.find('>', at);
    // The space in front keeps a short name from matching the tail of a longer one, as "d" would
    // in id="...".
    const size_t start = svg.find(" " + name + "=\"", at);
    if (start == std::string::npos || start > end) return "";
    // The 3 counts the space, the equals sign and the opening quote around the name.
    const size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

// Collects the curves in the order they stand in the SVG, which is the order a case lists its
// columns in. A curve without one of its scales makes std::stod throw on the empty string.
std::vector<Curve> CurvesOf(const std::string& svg) {
    std::vector<Curve> curves;
    for (size_t at = svg.find("<path class=\"curve\""); at != std::string::npos;
         at = svg.find("<path class=\"curve\"", at + 1)) {
        Curve c;
        c.sx = std::stod(Attribute(svg, at, "data-scale-x"));
        c.sy = std::stod(Attribute(svg, at, "data-scale-y"));
        std::istringstream d(Attribute(svg, at, "d"));
        // Coordinates are read in pairs split at white space, and the first of each pair carries
        // the path command's letter, which substr(1) drops: "M12.5 40 L13 41" gives {12.5, 40} and
        // {13, 41}.
        for (std::string x, y; d >> x >> y;)
            c.points.push_back({std::stod(x.substr(1)), std::stod(y)});
        curves.push_back(std::move(c));
    }
    return curves;
}

// The tolerance is relative, so it fits ohms and logarithms alike: at 1000 it allows a difference
// of 1e-6. Two zeros are near because of the <=, but zero is near no other number.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

TEST_F(Figure, TheCurveIsTheCaptureTablesValuesAndRenders) {
    // Each curve of the figure against its columns of the table: the pass band's x is log10 f,
    // a locus's the real part; the second column its y.
    struct Column {
        // Indexes into a row of TableRows, from 0. Column 0 holds the frequency the pass bands are
        // drawn over.
        int x, y;
        bool logX;
    };
    struct Case {
        std::string keys;
        std::vector<Column> curves;
        std::vector<std::string> texts;
    };
    // One curve with column 1 across and column 2 up. A Bode case lists two curves instead, both
    // over column 0.
    const std::vector<Column> locus = {{1, 2, false}};
    // The Wien circuit appears twice: after one "js" it shows its two pass band curves, after a
    // second one its locus. A case therefore fixes both the circuit and the screen whose figure is
    // captured.
    for (const Case& c : {
             Case{"1" + kRc + "js", locus, {"R = 1.0kΩ", "C = 100nF", "Re Z in kΩ", "1 kHz"}},
             Case{"2" + kRl + "js", locus, {"L = 100mH", "Im Z in kΩ"}},
             Case{"3" + kRc + "js", locus, {"C = 100nF"}},
             Case{"4" + kRl + "js", locus, {"L = 100mH"}},
             Case{"5" + kRl + "100{Enter}n{Enter}js", locus, {"fres"}},
             Case{"6" + kRl + "100{Enter}n{Enter}js", locus, {"fres"}},
             Case{kWien + "jsjs", locus, {"Im U2 in V", "R1 = 1.0kΩ", "U1 = 10.0Vss"}},
             Case{kWien + "js", {{0, 1, true}, {0, 2, true}}, {"fo = 1.59kHz", "f in Hz"}},
             // The extras' screens: admittance, a locus over L, a divider's locus and Bode.
             Case{"{Extras}11" + kRc + "js", locus, {"Re Y in mS", "Leitwert-Ortskurve"}},
             Case{"{Extras}26l1{Enter}k{Enter}1{Enter}u{Enter}10{Enter}k{Enter}1{Enter}m{Enter}"
                  "100{Enter}m{Enter}s",
                  locus,
                  {"Re Z in kΩ", "10 mH", "Ortskurve von Z über L"}},
             Case{"{Extras}31" + kRc + "jsj", locus, {"Re U2/U1<", "fg = 1.59 kHz"}},
             Case{"{Extras}34" + kRl + "js", {{0, 1, true}, {0, 2, true}}, {"|U2/U1|", "1.2"}},
         }) {
        Clear();
        // {Print} at the end saves the screen the keys arrived at, and the SVG and the table
        // checked below come from this one run. A failed ASSERT leaves the whole test, so later
        // cases don't run.
        ASSERT_EQ(RunHeadless(c.keys + "{Print}", dir_.string()).status, 0) << c.keys;
        const fs::path svgPath = Only("-figure.svg");
        ASSERT_FALSE(svgPath.empty()) << c.keys;
        const std::string svg = Slurp(svgPath);
        // Drawing with a separate program shows that the file is valid SVG to someone other than
        // its writer. The size check after it keeps an almost empty picture from passing.
        EXPECT_EQ(Shell("rsvg-convert -o '" + (dir_ / "drawn.png").string() + "' '" +
                        svgPath.string() + "'"),
                  0)
            << c.keys;
        EXPECT_GT(fs::file_size(dir_ / "drawn.png"), 1000u) << c.keys;
        // The > in front makes the text begin an element's content, while its end stays open:
        // "1.2" also accepts a longer label. "Re U2/U1<" closes the end too, so that label may
        // carry no unit.
        for (const std::string& text : c.texts)
            EXPECT_NE(svg.find(">" + text), std::string::npos) << c.keys << ": " << text;

        const auto rows = TableRows(Slurp(Only(".csv")));
        const std::vector<Curve> curves = CurvesOf(svg);
        // Has to stop the test on a mismatch, since k indexes c.curves as well in the loop below.
        ASSERT_EQ(curves.size(), c.curves.size()) << c.keys;
        for (size_t k = 0; k < curves.size(); ++k) {
            const Curve& curve = curves[k];
            const Column col = c.curves[k];
            // Without a minimum, a path with no points would pass the loop below unchecked.
            ASSERT_GT(curve.points.size(), 100u) << c.keys;
            // Each point is a row of the table, in the table's order.
            size_t row = 0;
            // The row index is kept from point to point, so the search only moves forward and a
            // point out of order finds no match. It isn't advanced after a match: rows may be
            // skipped, and two neighbouring points may share a row.
            for (const auto& point : curve.points) {
                const double x = point[0] / curve.sx, y = point[1] / curve.sy;
                // A pass band's x is a logarithm, so 3 becomes 1000 Hz before it is compared with
                // the table.
                const double xValue = col.logX ? std::pow(10.0, x) : x;
                while (row < rows.size() &&
                       !(Near(rows[row][col.x], xValue) && Near(rows[row][col.y], y)))
                    ++row;
                ASSERT_LT(row, rows.size()) << c.keys << ": no row for " << xValue << ", " << y;
            }
        }
    }
}

TEST_F(Figure, TheHeadlessPdfHoldsTitleAndValuesAsText) {
    MeasuredPoints measured;
    // Only the number of these points is looked for in the text, once in each language.
    measured.points = {{1000, {500, -400}}, {2000, {300, -450}}, {5000, {90, -280}}};
    struct Case {
        std::string keys;
        Language language;
        std::vector<std::string> texts;
        // Empty by default, so only the cases that name measured points pass any on.
        MeasuredPoints measured = {};
    };
    // U2o = 3.33Vss is the 10 V input divided by 3, what a Wien divider with equal pairs lets
    // through at fo.
    for (const Case& c : {
             Case{"1" + kRc + "js", Language::German, {"Messpunkte: 3"}, measured},
             Case{"1" + kRc + "js", Language::English, {"measured points: 3"}, measured},
             Case{"1" + kRc + "js",
                  Language::German,
                  {"Ortskurve einer Parallelschaltung R - C", "R = 1.0kΩ", "C = 100nF",
                   "fg = 1.59 kHz", "Re Z in kΩ"}},
             Case{"1" + kRc + "js",
                  Language::English,
                  {"Impedance locus of an R - C parallel circuit", "R = 1.0kΩ"}},
             Case{kWien + "js", Language::German, {"Bode-Diagramm", "U2o = 3.33Vss", "100 kHz"}},
         }) {
        const fs::path pdf = dir_ / "figure.pdf";
        ASSERT_EQ(HeadlessMain(c.keys, "", "", "", c.language, c.measured, pdf.string()), 0)
            << c.keys;
        // UTF-8 is asked for so that Ω and the umlauts come out as the same bytes as in the
        // expected strings.
        ASSERT_EQ(Shell("pdftotext -enc UTF-8 '" + pdf.string() + "' '" +
                        (dir_ / "figure.txt").string() + "'"),
                  0);
        const std::string text = Slurp(dir_ / "figure.txt");
        for (const std::string& want : c.texts)
            EXPECT_NE(text.find(want), std::string::npos) << c.keys << ": " << want << "\n" << text;
    }
}

// The worksheet: the first page asks (the values, the empty plane, the table's frequencies),
// the second answers (the curve, the table filled in from the circuit's formula).
TEST_F(Figure, TheWorksheetAsksOnItsFirstPageAndAnswersOnItsSecond) {
    const fs::path pdf = dir_ / "sheet.pdf";
    // The options -f and -l with the same number extract a single page, so a text found can be
    // pinned to the page it stands on.
    const auto page = [&](int n) {
        const fs::path text = dir_ / ("page" + std::to_string(n) + ".txt");
        EXPECT_EQ(Shell("pdftotext -enc UTF-8 -f " + std::to_string(n) + " -l " +
                        std::to_string(n) + " '" + pdf.string() + "' '" + text.string() + "'"),
                  0);
        return Slurp(text);
    };
    // R = 1 kΩ, C = 100 nF in parallel at 1 kHz, worked out here: Z = R / (1 + jωRC).
    const double a = 2 * std::numbers::pi * 1000 * 1000 * 100e-9;
    char re[32], im[32], phi[32];
    // Four significant digits, as the sheet's table is expected to print them. With a = ωRC =
    // 0.6283 the three strings are 717, -450.5 and -32.14.
    std::snprintf(re, sizeof re, "%.4g", 1000 / (1 + a * a));
    std::snprintf(im, sizeof im, "%.4g", -1000 * a / (1 + a * a));
    std::snprintf(phi, sizeof phi, "%.4g", -std::atan(a) * 180 / std::numbers::pi);
    // The worksheet's path is the last argument; the figure's path before it stays empty.
    ASSERT_EQ(HeadlessMain("1" + kRc + "js", "", "", "", Language::German, {}, "", pdf.string()),
              0);
    const std::string asks = page(1), answers = page(2);
    // What the question has to give away. The corner frequency is among it as a row of the table,
    // written 1591.55, while the curve's own label "fg = 1.59 kHz" belongs to the answers.
    for (const std::string both : {"R = 1.0kΩ", "C = 100nF", "f in Hz", "Re Z in Ω", "Im Z in Ω",
                                   "|Z| in Ω", "phi in °", "fg = 1591.55", "1000", "Re Z in kΩ"}) {
        EXPECT_NE(asks.find(both), std::string::npos) << both << "\n" << asks;
        EXPECT_NE(answers.find(both), std::string::npos) << both;
    }
    EXPECT_NE(asks.find("Arbeitsblatt: Ortskurve einer Parallelschaltung"), std::string::npos);
    EXPECT_NE(answers.find("Lösung: Ortskurve einer Parallelschaltung"), std::string::npos);
    // 707.1 is |Z| at the corner frequency, 1000 / √2. Each of these must be absent from page one
    // and present on page two, so a solution printed on the question page fails here.
    for (const std::string& answer : {std::string(re), std::string(im), std::string(phi),
                                      std::string("707.1"), std::string("fg = 1.59 kHz")}) {
        EXPECT_EQ(asks.find(answer), std::string::npos) << answer;
        EXPECT_NE(answers.find(answer), std::string::npos) << answer << "\n" << answers;
    }
    // The status of a pipeline is that of its last command, so 0 means that grep found a page
    // count of exactly 2.
    EXPECT_EQ(Shell("pdfinfo '" + pdf.string() + "' | grep -qE '^Pages: +2$'"), 0);
}

// The extras menu's line writes the worksheet of the curve it was opened from, or of the locus
// of its own it came back from, beside the captures: the same two pages.
TEST_F(Figure, TheExtrasLineKeepsTheWorksheetOfTheCurveBesideTheCaptures) {
    struct Case {
        std::string keys;
        std::vector<std::string> both, answers;
    };
    // At fg the parallel circuit has |Z| = 1000 / √2 = 707.1 and a phase of -45°. The high pass at
    // 1 MHz is 62.8 times above its fg, which gives 1 / √(1 + 1/62.8²) = 0.9999.
    for (const Case& c : {
             Case{"1" + kRc + "js{Extras}5",
                  {"Arbeitsblatt: Ortskurve einer Parallelschaltung", "R = 1.0kΩ", "Re Z in Ω",
                   "fg = 1591.55"},
                  {"Lösung: Ortskurve einer Parallelschaltung", "707.1", "-45"}},
             // An R/L high pass: fg = R / (2π·L) = 15.9 kHz, |U2/U1| = 0.7071 there.
             Case{"{Extras}341{Enter}k{Enter}10{Enter}m{Enter}js{Enter}5",
                  {"Arbeitsblatt: Durchlasskurve U2/U1 eines R/L-Hochpasses", "|U2/U1|",
                   "fg = 15915.5", "1000000"},
                  {"Lösung: Durchlasskurve", "0.7071", "0.9999"}},
         }) {
        Clear();
        // No {Print} here: the 5 typed at the end of the keys is what writes the worksheet.
        ASSERT_EQ(RunHeadless(c.keys, dir_.string()).status, 0) << c.keys;
        const fs::path pdf = Only("-worksheet.pdf");
        ASSERT_FALSE(pdf.empty()) << c.keys;
        const auto page = [&](int n) {
            const fs::path text = dir_ / ("page" + std::to_string(n) + ".txt");
            EXPECT_EQ(Shell("pdftotext -enc UTF-8 -f " + std::to_string(n) + " -l " +
                            std::to_string(n) + " '" + pdf.string() + "' '" + text.string() + "'"),
                      0);
            return Slurp(text);
        };
        const std::string asks = page(1), answers = page(2);
        for (const std::string& both : c.both) {
            EXPECT_NE(asks.find(both), std::string::npos) << c.keys << ": " << both;
            // The second page has "Lösung: " where the first has "Arbeitsblatt: ", so the 14
            // characters of that prefix are cut off and only the rest of the title is compared.
            EXPECT_NE(answers.find(both.starts_with("Arbeitsblatt") ? both.substr(14) : both),
                      std::string::npos)
                << c.keys << ": " << both;
        }
        for (const std::string& answer : c.answers) {
            EXPECT_EQ(asks.find(answer), std::string::npos) << c.keys << ": " << answer;
            EXPECT_NE(answers.find(answer), std::string::npos) << c.keys << ": " << answer;
        }
    }
    // Without a curve the line keeps nothing and says so.
    Clear();
    // The folder was just emptied, so any file in it afterwards would come from this run. The
    // status stays 0: having no curve is a message to the user here, not a failure.
    const HeadlessResult none = RunHeadless("{Extras}5", dir_.string());
    ASSERT_EQ(none.status, 0);
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_NE(std::find_if(none.trace.begin(), none.trace.end(),
                           [](const std::string& line) {
                               return line.find("Noch keine Kurve") != std::string::npos;
                           }),
              none.trace.end());
}

// The key 1 alone chooses a circuit but enters no values, so the run ends without a curve. Where a
// file was asked for by path that is an error, status 1, unlike the extras line above.
TEST_F(Figure, NoCurveAtTheEndWritesNoFigure) {
    const fs::path svg = dir_ / "figure.svg", pdf = dir_ / "sheet.pdf";
    EXPECT_EQ(HeadlessMain("1", "", "", "", Language::German, {}, svg.string()), 1);
    EXPECT_EQ(HeadlessMain("1", "", "", "", Language::German, {}, "", pdf.string()), 1);
    EXPECT_FALSE(fs::exists(svg));
    // Covers the worksheet too, and any other file a failed run might leave behind.
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace ok
