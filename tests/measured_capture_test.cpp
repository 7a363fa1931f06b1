// With measured points loaded, the capture key also writes them against the curve.
#include "host/measured_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_run.h"
#include "host/measured_file.h"
#include "locus/locus_descriptor.h"
#include "program/measured_points.h"
#include "screen_rig.h"
#include "wien/wien_network.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using Z = std::complex<double>;

// Captures screens through headless runs with measured points loaded, then reads the written
// -measured.csv back and compares its cells with values worked out here on their own. A test plays
// a key string that enters the parts, starts a sweep and prints, with dir_ as the output
// directory; Names and Rows then look at what landed there. Other tests hand a SweptPoints
// straight to MeasuredTable or SaveMeasuredTable, with no run in between. Rows joins every file
// that matches its ending, so a test that loops over several runs must call Clear before each one.
class MeasuredCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("ok_measured_capture_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed earlier process with the same id may have left files here, and these would
        // upset the exact file sets and counts expected below.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The set gives a fixed order whatever order the directory is walked in, so whole listings can
    // be compared with ==.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }
    // The rows of the one file whose name ends so, after its header (which goes to `header`).
    std::vector<std::vector<double>> Rows(const std::string& ending, std::string& header) const {
        std::vector<std::vector<double>> rows;
        // Nothing enforces the "one file": with several matches the rows are run together and
        // header is the last one's, and with none the result is empty and header stays as it was.
        // The ending ".csv" also matches "-measured.csv".
        for (const std::string& name : Names()) {
            if (!name.ends_with(ending)) continue;
            std::ifstream in(dir_ / name);
            std::getline(in, header);
            for (std::string line; std::getline(in, line);) {
                std::vector<double> row;
                std::istringstream cells(line);
                // std::stod throws on an empty cell, so a table whose fitted cells were left blank
                // cannot be read through here. It does take "inf".
                for (std::string cell; std::getline(cells, cell, ',');)
                    row.push_back(std::stod(cell));
                rows.push_back(row);
            }
        }
        return rows;
    }
    // Empties the directory but keeps it, since the next run writes into the same dir_.
    void Clear() const {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }

    fs::path dir_;
};

MeasuredPoints Points(SweptQuantity quantity, std::vector<MeasuredPoint> points) {
    MeasuredPoints m;
    m.quantity = quantity;
    m.points = std::move(points);
    return m;
}

