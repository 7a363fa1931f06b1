// The capture key: the files it saves, their names and folder, the table of the points swept so
// far with the circuit's own values, and a run that goes on as if the key had not been pressed.
#include "host/capture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>

#include "e2e.h"
#include "host/png_encode.h"
#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "screen_rig.h"
#include "wien/wien_network.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

// R = 1 kΩ, C = 100 nF (circuit 1) and the Wien network with R1 = R2 = 1 kΩ, C1 = C2 = 100 nF
// and U1 = 10 Vss, each up to the "Recht so ?" question.
constexpr const char* kRc =
    "1"
    "1{Enter}k{Enter}"
    "100{Enter}n{Enter}";
constexpr const char* kWien =
    "7"
    "1{Enter}k{Enter}"
    "100{Enter}n{Enter}"
    "1{Enter}k{Enter}"
    "100{Enter}n{Enter}"
    "10{Enter}";

class Capture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_capture_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_);
    }

    std::string Dir() const { return dir_.string(); }
    std::set<std::string> Names(const fs::path& dir) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
        return names;
    }
    // The one file of the folder whose name ends so.
    std::string Only(const std::string& ending) const {
        std::string found;
        for (const std::string& name : Names(dir_)) {
            if (name.size() < ending.size() ||
                name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
                continue;
            EXPECT_TRUE(found.empty()) << "two files end in " << ending;
            found = name;
        }
        return found.empty() ? "" : Get(dir_ / found);
    }
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Clear() const {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }

    fs::path dir_;
};

// The table's header and its rows of numbers.
struct Table {
    std::string header;
    std::vector<std::vector<double>> rows;
};

Table ReadTable(const std::string& csv) {
    Table t;
    std::istringstream in(csv);
    std::getline(in, t.header);
    for (std::string line; std::getline(in, line);) {
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            size_t used = 0;
            row.push_back(std::stod(cell, &used));
            EXPECT_EQ(used, cell.size()) << line;
        }
        t.rows.push_back(row);
    }
    return t;
}

std::vector<std::string> WithoutCaptures(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace)
        if (line.find("\"op\":\"capture\"") == std::string::npos) out.push_back(line);
    return out;
}

TEST_F(Capture, TheRunGoesOnAsIfTheKeyHadNotBeenPressed) {
    // The key pressed after `wait` seconds, against a run that waits that half second longer
    // for the next key instead.
    struct Case {
        const char* name;
        std::string before;
        const char* wait;
        const char* longer;
        std::string after;
        bool table;
    };
    for (const Case& c : {
             Case{"menu", "", "0.5", "1", "a", false},
             Case{"value entry",
                  "1"
                  "1{Enter}",
                  "0.5", "1", "k{Enter}", false},
             Case{"slow sweep", std::string(kRc) + "jl", "2", "2.5", "{F12}", true},
             Case{"after the sweep", std::string(kRc) + "js", "0.5", "1", "x", true},
             Case{"pass band, slow", std::string(kWien) + "jl", "3", "3.5", "{F12}", true},
             Case{"Wien locus, asking the speed", std::string(kWien) + "jsj", "0.5", "1", "s",
                  true},
         }) {
        Clear();
        const HeadlessResult with =
            RunHeadless(c.before + "{wait:" + c.wait + "}{Print}" + c.after, Dir());
        const HeadlessResult without = RunHeadless(c.before + "{wait:" + c.longer + "}" + c.after);
        ASSERT_EQ(with.status, 0) << c.name;
        EXPECT_EQ(WithoutCaptures(with.trace), without.trace) << c.name;
        EXPECT_EQ(with.stateLine, without.stateLine) << c.name;
        EXPECT_EQ(with.screen.Pixels(), without.screen.Pixels()) << c.name;
        EXPECT_EQ(with.trace.size(), without.trace.size() + 1) << c.name;
        const size_t files = Names(dir_).size();
        // With a sweep: the picture, its table and its figure.
        EXPECT_EQ(files, c.table ? 3u : 1u) << c.name;
        EXPECT_EQ(Only(".png").substr(1, 3), "PNG") << c.name;
        if (c.table) {
            EXPECT_EQ(Only("-figure.svg").rfind("<?xml", 0), 0u) << c.name;
        }
    }
}

