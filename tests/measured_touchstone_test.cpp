// Touchstone one-port files as a vector network analyzer writes them, read as Z.
#include "program/measured_touchstone.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_run.h"
#include "program/measured_points.h"

namespace ok {
namespace {

using Z = std::complex<double>;
using std::numbers::pi;

// R = 1 kΩ and C = 100 nF in parallel, worked out here on its own.
Z RcParallel(double f) {
    // a is ωRC, so Z = R / (1 + ja), split into real and imaginary parts by multiplying with 1 −
    // ja. At 1591.5 Hz a is very nearly 1, which gives about 500 − 500j Ω.
    const double a = 2 * pi * f * 1000 * 100e-9;
    return {1000 / (1 + a * a), -1000 * a / (1 + a * a)};
}

// From far below the corner of the RC circuit to far above it: Z is almost the bare 1 kΩ at 100 Hz
// and only about 1.6 Ω, nearly all capacitive, at 1 MHz. Each conversion is therefore tried with Z
// well above and well below R.
const double kFrequencies[] = {100, 1591.5, 25000.5, 1e6};

// A number as an instrument prints it.
std::string Num(double v) {
    // Fifteen significant digits keep the rounding of the text far below the tolerances of the
    // tests. Sign, point and exponent included, a double printed this way fits easily in 40
    // characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// One way to write the same circuit. `hertz` is the size of one `unit` in Hz, and the two must
// agree, because File divides by the one and prints the other.
struct Form {
    const char* unit;
    double hertz;
    const char* parameter;
    const char* format;
    double R;
};

// The file of the circuit's points in `form`, from Z by the textbook's formulas: S = (Z − R) /
// (Z + R), y = R / Z, z = Z / R (version 1 normalizes Y and Z to R).
std::string File(const Form& form) {
    // The words of the option line go out in the letter case the form gives, so a form with "hz"
    // or "db" also tests that case doesn't matter to the reader.
    std::string text = "! a one-port measured on the bench\r\n!\r\n# " + std::string(form.unit) +
                       " " + form.parameter + " " + form.format + " R " + Num(form.R) + "\r\n";
    // A comment and an empty line between the option line and the data must be skipped by the
    // reader.
    text += "! freq  a  b\r\n\r\n";
    for (const double f : kFrequencies) {
        const Z z = RcParallel(f);
        const char p = static_cast<char>(std::toupper(form.parameter[0]));
        const Z v = p == 'S' ? (z - form.R) / (z + form.R) : p == 'Y' ? form.R / z : z / form.R;
        // The first letter is enough to tell RI, MA and DB apart.
        const char format = static_cast<char>(std::toupper(form.format[0]));
        double a = v.real(), b = v.imag();
        if (format != 'R') {
            // The decibels are 20 · log10 of the magnitude for Y and Z as well as for S. None of
            // the circuit's points makes v zero, so the logarithm stays finite.
            a = format == 'M' ? std::abs(v) : 20 * std::log10(std::abs(v));
            b = std::arg(v) * 180 / pi;
        }
        // Leading blanks, a tab, double blanks and a trailing comment in one line: the reader has
        // to take them all as separators or skip them.
        text += "  " + Num(f / form.hertz) + "\t" + Num(a) + "  " + Num(b) + " ! a point\r\n";
    }
    return text;
}

TEST(Touchstone, EveryUnitParameterAndFormatGivesTheCircuitsZ) {
    // Each of S, Y and Z is met once with each of RI, MA and DB, while units, letter case and R
    // vary along the way.
    const Form forms[] = {
        {"Hz", 1, "S", "RI", 50},    {"kHz", 1e3, "S", "MA", 50}, {"MHz", 1e6, "S", "DB", 75},
        {"GHz", 1e9, "Y", "RI", 50}, {"hz", 1, "y", "ma", 50},    {"KHZ", 1e3, "Y", "DB", 10},
        {"MHz", 1e6, "Z", "RI", 50}, {"Hz", 1, "Z", "MA", 1},     {"GHz", 1e9, "z", "db", 50},
    };
    for (const Form& form : forms) {
        const std::string text = File(form);
        for (const char* name : {"bench.s1p", "BENCH.S1P", ""}) {
            const MeasuredRead read = ReadMeasuredPoints(text, name);
            ASSERT_TRUE(read.ok) << text << read.line << ": " << read.fault;
            EXPECT_EQ(read.points.quantity, SweptQuantity::Impedance);
            // An assertion that stops the test, since the loop below indexes the points by the
            // frequencies' count.
            ASSERT_EQ(read.points.points.size(), std::size(kFrequencies));
            for (size_t i = 0; i < std::size(kFrequencies); ++i) {
                const MeasuredPoint& p = read.points.points[i];
                EXPECT_NEAR(p.f, kFrequencies[i], 1e-12 * kFrequencies[i]) << text;
                const Z want = RcParallel(kFrequencies[i]);
                // Looser than for the frequency, because going back from S subtracts nearly equal
                // numbers when Z is far from R. At 1 MHz with R = 75, S is close to −1 and 1 + S
                // keeps only a few hundredths, so the rounding of the text grows in Z.
                EXPECT_LT(std::abs(p.value - want), 1e-9 * std::abs(want) + 1e-9)
                    << text << " at " << kFrequencies[i] << ": " << p.value;
            }
        }
    }
}

TEST(Touchstone, WithoutAnOptionLineItIsGhzSMaR50) {
    // S11 = 0.2 at 0°: Z = 50 · 1.2 / 0.8 = 75 Ω; and -1 at 180° is a short.
    const MeasuredRead read =
        ReadMeasuredPoints("! no option line\n1e-6 0.2 0\n2e-6 1 180\n", "old.s1p");
    ASSERT_TRUE(read.ok) << read.fault;
    // 1e-6 GHz is 1000 Hz.
    EXPECT_EQ(read.points.points[0].f, 1000);
    EXPECT_NEAR(read.points.points[0].value.real(), 75, 1e-12);
    EXPECT_NEAR(read.points.points[0].value.imag(), 0, 1e-12);
    // The sine of 180° in doubles is about 1e-16 and not 0, so the short is compared with a
    // tolerance.
    EXPECT_NEAR(std::abs(read.points.points[1].value), 0, 1e-12);
    // The small analyzer's export: read by its option line whatever the file's name.
    const MeasuredRead nano =
        ReadMeasuredPoints("! NanoVNA export\n# Hz S RI R 50\n1000 0.2 0\n", "export.txt");
    ASSERT_TRUE(nano.ok) << nano.fault;
    EXPECT_NEAR(nano.points.points[0].value.real(), 75, 1e-12);
    // A table's comments are no option line.
    for (const char* text : {"#\nf in Hz,Re Z in Ohm,Im Z in Ohm\n100,1,2\n",
                             "# Digilent WaveForms\nf in Hz,R in Ohm,X in Ohm\n100,1,2\n"})
        EXPECT_TRUE(ReadMeasuredPoints(text, "bench.csv").ok) << text;
}

TEST(Touchstone, ABadFileSaysItsLineAndWhatIsWrong) {
    struct Case {
        std::string text;
        std::string name;
        int line;
        std::string fault;
    };
    const std::string option = "# Hz S RI R 50\n";
    // Some faults come from the arithmetic: S = 1 makes 1 − S zero, 1e308 times R = 50 overflows a
    // double, and 1e7 GHz is 1e16 Hz, above the upper limit. When points are missing altogether,
    // the line reported is the one after the last: 2 after a single comment, 4 after three lines.
    const Case cases[] = {
        {option + "100 0.1 0.2\n", "amp.s2p", 1, "a Touchstone file of 2 ports"},
        {option + "100 0.1 0.2 0 0 0 0 0 0\n", "x.s1p", 2, "two-port data (9 numbers)"},
        {option + "100 0.1\n", "x.s1p", 2, "this line has 2"},
        {"# Hz S XY R 50\n100 0.1 0.2\n", "x.s1p", 1,
         "the option line's \"XY\" is none of Hz, kHz, MHz, GHz, S, Y, Z, RI, MA, DB and R"},
        {"# Hz H RI R 50\n", "x.s1p", 1, "H-parameters, which belong to two-ports"},
        {"# Hz S RI R\n", "x.s1p", 1, "the option line's R names no resistance"},
        {"# Hz S RI R 0\n", "x.s1p", 1, "the option line's R \"0\" is not above 0"},
        {"[Version] 2.0\n" + option, "x.s1p", 1, "a keyword of Touchstone 2"},
        {"100 0.1 0.2\n" + option, "x.s1p", 2, "an option line after the data"},
        {option + "100 1 0\n", "x.s1p", 2, "S11 = 1 or near it, an open circuit"},
        {"# Hz Y RI R 50\n100 0 0\n", "x.s1p", 2, "Y = 0 or near it, an open circuit"},
        {"# Hz Z RI R 50\n100 1e308 0\n", "x.s1p", 2, "Z is out of the range of numbers"},
        {"# Hz S MA R 50\n100 -0.5 0\n", "x.s1p", 2, "the magnitude \"-0.5\" is below 0"},
        {option + "100 abc 0\n", "x.s1p", 2, "the real part \"abc\" is not a number"},
        {option + "100 0.1 nan\n", "x.s1p", 2, "the imaginary part \"nan\" is no number (NaN)"},
        {option + "0 0.1 0.2\n", "x.s1p", 2, "the frequency \"0\" is not above 0 Hz"},
        {"# GHz S RI R 50\n1e7 0.1 0.2\n", "x.s1p", 2, "lies outside 1e-06 Hz to 1e+15 Hz"},
        {"! comments\n" + option + "\n", "x.s1p", 4, "no points below the option line"},
        {"! comments only\n", "x.s1p", 2, "no points in the Touchstone file"},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text, c.name);
        EXPECT_FALSE(read.ok) << c.text;
        // A failed read hands back no points, not even those read before the fault, as where the
        // option line follows a data line.
        EXPECT_TRUE(read.points.points.empty());
        EXPECT_EQ(read.line, c.line) << c.text << read.fault;
        // `fault` needs to be only a part of the message, so the wording around it may change.
        EXPECT_NE(read.fault.find(c.fault), std::string::npos)
            << c.text << "\nsays: " << read.fault << "\nnot: " << c.fault;
    }
    std::string many = "# Hz Z RI R 50\n";
    for (size_t i = 1; i <= kMaxMeasuredPoints + 1; ++i) many += std::to_string(i) + " 1 0\n";
    const MeasuredRead more = ReadMeasuredPoints(many, "many.s1p");
    EXPECT_EQ(more.line, 10002);
    EXPECT_EQ(more.fault, "more than 10000 points");
}

// A Touchstone file of a known circuit gives the same marks as the same points in a CSV table.
TEST(Touchstone, GivesTheSameMarksAsTheSamePointsInATable) {
    std::string csv = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    for (const double f : kFrequencies) {
        const Z z = RcParallel(f);
        csv += Num(f) + "," + Num(z.real()) + "," + Num(z.imag()) + "\n";
    }
    const MeasuredRead fromCsv = ReadMeasuredPoints(csv, "bench.csv");
    const MeasuredRead fromTouchstone =
        ReadMeasuredPoints(File({"kHz", 1e3, "S", "DB", 50}), "bench.s1p");
    ASSERT_TRUE(fromCsv.ok && fromTouchstone.ok) << fromCsv.fault << fromTouchstone.fault;
    // Both runs get the same keys and language, so only the source of the points differs.
    const char* keys = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    const test::Run a{RunHeadless(keys, "", {}, {}, Language::German, fromCsv.points)};
    const test::Run b{RunHeadless(keys, "", {}, {}, Language::German, fromTouchstone.points)};
    const test::Run none{RunHeadless(keys)};
    EXPECT_EQ(a.result.screen.Pixels(), b.result.screen.Pixels());
    EXPECT_EQ(a.result.trace, b.result.trace);
    // The two pictures would also be equal if both runs ignored their points, so they must differ
    // from a run that was given none.
    EXPECT_NE(a.result.screen.Pixels(), none.result.screen.Pixels());
}

}  // namespace
}  // namespace ok