TEST_F(MeasuredCapture, TheTableHoldsEachPointAgainstTheCircuitsFormula) {
    // Worked out again in real arithmetic from the entered parts: R = 1 kΩ, C = 100 nF, and the
    // Wien network with R1 = R2 = 1 kΩ, C1 = C2 = 100 nF, U1 = 10 Vss.
    constexpr double R = 1000, C = 100e-9, U1 = 10;
    // R / (1 + ja) with a = wRC, multiplied out by the conjugate 1 - ja. At 1591.5 Hz a is almost
    // 1, so Z is about 500 - 500j Ohm.
    const auto rcParallel = [](double w) {
        const double a = w * R * C;
        return Z(R / (1 + a * a), -R * a / (1 + a * a));
    };
    // U2 = U1 * jn / (d1 + j*d2) with the denominator made real by its conjugate: jn * (d1 - j*d2)
    // = n*d2 + j*n*d1. At wRC = 1, d1 is 0 and d2 is 3, which leaves U1 * 3 / 9, a third of U1 and
    // purely real.
    const auto wien = [](double w) {
        const double n = w * R * C, d1 = 1 - w * w * R * C * R * C, d2 = 3 * w * R * C;
        const double d = d1 * d1 + d2 * d2;
        return Z(U1 * n * d2 / d, U1 * n * d1 / d);
    };
    struct Case {
        std::string keys;
        MeasuredPoints measured;
        // Takes the angular frequency, while the points carry f in Hz; the loop below converts.
        std::function<Z(double w)> computed;
        const char* header;
    };
    // The impedance case expects the fitted and residual columns and so eleven cells a row; the
    // two U2 cases stop at the per cent column with seven. The U2 key strings differ by one more
    // "js" before the print, and both must give the same formula and header.
    const Case cases[] = {
        {"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}",
         Points(SweptQuantity::Impedance,
                {{100, Z(990, -70)}, {1591.5, Z(520.5, -480.25)}, {20000, Z(1.5, -80)}}),
         rcParallel,
         "f in Hz,Re Z measured in Ohm,Im Z measured in Ohm,Re Z computed in Ohm,Im Z computed "
         "in Ohm,|dZ| in Ohm,|dZ|/|Z| in %,Re Z fitted in Ohm,Im Z fitted in Ohm,Re Z residual "
         "in Ohm,Im Z residual in Ohm"},
        {"71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs{"
         "Print}",
         Points(SweptQuantity::OutputVoltage, {{200, Z(1.1, 1.6)}, {1591.5, Z(3.3, 0.01)}}), wien,
         "f in Hz,Re U2 measured in Vpp,Im U2 measured in Vpp,Re U2 computed in Vpp,Im U2 "
         "computed in Vpp,|dU2| in Vpp,|dU2|/|U2| in %"},
        // On the pass band U2 is the same quantity.
        {"71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}js{Print}",
         Points(SweptQuantity::OutputVoltage, {{50, Z(0.3, 0.9)}}), wien,
         "f in Hz,Re U2 measured in Vpp,Im U2 measured in Vpp,Re U2 computed in Vpp,Im U2 "
         "computed in Vpp,|dU2| in Vpp,|dU2|/|U2| in %"},
    };
    for (const Case& c : cases) {
        Clear();
        // The run is in German and the headers expected are English: the table's column names do
        // not follow the language.
        const HeadlessResult run =
            RunHeadless(c.keys, dir_.string(), {}, {}, Language::German, c.measured);
        ASSERT_EQ(run.status, 0) << c.keys;
        std::string header;
        const std::vector<std::vector<double>> rows = Rows("-measured.csv", header);
        EXPECT_EQ(header, c.header);
        ASSERT_EQ(rows.size(), c.measured.points.size()) << c.keys;
        for (size_t i = 0; i < rows.size(); ++i) {
            const MeasuredPoint& m = c.measured.points[i];
            // The header sets the width: one cell more than it has commas, so a row that is short
            // or too long fails before its cells are indexed.
            ASSERT_EQ(rows[i].size(), std::count(header.begin(), header.end(), ',') + 1u);
            // Compared exactly, so the measured numbers have to be written with enough digits to
            // read back as the same doubles. The computed cells below get a relative tolerance, as
            // the formula here takes another path through the arithmetic.
            EXPECT_EQ(rows[i][0], m.f);
            EXPECT_EQ(rows[i][1], m.value.real());
            EXPECT_EQ(rows[i][2], m.value.imag());
            const Z want = c.computed(2 * std::numbers::pi * m.f);
            const double size = std::abs(want);
            EXPECT_NEAR(rows[i][3], want.real(), 1e-12 * size) << c.keys << " at " << m.f;
            EXPECT_NEAR(rows[i][4], want.imag(), 1e-12 * size) << c.keys << " at " << m.f;
            // For the first case at 100 Hz the formula gives about 996.07 - 62.58j against the
            // measured 990 - 70j: a distance of about 9.58 Ohm, or 0.96 % of |Z| = 998 Ohm. The
            // divisor is the computed size, not the measured one.
            const double d = std::hypot(m.value.real() - want.real(), m.value.imag() - want.imag());
            EXPECT_NEAR(rows[i][5], d, 1e-9 * size) << c.keys << " at " << m.f;
            EXPECT_NEAR(rows[i][6], 100 * d / size, 1e-9) << c.keys << " at " << m.f;
        }
        // Beside the capture's picture, table and figure, named as they are.
        std::string stem;
        // The stem is taken from the picture as the run chooses it. If no picture was written it
        // stays empty and the comparison below fails.
        for (const std::string& name : Names())
            if (name.ends_with(".png")) stem = name.substr(0, name.size() - 4);
        EXPECT_EQ(Names(), (std::set<std::string>{stem + ".png", stem + ".csv",
                                                  stem + "-measured.csv", stem + "-figure.svg"}));
    }
}

