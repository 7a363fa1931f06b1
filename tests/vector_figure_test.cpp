// The vector figure of a curve: an SVG that a renderer draws, whose curve gives back the capture
// table's numbers, and a PDF whose text holds the title and the values. Both are read by other
// programs (rsvg-convert, pdftotext), not by the code that wrote them.
#include "host/vector_figure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_run.h"
#include "host/host_entries.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

const std::string kRc = "1{Enter}k{Enter}100{Enter}n{Enter}";
const std::string kRl = "1{Enter}k{Enter}100{Enter}m{Enter}";
const std::string kWien =
    "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}";

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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
        fs::path found;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename();
            if (name.size() >= ending.size() &&
                name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
                EXPECT_TRUE(found.empty()) << "two files end in " << ending;
                found = e.path();
            }
        }
        return found;
    }
    void Clear() const {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }
    // The exit status of a shell command.
    static int Shell(const std::string& command) {
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir_;
};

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
    double sx = 0, sy = 0;
    std::vector<std::array<double, 2>> points;
};

// The value of the attribute `name` of the element that starts at `at`.
std::string Attribute(const std::string& svg, size_t at, const std::string& name) {
    const size_t end = svg.find('>', at);
    const size_t start = svg.find(" " + name + "=\"", at);
    if (start == std::string::npos || start > end) return "";
    const size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

std::vector<Curve> CurvesOf(const std::string& svg) {
    std::vector<Curve> curves;
    for (size_t at = svg.find("<path class=\"curve\""); at != std::string::npos;
         at = svg.find("<path class=\"curve\"", at + 1)) {
        Curve c;
        c.sx = std::stod(Attribute(svg, at, "data-scale-x"));
        c.sy = std::stod(Attribute(svg, at, "data-scale-y"));
        std::istringstream d(Attribute(svg, at, "d"));
        for (std::string x, y; d >> x >> y;)
            c.points.push_back({std::stod(x.substr(1)), std::stod(y)});
        curves.push_back(std::move(c));
    }
    return curves;
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

TEST_F(Figure, TheCurveIsTheCaptureTablesValuesAndRenders) {
    // Each curve of the figure against its columns of the table: the pass band's x is log10 f,
    // a locus's the real part; the second column its y.
    struct Column {
        int x, y;
        bool logX;
    };
    struct Case {
        std::string keys;
        std::vector<Column> curves;
        std::vector<std::string> texts;
    };
    const std::vector<Column> locus = {{1, 2, false}};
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
        ASSERT_EQ(RunHeadless(c.keys + "{Print}", dir_.string()).status, 0) << c.keys;
        const fs::path svgPath = Only("-figure.svg");
        ASSERT_FALSE(svgPath.empty()) << c.keys;
        const std::string svg = Slurp(svgPath);
        EXPECT_EQ(Shell("rsvg-convert -o '" + (dir_ / "drawn.png").string() + "' '" +
                        svgPath.string() + "'"),
                  0)
            << c.keys;
        EXPECT_GT(fs::file_size(dir_ / "drawn.png"), 1000u) << c.keys;
        for (const std::string& text : c.texts)
            EXPECT_NE(svg.find(">" + text), std::string::npos) << c.keys << ": " << text;

        const auto rows = TableRows(Slurp(Only(".csv")));
        const std::vector<Curve> curves = CurvesOf(svg);
        ASSERT_EQ(curves.size(), c.curves.size()) << c.keys;
        for (size_t k = 0; k < curves.size(); ++k) {
            const Curve& curve = curves[k];
            const Column col = c.curves[k];
            ASSERT_GT(curve.points.size(), 100u) << c.keys;
            // Each point is a row of the table, in the table's order.
            size_t row = 0;
            for (const auto& point : curve.points) {
                const double x = point[0] / curve.sx, y = point[1] / curve.sy;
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
    measured.points = {{1000, {500, -400}}, {2000, {300, -450}}, {5000, {90, -280}}};
    struct Case {
        std::string keys;
        Language language;
        std::vector<std::string> texts;
        MeasuredPoints measured = {};
    };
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
        ASSERT_EQ(Shell("pdftotext -enc UTF-8 '" + pdf.string() + "' '" +
                        (dir_ / "figure.txt").string() + "'"),
                  0);
        const std::string text = Slurp(dir_ / "figure.txt");
        for (const std::string& want : c.texts)
            EXPECT_NE(text.find(want), std::string::npos) << c.keys << ": " << want << "\n" << text;
    }
}

TEST_F(Figure, NoCurveAtTheEndWritesNoFigure) {
    const fs::path svg = dir_ / "figure.svg";
    EXPECT_EQ(HeadlessMain("1", "", "", "", Language::German, {}, svg.string()), 1);
    EXPECT_FALSE(fs::exists(svg));
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace ok