TEST_F(Capture, ThePictureIsTheScreenAndTheTableItsPointsSoFar) {
    // Slow: one point a tick, each with its readout. Captured in the middle of the sweep, the
    // table holds exactly the points whose readout came before the key, at their frequencies.
    const test::Run slow{RunHeadless(std::string(kRc) + "jl{wait:3}{Print}{F12}", Dir())};
    std::vector<std::string> readouts;
    long points = -2;
    for (const std::string& line : slow.result.trace) {
        if (line.find("\"op\":\"capture\"") != std::string::npos) {
            points = std::stol(*test::JsonField(line, "points"));
            break;
        }
        if (test::JsonField(line, "x") == "155" && test::JsonField(line, "y") == "466")
            readouts.push_back(*test::JsonField(line, "text"));
    }
    ASSERT_GT(readouts.size(), 40u);
    EXPECT_EQ(points, static_cast<long>(readouts.size()));
    const Table table = ReadTable(Only(".csv"));
    EXPECT_EQ(table.header, "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees");
    ASSERT_EQ(table.rows.size(), readouts.size());
    for (size_t i = 0; i < readouts.size(); ++i) {
        // "   0.010kHz": the readout's kHz with three decimals.
        EXPECT_NEAR(table.rows[i][0] / 1000, std::stod(readouts[i]), 0.0005 + 1e-9) << i;
        EXPECT_EQ(table.rows[i].size(), 5u);
    }

    // Fast, after the sweep: the program waits for a key and draws nothing more, so the picture
    // is the one the run ends with; the table holds all 1895 points, 10 Hz to 1 MHz.
    Clear();
    const HeadlessResult done = RunHeadless(std::string(kRc) + "js{Print}", Dir());
    EXPECT_EQ(Only(".png"), EncodePng(done.screen));
    const Table all = ReadTable(Only(".csv"));
    ASSERT_EQ(all.rows.size(), 1895u);
    EXPECT_EQ(all.rows.front()[0], 10);
    EXPECT_EQ(all.rows[90][0], 100);  // the end of the first decade and the start of the next
    EXPECT_EQ(all.rows[91][0], 100);
    EXPECT_EQ(all.rows[92][0], 102);
    EXPECT_EQ(all.rows.back()[0], 1e6);
}