TEST_F(MeasuredCapture, TheFittedCurveAndEachPointsResidualStandBesideIt) {
    // Points of other parts than the entered ones (R = 1 kΩ, L = 100 mH, C = 100 nF): the fitted
    // curve is theirs, worked out here from the parts' impedances, and the residuals vanish;
    // the computed columns stay the entered circuit's.
    struct Case {
        const char* keys;
        std::function<Z(double w)> points;
    };
    // 1200 Ohm, 90 mH and 110 nF resonate near 1600 Hz, so the five frequencies below lie on both
    // sides of the resonance and the inductive and capacitive parts both show in the points.
    const auto parallel = [](double w) {
        return 1.0 / (1.0 / 1200.0 + 1.0 / Z(0, w * 0.09) + 1.0 / Z(0, -1 / (w * 110e-9)));
    };
    const auto series = [](double w) { return Z(1200, w * 0.09 - 1 / (w * 110e-9)); };
    // The keys after the circuit's digit; "5" or "6" is put in front, so both circuits get the
    // same entered parts.
    const char* rlc = "1{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}js{Print}";
    for (const Case& c : {Case{"5", parallel}, Case{"6", series}}) {
        const std::string keys = c.keys + std::string(rlc);
        // The quantity is left at its default, which has to be the impedance for the Re Z columns
        // expected below.
        MeasuredPoints measured;
        for (double f : {800.0, 1200.0, 1500.0, 1700.0, 2500.0})
            measured.points.push_back({f, c.points(2 * std::numbers::pi * f)});
        Clear();
        ASSERT_EQ(RunHeadless(keys, dir_.string(), {}, {}, Language::German, measured).status, 0);
        std::string header;
        const std::vector<std::vector<double>> rows = Rows("-measured.csv", header);
        ASSERT_TRUE(
            header.ends_with(",Re Z fitted in Ohm,Im Z fitted in Ohm,Re Z residual in "
                             "Ohm,Im Z residual in Ohm"))
            << header;
        ASSERT_EQ(rows.size(), measured.points.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const MeasuredPoint& m = measured.points[i];
            ASSERT_EQ(rows[i].size(), 11u);
            // Computed from the entered parts, not from those behind the points: a table that put
            // the fitted curve in the computed columns would pass the fit checks and fail here.
            const Z entered =
                LocusImpedance(keys[0] == '5' ? CircuitKind::RlcParallel : CircuitKind::RlcSeries,
                               {1000, 0.1f, 100e-9f, 0, "", "", "", ""}, m.f);
            EXPECT_NEAR(rows[i][3], entered.real(), 1e-9 * std::abs(entered)) << keys;
            const double size = std::abs(m.value);
            EXPECT_NEAR(rows[i][7], m.value.real(), 1e-9 * size) << keys << " at " << m.f;
            EXPECT_NEAR(rows[i][8], m.value.imag(), 1e-9 * size) << keys << " at " << m.f;
            EXPECT_NEAR(rows[i][9], 0, 1e-9 * size) << keys << " at " << m.f;
            EXPECT_NEAR(rows[i][10], 0, 1e-9 * size) << keys << " at " << m.f;
        }
    }

    // Noisy points: each residual is the point less the curve at its frequency.
    SweptPoints swept;
    // The circuit kind tells the fit which curve to look for; a sweep started without one, as in
    // the limits test further down, gives a table that ends at the per cent column. The swept
    // function is a constant 1 - j, far from the points, so the fitted values can only come from
    // the points.
    swept.SweepScreenStarts(
        SweptQuantity::Impedance, [](double) { return Z(1, -1); }, CircuitKind::RcSeries);
    const MeasuredPoints noisy =
        Points(SweptQuantity::Impedance,
               {{100, Z(1010, -15900)}, {1000, Z(990, -1600)}, {10000, Z(1002, -158)}});
    const std::string table = MeasuredTable(noisy, swept);
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    // The points are walked in the order given, so the table has to keep one row per point in that
    // order.
    for (const MeasuredPoint& m : noisy.points) {
        ASSERT_TRUE(std::getline(lines, line));
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
        ASSERT_EQ(row.size(), 11u);
        // The residual's sign matters: measured less fitted, so a point above the curve comes out
        // positive.
        EXPECT_DOUBLE_EQ(row[9], m.value.real() - row[7]);
        EXPECT_DOUBLE_EQ(row[10], m.value.imag() - row[8]);
        // R/C series: the real part of the curve is R at every frequency.
        EXPECT_NEAR(row[7], (1010.0 + 990 + 1002) / 3, 20);
    }

    // Points that give no values: the cells stay empty.
    const std::string none =
        MeasuredTable(Points(SweptQuantity::Impedance, {{100, Z(1010, -15900)}}), swept);
    // One point does not settle the fit. The four commas before the line end are the separators of
    // four blank cells after the per cent column, so the row keeps its eleven columns.
    EXPECT_TRUE(none.ends_with(",,,,\n")) << none;
}

