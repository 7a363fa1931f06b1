// With measured points loaded, the capture key also writes them against the curve.
#include "host/measured_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

#include "host/headless_run.h"
#include "program/measured_points.h"

namespace ok {
namespace {

namespace fs = std::filesystem;
using Z = std::complex<double>;

class MeasuredCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_measured_capture_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }
    // The rows of the one file whose name ends so, after its header (which goes to `header`).
    std::vector<std::vector<double>> Rows(const std::string& ending, std::string& header) const {
        std::vector<std::vector<double>> rows;
        for (const std::string& name : Names()) {
            if (!name.ends_with(ending)) continue;
            std::ifstream in(dir_ / name);
            std::getline(in, header);
            for (std::string line; std::getline(in, line);) {
                std::vector<double> row;
                std::istringstream cells(line);
                for (std::string cell; std::getline(cells, cell, ',');)
                    row.push_back(std::stod(cell));
                rows.push_back(row);
            }
        }
        return rows;
    }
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
    const auto rcParallel = [](double w) {
        const double a = w * R * C;
        return Z(R / (1 + a * a), -R * a / (1 + a * a));
    };
    const auto wien = [](double w) {
        const double n = w * R * C, d1 = 1 - w * w * R * C * R * C, d2 = 3 * w * R * C;
        const double d = d1 * d1 + d2 * d2;
        return Z(U1 * n * d2 / d, U1 * n * d1 / d);
    };
    struct Case {
        std::string keys;
        MeasuredPoints measured;
        std::function<Z(double w)> computed;
        const char* header;
    };
    const Case cases[] = {
        {"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}",
         Points(SweptQuantity::Impedance,
                {{100, Z(990, -70)}, {1591.5, Z(520.5, -480.25)}, {20000, Z(1.5, -80)}}),
         rcParallel,
         "f in Hz,Re Z measured in Ohm,Im Z measured in Ohm,Re Z computed in Ohm,Im Z computed "
         "in Ohm,|dZ| in Ohm,|dZ|/|Z| in %"},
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
        const HeadlessResult run =
            RunHeadless(c.keys, dir_.string(), {}, {}, Language::German, c.measured);
        ASSERT_EQ(run.status, 0) << c.keys;
        std::string header;
        const std::vector<std::vector<double>> rows = Rows("-measured.csv", header);
        EXPECT_EQ(header, c.header);
        ASSERT_EQ(rows.size(), c.measured.points.size()) << c.keys;
        for (size_t i = 0; i < rows.size(); ++i) {
            const MeasuredPoint& m = c.measured.points[i];
            ASSERT_EQ(rows[i].size(), 7u);
            EXPECT_EQ(rows[i][0], m.f);
            EXPECT_EQ(rows[i][1], m.value.real());
            EXPECT_EQ(rows[i][2], m.value.imag());
            const Z want = c.computed(2 * std::numbers::pi * m.f);
            const double size = std::abs(want);
            EXPECT_NEAR(rows[i][3], want.real(), 1e-12 * size) << c.keys << " at " << m.f;
            EXPECT_NEAR(rows[i][4], want.imag(), 1e-12 * size) << c.keys << " at " << m.f;
            const double d = std::hypot(m.value.real() - want.real(), m.value.imag() - want.imag());
            EXPECT_NEAR(rows[i][5], d, 1e-9 * size) << c.keys << " at " << m.f;
            EXPECT_NEAR(rows[i][6], 100 * d / size, 1e-9) << c.keys << " at " << m.f;
        }
        // Beside the capture's picture and table, named as they are.
        std::string stem;
        for (const std::string& name : Names())
            if (name.ends_with(".png")) stem = name.substr(0, name.size() - 4);
        EXPECT_EQ(Names(),
                  (std::set<std::string>{stem + ".png", stem + ".csv", stem + "-measured.csv"}));
    }
}

// The code blocks of the README's section on measured points, each block's text.
std::vector<std::string> ReadmeMeasuredBlocks() {
    std::ifstream in(std::string(OK_SOURCE_DIR) + "/README.md");
    std::vector<std::string> blocks;
    bool inSection = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("### ")) inSection = line == "### Measured points over the locus";
        if (!inSection) continue;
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
    EXPECT_EQ(written, blocks.back());
}

TEST_F(MeasuredCapture, NoTableWithoutPointsOfTheScreensQuantityOrWithoutASweep) {
    const MeasuredPoints z = Points(SweptQuantity::Impedance, {{100, Z(990, -70)}});
    const MeasuredPoints u2 = Points(SweptQuantity::OutputVoltage, {{100, Z(1, 1)}});
    struct Case {
        const char* keys;
        MeasuredPoints measured;
        size_t files;
    };
    for (const Case& c :
         {Case{"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}", {}, 2},
          Case{"11{Enter}k{Enter}100{Enter}n{Enter}js{Print}", u2, 2}, Case{"{Print}", z, 1}}) {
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
    saved.png = (dir_ / "ortskurven-20260101-120000.png").string();
    saved.message = "saved it";
    SaveMeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(1, -2)}, {2, Z(2, -1)}}), swept,
                      saved);
    EXPECT_EQ(saved.measuredCsv, (dir_ / "ortskurven-20260101-120000-measured.csv").string());
    EXPECT_EQ(saved.message,
              "saved it and ortskurven-20260101-120000-measured.csv (2 measured points)");
    // A name that is taken is not replaced.
    CaptureResult again = saved;
    again.message = "saved it";
    SaveMeasuredTable(Points(SweptQuantity::Impedance, {{1, Z(1, -2)}}), swept, again);
    EXPECT_EQ(again.message, "saved it; the measured points not saved (the name is taken)");
    std::string header;
    EXPECT_EQ(Rows("-measured.csv", header).size(), 2u);
}

}  // namespace
}  // namespace ok