TEST_F(Capture, TheTableHoldsEachCircuitsOwnValues) {
    // The values worked out again in real arithmetic from the entered parts: R = 1 kΩ,
    // L = 100 mH, C = 100 nF; the Wien network as kWien.
    constexpr double R = 1000, L = 0.1, C = 100e-9, U1 = 10;
    using Value = std::function<std::complex<double>(double w)>;
    const std::string rl =
        "1{Enter}k{Enter}"
        "100{Enter}m{Enter}";
    const std::string rc =
        "1{Enter}k{Enter}"
        "100{Enter}n{Enter}";
    const std::string rlc = rl + "100{Enter}n{Enter}";
    struct Case {
        std::string keys;
        const char* header;
        Value value;
    };
    const char* impedance = "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees";
    const Value wien = [](double w) {
        // U2 / U1 = jωR2C1 / (1 − ω²R1C1R2C2 + jω(R1C1 + R2C2 + R2C1)), R1 = R2, C1 = C2.
        const double n = w * R * C, d1 = 1 - w * w * R * C * R * C, d2 = 3 * w * R * C;
        const double d = d1 * d1 + d2 * d2;
        return std::complex<double>(U1 * n * d2 / d, U1 * n * d1 / d);
    };
    for (const Case& c : {
             Case{"1" + rc + "js{Print}", impedance,
                  [](double w) {
                      const double a = w * R * C;
                      return std::complex<double>(R / (1 + a * a), -R * a / (1 + a * a));
                  }},
             Case{"2" + rl + "js{Print}", impedance,
                  [](double w) {
                      const double b = w * L, d = R * R + b * b;
                      return std::complex<double>(R * b * b / d, R * R * b / d);
                  }},
             Case{"3" + rc + "js{Print}", impedance,
                  [](double w) { return std::complex<double>(R, -1 / (w * C)); }},
             Case{"4" + rl + "js{Print}", impedance,
                  [](double w) { return std::complex<double>(R, w * L); }},
             Case{"5" + rlc + "js{Print}", impedance,
                  [](double w) {
                      const double G = 1 / R, B = w * C - 1 / (w * L), d = G * G + B * B;
                      return std::complex<double>(G / d, -B / d);
                  }},
             Case{"6" + rlc + "js{Print}", impedance,
                  [](double w) { return std::complex<double>(R, w * L - 1 / (w * C)); }},
             Case{std::string(kWien) + "js{Print}", "f in Hz,U2 in Vpp,phase in degrees", wien},
             Case{std::string(kWien) + "jsjs{Print}",
                  "f in Hz,Re U2 in Vpp,Im U2 in Vpp,|U2| in Vpp,phase in degrees", wien},
         }) {
        Clear();
        ASSERT_EQ(RunHeadless(c.keys, Dir()).status, 0) << c.keys;
        const Table table = ReadTable(Only(".csv"));
        EXPECT_EQ(table.header, c.header) << c.keys;
        ASSERT_GT(table.rows.size(), 400u) << c.keys;
        const bool passBand = table.header.find("Re ") == std::string::npos;
        for (const std::vector<double>& row : table.rows) {
            ASSERT_EQ(row.size(), passBand ? 3u : 5u) << c.keys;
            const std::complex<double> want = c.value(2 * std::numbers::pi * row[0]);
            const double size = std::abs(want);
            if (!passBand) {
                EXPECT_NEAR(row[1], want.real(), 1e-12 * size) << c.keys << " at " << row[0];
                EXPECT_NEAR(row[2], want.imag(), 1e-12 * size) << c.keys << " at " << row[0];
            }
            EXPECT_NEAR(row[row.size() - 2], size, 1e-12 * size) << c.keys << " at " << row[0];
            EXPECT_NEAR(row.back(), std::arg(want) * 180 / std::numbers::pi, 1e-9)
                << c.keys << " at " << row[0];
        }
    }
}

// The cells of a table as texts, the header left out.
std::vector<std::vector<std::string>> Cells(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

// Why `cell` is not the shortest text of its double as a table writes it, or "" if it is: it
// reads back whole, no fewer significant digits would (printf's correctly rounded digits, read
// back by strtod), those are its digits, and it has an exponent exactly outside 0.0001 .. 1e16.
std::string NotShortest(const std::string& cell) {
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    if (end != cell.c_str() + cell.size() || cell.empty()) return "does not read back whole";
    if (!std::isfinite(v)) return cell == "inf" || cell == "-inf" ? "" : "not a number";
    if (v == 0) return cell == "0" || cell == "-0" ? "" : "a zero written otherwise";
    char text[40];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
        if (std::strtod(text, nullptr) == v) break;
    }
    std::string want, got;
    for (const char* c = text; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') want += *c;
    for (char c : cell.substr(0, cell.find('e')))
        if (c >= '0' && c <= '9' && !(got.empty() && c == '0')) got += c;
    while (!want.empty() && want.back() == '0') want.pop_back();
    while (!got.empty() && got.back() == '0') got.pop_back();
    if (got != want) return "digits " + got + ", shortest " + want;
    const bool plain = std::fabs(v) >= 1e-4 && std::fabs(v) < 1e16;
    if (plain == (cell.find('e') != std::string::npos))
        return plain ? "an exponent in a plain number" : "no exponent";
    return "";
}

TEST_F(Capture, TheAdmittanceTableHoldsOneOverZCellByCell) {
    // Circuits 1 and 3 from the extras menu: Re Y, Im Y, |Y| in S and the phase, each cell the
    // shortest text of Y worked out here from R = 1 kΩ and C = 100 nF.
    constexpr double R = 1000, C = 100e-9;
    struct Case {
        std::string keys;
        std::complex<double> (*y)(double w);
    };
    for (const Case& c :
         {Case{std::string("{Extras}1") + kRc + "js{Print}",
               [](double w) { return std::complex<double>(1 / R, w * C); }},
          Case{std::string("{Extras}13") + std::string(kRc).substr(1) + "js{Print}",
               [](double w) { return 1.0 / std::complex<double>(R, -1 / (w * C)); }}}) {
        Clear();
        ASSERT_EQ(RunHeadless(c.keys, Dir()).status, 0) << c.keys;
        const std::string csv = Only(".csv");
        const Table table = ReadTable(csv);
        EXPECT_EQ(table.header, "f in Hz,Re Y in S,Im Y in S,|Y| in S,phase in degrees");
        ASSERT_GT(table.rows.size(), 1000u) << c.keys;
        const auto cells = Cells(csv);
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const std::vector<double>& row = table.rows[i];
            ASSERT_EQ(row.size(), 5u);
            const std::complex<double> want = c.y(2 * std::numbers::pi * row[0]);
            EXPECT_NEAR(row[1], want.real(), 1e-12 * std::abs(want)) << row[0];
            EXPECT_NEAR(row[2], want.imag(), 1e-12 * std::abs(want)) << row[0];
            EXPECT_NEAR(row[3], std::abs(want), 1e-12 * std::abs(want)) << row[0];
            EXPECT_NEAR(row[4], std::arg(want) * 180 / std::numbers::pi, 1e-9) << row[0];
            for (const std::string& cell : cells[i]) EXPECT_EQ(NotShortest(cell), "") << cell;
        }
    }
}