// The code blocks of the README's section on measured points, each block's text.
std::vector<std::string> ReadmeMeasuredBlocks() {
    // If the README cannot be opened the loop never runs and the result is empty, which the
    // caller's check on the number of blocks reports.
    std::ifstream in(std::string(OK_SOURCE_DIR) + "/README.md");
    std::vector<std::string> blocks;
    bool inSection = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        // Each third-level heading decides anew whether the section is on. A heading of another
        // level does not end it, and the heading text has to match exactly.
        if (line.starts_with("### ")) inSection = line == "### Measured points over the locus";
        if (!inSection) continue;
        // Only a line of three backticks and nothing else opens or closes a block. A fence with a
        // language name after it would go unseen, and its closing line would then open a block,
        // shifting all those after it.
        if (line == "```") {
            if (!inBlock) blocks.emplace_back();
            inBlock = !inBlock;
        } else if (inBlock) {
            blocks.back() += line + "\n";
        }
    }
    return blocks;
}

TEST_F(MeasuredCapture, TheReadmesExampleIsWhatTheProgramWrites) {
    // Its first table, loaded over R = 1 kΩ and C = 100 nF in parallel, gives its last block.
    const std::vector<std::string> blocks = ReadmeMeasuredBlocks();
    // The order of the blocks in the section counts: the first is the input and the last the
    // expected output. The minimum of three also makes front and back safe to call.
    ASSERT_GE(blocks.size(), 3u);
    const MeasuredRead read = ReadMeasuredPoints(blocks.front());
    ASSERT_TRUE(read.ok) << read.fault;
    ASSERT_EQ(RunHeadless("11{Enter}k{Enter}100{Enter}n{Enter}js{Print}", dir_.string(), {}, {},
                          Language::German, read.points)
                  .status,
              0);
    std::string written;
    for (const std::string& name : Names()) {
        if (!name.ends_with("-measured.csv")) continue;
        std::ifstream in(dir_ / name);
        written.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Compared as whole text, so the header, the digits and the final line end in the README must
    // all match.
    EXPECT_EQ(written, blocks.back());
}

TEST_F(MeasuredCapture, NoTableWithoutPointsOfTheScreensQuantityOrWithoutASweep) {
    const MeasuredPoints z = Points(SweptQuantity::Impedance, {{100, Z(990, -70)}});
    const MeasuredPoints u2 = Points(SweptQuantity::OutputVoltage, {{100, Z(1, 1)}});
    struct Case {
        const char* keys;
        MeasuredPoints measured;
        // Files expected after the print: picture, table and figure make 3 once a sweep has run,
        // and a print with no sweep before it leaves 1.
        size_t files;
    };
    // In turn: no points loaded, U2 points over an impedance screen, and impedance points with no
    // sweep to set them against.
    for (const Case& c :
         {Case{"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}", {}, 3},
          Case{"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}", u2, 3}, Case{"{Print}", z, 1}}) {
        Clear();
        ASSERT_EQ(RunHeadless(c.keys, dir_.string(), {}, {}, Language::German, c.measured).status,
                  0)
            << c.keys;
        EXPECT_EQ(Names().size(), c.files) << c.keys;
        for (const std::string& name : Names()) EXPECT_FALSE(name.ends_with("-measured.csv"));
    }
}

TEST_F(MeasuredCapture, AMessageSaysWhatWasWritten) {
    SweptPoints swept;
    swept.SweepScreenStarts(SweptQuantity::Impedance, [](double) { return Z(1, -1); });
    CaptureResult saved;
    saved.saved = true;
    // The picture itself is never created here; its path alone supplies the directory and the stem
    // for the table's name.
    saved.png = (dir_ / "ortskurven-20260101-120000.png").string();
    saved.message = "saved it";
    SaveMeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(1, -2)}, {2, Z(2, -1)}}), swept,
                      saved, Language::English);
    EXPECT_EQ(saved.measuredCsv, (dir_ / "ortskurven-20260101-120000-measured.csv").string());
    EXPECT_EQ(saved.message,
              "saved it and ortskurven-20260101-120000-measured.csv (2 measured points)");
    // A name that is taken is not replaced.
    CaptureResult again = saved;
    again.message = "saved it";
    SaveMeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(1, -2)}}), swept, again,
                      Language::English);
    EXPECT_EQ(again.message, "saved it; the measured points not saved (the name is taken)");
    std::string header;
    // Still the two rows of the first save; had the second replaced the file there would be one.
    EXPECT_EQ(Rows("-measured.csv", header).size(), 2u);
}

// No nan in the table, whatever the entered values, at every frequency the reader takes and for
// every value it may give: the per cent column takes its limits where the division has none.
TEST(MeasuredTable, HoldsNoNanForAnyValuesAtAnyFrequencyRead) {
    // From the smallest positive float to nearly the largest, so that products and quotients of
    // parts run into underflow and overflow.
    const float parts[] = {1.4e-45f, 1e-30f, 1e-9f, 1, 1e9f, 3.4e38f};
    const double frequencies[] = {kLeastMeasuredHz, 1e-3, 1, 1591.5, 1e6, 1e9, kMostMeasuredHz};
    const double values[] = {0, 1e-300, 1, -1e300, 1.7976931348623157e308};
    test::ScreenRig rig;
    size_t rows = 0;
    auto check = [&rows](const MeasuredPoints& measured, const SweptPoints& swept) {
        const std::string table = MeasuredTable(measured, swept);
        ASSERT_EQ(table.find("nan"), std::string::npos) << table;
        // Counts the line ends that have text after them. The header's own line end stands for the
        // first row and the table's last one is left out, so the count is the number of data rows.
        for (size_t at = table.find('\n'); at + 1 < table.size(); at = table.find('\n', at + 1))
            ++rows;
    };
    for (const float R : parts)
        for (const float L : parts)
            for (const float C : parts) {
                ComponentValues v;
                // U1 borrows C's value and the Wien network below borrows all three, so the three
                // loops drive every screen through the extremes without further nesting.
                v.R = R, v.L = L, v.C = C, v.U1 = C;
                rig.p.values = v;
                rig.p.wien.R1 = R, rig.p.wien.C1 = C, rig.p.wien.R2 = L, rig.p.wien.C2 = L;
                std::vector<std::function<void(Program&)>> screens;
                for (int k = 1; k <= 6; ++k)
                    screens.emplace_back([k, v](Program& p) {
                        ReportSweepScreen(p, SweptQuantity::Impedance, [k, v](double f) {
                            return LocusImpedance(static_cast<CircuitKind>(k), v, f);
                        });
                    });
                screens.emplace_back(
                    [](Program& p) { ReportWienSweep(p, SweptQuantity::OutputVoltage); });
                for (const auto& start : screens) {
                    SweptPoints swept;
                    // The screen reports its quantity and its formula to this observer as it
                    // starts. The pointer has to be cleared again before swept goes out of scope,
                    // since rig.p outlives it.
                    rig.p.sweepObserver = &swept;
                    start(rig.p);
                    rig.p.sweepObserver = nullptr;
                    swept.bands = {{10, 1, 1}};
                    MeasuredPoints measured;
                    measured.quantity = swept.quantity;
                    for (const double f : frequencies) {
                        for (const double x : values) measured.points.push_back({f, Z(x, -x)});
                        // A measured value equal to the computed one. Where the formula overflows
                        // to infinity, plain subtraction would be inf - inf, which is nan.
                        measured.points.push_back({f, swept.valueAt(f)});
                    }
                    check(measured, swept);
                }
            }
    // 6 * 6 * 6 choices of parts, 7 screens, and 42 rows each: 7 frequencies times 5 values and
    // the computed one. The count shows that no table came out short, which a search for "nan"
    // alone would not notice.
    EXPECT_EQ(rows, 216u * 7 * 42);
    // The limits: the same value where the formula gives 0, and a computed value beyond every
    // number.
    SweptPoints zero;
    zero.SweepScreenStarts(SweptQuantity::Impedance, [](double) { return Z(0, 0); });
    zero.bands = {{10, 1, 1}};
    const std::string same = MeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(0, 0)}}), zero);
    // 0 / 0 has no value; with no distance between the two the per cent cell is 0.
    EXPECT_TRUE(same.ends_with(" in %\n1,0,0,0,0,0,0\n")) << same;
    SweptPoints infinite;
    infinite.SweepScreenStarts(SweptQuantity::Impedance, [](double) {
        return Z(1000, -std::numeric_limits<double>::infinity());
    });
    infinite.bands = {{10, 1, 1}};
    const std::string limit =
        MeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(1, 0)}}), infinite);
    // As the computed value grows without bound the distance grows with it and their ratio tends
    // to 1, hence 100 % beside an infinite distance.
    EXPECT_TRUE(limit.ends_with(",inf,100\n")) << limit;
}