TEST_F(Capture, EveryCellIsTheShortestTextOfItsDouble) {
    // Circuit 3 with C = 1e-24 F: |Z| about 1e20 (once written from a buffer never filled);
    // the Wien locus with U1 = 1e30 V; circuit 5 from 10 Hz, whose frequencies are 10, 20, ...
    // (once "1e+01", "2e+01"; its values are not the same doubles in every build: the C++
    // libraries divide complex numbers each their own way).
    const std::string wien1e30 =
        "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}1e30{Enter}jsjs{"
        "Print}";
    struct Case {
        std::string keys;
        size_t row;
        std::vector<std::string> cells;  // the first cells of that row
    };
    for (const Case& c : {
             Case{"31{Enter}k{Enter}1e-24{Enter}{Enter}js{Print}",
                  1,
                  {"1020", "1000", "-1.5603425793323074e+20", "1.5603425793323074e+20", "-90"}},
             Case{wien1e30, 0, {}},
             Case{"51{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}js{Print}", 10, {"20"}},
         }) {
        Clear();
        ASSERT_EQ(RunHeadless(c.keys, Dir()).status, 0) << c.keys;
        const auto rows = Cells(Only(".csv"));
        ASSERT_GT(rows.size(), 1000u) << c.keys;
        if (!c.cells.empty()) {
            const std::vector<std::string>& row = rows[c.row];
            EXPECT_EQ(std::vector(row.begin(), row.begin() + static_cast<long>(c.cells.size())),
                      c.cells)
                << c.keys;
        }
        int wrong = 0;
        for (const auto& row : rows)
            for (const std::string& cell : row)
                if (const std::string why = NotShortest(cell); !why.empty() && ++wrong <= 5)
                    ADD_FAILURE() << c.keys << ": " << cell << ": " << why;
        EXPECT_EQ(wrong, 0) << c.keys;
    }
}