// The README's circuit-5 example captures 11,131 points; its table reads back, thinned evenly.
TEST_F(MeasuredCapture, TheCapturesOwnTableReadsBackThinnedEvenly) {
    // No measured points are passed, so the capture's own table is the one .csv in the directory
    // and the searches by ".csv" below find nothing else.
    const HeadlessResult run = RunHeadless(
        "51{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}js{Print}", dir_.string());
    ASSERT_EQ(run.status, 0);
    std::string csv, header;
    for (const std::string& name : Names())
        if (name.ends_with(".csv")) csv = (dir_ / name).string();
    const std::vector<std::vector<double>> rows = Rows(".csv", header);
    ASSERT_EQ(rows.size(), 11131u);
    const MeasuredLoad load = LoadMeasuredFile(csv, Language::English);
    ASSERT_TRUE(load.ok) << load.message;
    EXPECT_TRUE(load.thinned);
    EXPECT_EQ(load.message,
              "measured points from " + csv + " (10000 points, taken evenly from its 11131)");
    const std::vector<MeasuredPoint>& points = load.points.points;
    ASSERT_EQ(points.size(), kMaxMeasuredPoints);
    for (size_t i = 0; i < points.size(); ++i) {
        // i * 11130 / 9999 rounded to the nearest whole row, where 11130 and 9999 are the last
        // indices of the two tables. i = 0 gives 0, i = 5000 gives 5566 (from 5565.56) and i =
        // 9999 gives 11130.
        const size_t row = (i * 11130 + 4999) / 9999;  // evenly, the first and the last kept
        EXPECT_EQ(points[i].f, rows[row][0]) << i;
        EXPECT_EQ(points[i].value.real(), rows[row][1]) << i;
    }
    EXPECT_EQ(points.back().f, rows.back()[0]);
    // Another table of as many rows is refused, at its 10001st point.
    std::string other = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    for (const auto& row : rows) other += DoubleText(row[0]) + ",1,2\n";
    const MeasuredRead more = ReadMeasuredPoints(other);
    EXPECT_EQ(more.line, 10002);
    EXPECT_EQ(more.fault, "more than 10000 points");
}

// The gain U2/U1 of a network analyzer is tabled as U2 for the entered U1.
TEST_F(MeasuredCapture, TheGainIsTabledAsU2ForTheEnteredU1) {
    // -9.54 dB is 20 * log10(1/3), and channel 1 at 0 dB leaves it as the whole gain. The points
    // carry no U1, so the volts in the table depend on the 10 entered in the run below.
    const MeasuredRead read = ReadMeasuredPoints(
        "Frequency (Hz),Channel 1 Magnitude (dB),Channel 2 Magnitude (dB),Channel 2 Phase (deg)\n"
        "1591.5,0,-9.5424250943932485,0\n");
    ASSERT_TRUE(read.ok) << read.fault;
    ASSERT_EQ(RunHeadless("71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{"
                          "Enter}jsjs{Print}",
                          dir_.string(), {}, {}, Language::German, read.points)
                  .status,
              0);
    std::string header;
    const std::vector<std::vector<double>> rows = Rows("-measured.csv", header);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0][1], 10.0 / 3, 1e-12);  // -9.54 dB of 10 Vss: a third
    EXPECT_NEAR(rows[0][2], 0, 1e-12);
    // 1591.5 Hz lies just below fo = 1591.55 Hz, where U2 is exactly a third of U1; the small
    // phase left over puts the two about 0.002 % apart.
    EXPECT_LT(rows[0][6], 0.01);  // the computed U2 at fo, within 0.01 %
}

}  // namespace
}  // namespace ok