TEST_F(Capture, TheZeroHertzRowHoldsTheLimits) {
    // Circuit 6 with R = 10 MΩ, L = 1 µH, C = 1 pF: its band starts at 0 Hz.
    ASSERT_EQ(RunHeadless(
                  "610{Enter}M{Enter}1{Enter}u{Enter}1{Enter}p{Enter}jl{wait:1}{Print}{F12}", Dir())
                  .status,
              0);
    const auto rows = Cells(Only(".csv"));
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"0", "10000000", "-inf", "inf", "-90"}));

    // Every circuit at 0 Hz, with R = 1 kΩ, L = 100 mH, C = 100 nF (the Wien network with 1 kΩ,
    // 100 nF twice and U1 = 10 Vss): a capacitor in series blocks, a coil in parallel shorts.
    test::ScreenRig rig;
    rig.p.values = {};
    rig.p.values.R = 1000;
    rig.p.values.L = 0.1f;
    rig.p.values.C = 100e-9f;
    rig.p.values.U1 = 10;
    rig.p.wien.R1 = rig.p.wien.R2 = 1000;
    rig.p.wien.C1 = rig.p.wien.C2 = 100e-9f;
    struct Case {
        std::function<void(Program&)> start;
        const char* row;
    };
    auto circuit = [](CircuitKind k) {
        return [k](Program& p) {
            const ComponentValues values = p.values;
            ReportSweepScreen(p, SweptQuantity::Impedance,
                              [k, values](double f) { return LocusImpedance(k, values, f); });
        };
    };
    for (const Case& c : {
             Case{circuit(CircuitKind::RcParallel), "0,1000,0,1000,0\n"},
             Case{circuit(CircuitKind::RlParallel), "0,0,0,0,90\n"},
             Case{circuit(CircuitKind::RcSeries), "0,1000,-inf,inf,-90\n"},
             Case{circuit(CircuitKind::RlSeries), "0,1000,0,1000,0\n"},
             Case{circuit(CircuitKind::RlcParallel), "0,0,0,0,90\n"},
             Case{circuit(CircuitKind::RlcSeries), "0,1000,-inf,inf,-90\n"},
             Case{[](Program& p) { ReportWienSweep(p, SweptQuantity::OutputVoltage); },
                  "0,0,0,0,90\n"},
             Case{[](Program& p) { ReportWienSweep(p, SweptQuantity::PassBand); }, "0,0,90\n"},
         }) {
        SweptPoints swept;
        rig.p.sweepObserver = &swept;
        c.start(rig.p);
        rig.p.sweepObserver = nullptr;
        swept.bands = {{0, 1, 1}};
        const std::string table = SweptTable(swept);
        EXPECT_EQ(table.substr(table.find('\n') + 1), c.row);
    }
}

// A table of many pieces is the same text on one thread as on many, in the order of the sweep;
// a writer that gives up (a cancelled capture) stops the threads at once.
TEST(CaptureTable, IsTheSameOnAnyNumberOfThreads) {
    SweptPoints swept;
    swept.quantity = SweptQuantity::Impedance;
    swept.valueAt = [](double f) { return std::complex<double>(1000, -1e6 / (f + 1)); };
    // Bands of odd lengths, one empty, one from 0 Hz, one whose float additions round.
    swept.bands = {{10, 0.5f, 30001}, {0, 3, 0}, {0, 7, 9000}, {1e6f, 0.1f, 25000}};
    std::string one;
    WriteSweptTable(
        swept, [&](std::string_view piece) { one += piece; }, 1);
    std::istringstream rows(one);
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row, "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees");
    long count = 0;
    swept.ForEachFrequency([&](float f) {
        ASSERT_TRUE(std::getline(rows, row));
        ASSERT_EQ(row.substr(0, row.find(',')), DoubleText(AsDecimal(f))) << count;
        ++count;
    });
    EXPECT_EQ(count, swept.Points());
    EXPECT_FALSE(std::getline(rows, row));

    for (const int threads : {2, 3, 16}) {
        std::string many;
        size_t largest = 0;
        WriteSweptTable(
            swept,
            [&](std::string_view piece) {
                many += piece;
                largest = std::max(largest, piece.size());
            },
            threads);
        EXPECT_EQ(many, one) << threads;
        EXPECT_LT(largest, size_t{1} << 20) << threads;  // a cancel waits at most a piece
    }

    struct GivenUp {};
    int pieces = 0;
    EXPECT_THROW(WriteSweptTable(
                     swept,
                     [&](std::string_view) {
                         if (++pieces == 3) throw GivenUp{};
                     },
                     8),
                 GivenUp);
    EXPECT_EQ(pieces, 3);
    EXPECT_GE(TableThreads(), 1);
}

TEST_F(Capture, NamesNeverReplaceAFile) {
    const std::time_t now = 1798110000;  // some moment; the name says it in local time
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "ortskurven-%Y%m%d-%H%M%S", &local);
    const std::string s = stamp;

    Surface screen;
    SweptPoints sweep;
    sweep.valueAt = [](double f) { return std::complex<double>(f, 0); };
    sweep.bands = {{10, 10, 2}};  // 10 and 20 Hz
    struct Case {
        std::set<std::string> there;
        bool table;
        std::string name;
    };
    for (const Case& c : {
             Case{{}, false, s},
             Case{{}, true, s},
             Case{{s + ".png"}, true, s + "-2"},
             Case{{s + ".csv"}, false, s + "-2"},
             Case{{s + ".png", s + "-2.csv", s + "-3.png"}, true, s + "-4"},
         }) {
        Clear();
        for (const std::string& name : c.there) std::ofstream(dir_ / name) << "old";
        const CaptureResult r = SaveCapture(screen, c.table ? sweep : SweptPoints{}, Dir(), now);
        ASSERT_TRUE(r.saved) << r.message;
        std::set<std::string> want = c.there;
        want.insert(c.name + ".png");
        if (c.table) want.insert(c.name + ".csv");
        EXPECT_EQ(Names(dir_), want) << c.name;
        for (const std::string& name : c.there) EXPECT_EQ(Get(dir_ / name), "old") << name;
        EXPECT_EQ(Get(dir_ / (c.name + ".png")), EncodePng(screen));
        EXPECT_EQ(r.points, c.table ? 2 : -1);
        if (c.table) {
            EXPECT_EQ(Get(dir_ / (c.name + ".csv")), SweptTable(sweep));
        }
        EXPECT_NE(r.message.find(c.name + ".png"), std::string::npos) << r.message;
    }
}

#ifdef OK_BINARY  // the native program as a process of its own
TEST_F(Capture, AFolderThatCannotTakeItSaysWhyAndTheRunGoesOn) {
    // Run as a separate process; an unwritable folder is one of root's own for another user.
    fs::create_directories(dir_ / "locked");
    std::ofstream(dir_ / "file") << "not a folder";
    const bool root = ::geteuid() == 0;
    if (!root) fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string folder;
        const char* reason;
    };
    for (const Case& c :
         {Case{Dir() + "/missing", "no such folder"}, Case{Dir() + "/file", "no such folder"},
          Case{Dir() + "/locked", "Permission denied"}}) {
        const std::string cmd =
            std::string(root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") + "'" +
            OK_BINARY + "' --headless --lang en --keys '" + kRc + "js{Print}x' --capture-dir '" +
            c.folder + "' 2>'" + Dir() + "/err' >/dev/null </dev/null";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.folder;
        EXPECT_EQ(WEXITSTATUS(raw), 0) << c.folder;
        const std::string err = Get(dir_ / "err");
        EXPECT_EQ(err, "ortskurven: capture not saved in " + c.folder + " (" + c.reason +
                           "); going on\n");
        fs::remove(dir_ / "err");
    }
    // In German, the program's own language, the same line says it in German.
    const std::string german = "'" + std::string(OK_BINARY) + "' --headless --keys '" + kRc +
                               "js{Print}x' --capture-dir '" + Dir() + "/missing' 2>'" + Dir() +
                               "/err' >/dev/null </dev/null";
    ASSERT_EQ(std::system(german.c_str()), 0);
    EXPECT_EQ(Get(dir_ / "err"), "ortskurven: Aufnahme nicht gespeichert in " + Dir() +
                                     "/missing (kein solcher Ordner); es geht weiter\n");
    fs::remove(dir_ / "err");
    EXPECT_TRUE(fs::is_empty(dir_ / "locked"));
    EXPECT_EQ(Names(dir_), (std::set<std::string>{"file", "locked"}));
}

#endif

TEST_F(Capture, ThePicturesFolderIsTheUsersOne) {
    const fs::path home = dir_ / "home", config = dir_ / "config", pictures = home / "Bilder";
    fs::create_directories(config);
    fs::create_directories(pictures);
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    struct Case {
        const char* dirs;  // the user-dirs.dirs file (nullptr: none)
        const char* environment;
        fs::path want;
    };
    const std::string elsewhere = (dir_ / "elsewhere").string();
    fs::create_directories(elsewhere);
    const std::string absolute = "XDG_PICTURES_DIR=\"" + elsewhere + "\"\n";
    for (const Case& c : {
             Case{nullptr, nullptr, home},
             Case{"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                  nullptr, pictures},
             Case{"XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", nullptr, home},  // gone: none
             Case{absolute.c_str(), nullptr, elsewhere},
             Case{"# XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, home},
             Case{"XDG_MUSIC_DIR=\"$HOME/Musik\"\n", elsewhere.c_str(), elsewhere},
             Case{"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", elsewhere.c_str(), pictures},
         }) {
        fs::remove(config / "user-dirs.dirs");
        if (c.dirs) std::ofstream(config / "user-dirs.dirs") << c.dirs;
        if (c.environment)
            ::setenv("XDG_PICTURES_DIR", c.environment, 1);
        else
            ::unsetenv("XDG_PICTURES_DIR");
        EXPECT_EQ(PicturesFolder(), c.want.string()) << (c.dirs ? c.dirs : "no file");
    }
    for (const Saved& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

#if !defined(__EMSCRIPTEN__)  // the browser build starts no processes
// The peak of this process's resident memory so far, in KiB.
long PeakKib() {
    std::ifstream in("/proc/self/status");
    for (std::string key; in >> key;) {
        long kib = 0;
        if (key == "VmHWM:" && in >> kib) return kib;
    }
    return 0;
}

// PicturesFolder in a child process with HOME and XDG_CONFIG_HOME set, bounded in time (5 s) and
// in memory (64 MiB more than it has at the start; not in checked builds, whose shadow memory
// takes the address space): what it answered, or how it failed. It may use 8 MiB: reading a few
// lines needs far less.
std::string PicturesFolderBounded(const fs::path& home, const fs::path& config) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::unsetenv("XDG_PICTURES_DIR");
#if !defined(__SANITIZE_ADDRESS__)
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t bytes = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64 << 20);
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        ::alarm(5);
        const long before = PeakKib();
        std::string answer = PicturesFolder();
        const long used = PeakKib() - before;
        if (used > 8 * 1024) answer = "used " + std::to_string(used / 1024) + " MiB";
        const bool written =
            ::write(out[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(out[1]);
    std::string answer;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) answer.append(buf, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hung"
                                           : "killed by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? answer : "failed";
}

// The user-dirs file is a few lines: it is read only when it is a regular file of at most
// 64 KiB. A pipe (which would wait for a writer for ever), a device that never ends, a folder
// or a larger file count as no file: the pictures go to the home folder then.
TEST_F(Capture, OnlyASmallRegularUserDirsFileIsRead) {
    const fs::path home = dir_ / "home", config = dir_ / "config", pictures = home / "Bilder";
    fs::create_directories(config);
    fs::create_directories(pictures);
    const fs::path dirs = config / "user-dirs.dirs";
    const std::string line = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Comment lines that fill the file up to 64 KiB with the line.
    auto padding = [&line](size_t extra) {
        return "# " + std::string(64 * 1024 - line.size() - 3 + extra, '-') + "\n";
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        fs::path want;
    };
    for (const Case& c : {
             Case{"a pipe", [&] { ASSERT_EQ(::mkfifo(dirs.c_str(), 0600), 0); }, home},
             Case{"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", dirs); }, home},
             Case{"a folder", [&] { fs::create_directories(dirs / "x"); }, home},
             Case{"64 KiB and a byte", [&] { std::ofstream(dirs) << padding(1) << line; }, home},
             Case{"64 KiB", [&] { std::ofstream(dirs) << padding(0) << line; }, pictures},
             Case{"a link to a small file",
                  [&] {
                      std::ofstream(dir_ / "real.dirs") << line;
                      fs::create_symlink(dir_ / "real.dirs", dirs);
                  },
                  pictures},
         }) {
        fs::remove_all(dirs);
        c.make();
        EXPECT_EQ(PicturesFolderBounded(home, config), c.want.string()) << c.what;
    }
}

#endif

}  // namespace
}  // namespace ok
