#include "program/measured_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace ok {
namespace {

using Z = std::complex<double>;
using namespace std::string_literals;

// Three points of an R/C parallel circuit (1 kΩ, 100 nF) as a student's table has them.
const std::vector<MeasuredPoint> kBench = {
    {100, Z(996.07, -62.58)}, {1591.5, Z(500.02, -500.0)}, {25000.5, Z(3.9, -63.6)}};

void ExpectPoints(const MeasuredRead& read, SweptQuantity quantity,
                  const std::vector<MeasuredPoint>& want, double tolerance,
                  const std::string& what) {
    ASSERT_TRUE(read.ok) << what << ": line " << read.line << ": " << read.fault;
    EXPECT_EQ(read.points.quantity, quantity) << what;
    ASSERT_EQ(read.points.points.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(read.points.points[i].f, want[i].f) << what << " point " << i;
        EXPECT_NEAR(read.points.points[i].value.real(), want[i].value.real(), tolerance)
            << what << " point " << i;
        EXPECT_NEAR(read.points.points[i].value.imag(), want[i].value.imag(), tolerance)
            << what << " point " << i;
    }
}

TEST(MeasuredPoints, EveryFormOfTheTableReadsTheSamePoints) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case exact[] = {
        {"commas",
         "f in Hz,Re Z in Ohm,Im Z in Ohm\n100,996.07,-62.58\n1591.5,500.02,-500\n"
         "25000.5,3.9,-63.6\n"},
        {"semicolons, decimal point",
         "f in Hz;Re Z in Ohm;Im Z in Ohm\n100;996.07;-62.58\n1591.5;500.02;-500\n"
         "25000.5;3.9;-63.6\n"},
        {"semicolons, decimal comma, CRLF, byte order mark",
         "\xEF\xBB\xBF"
         "f in Hz;Re Z in Ohm;Im Z in Ohm\r\n100;996,07;-62,58\r\n1591,5;500,02;-500\r\n"
         "25000,5;3,9;-63,6\r\n"},
        {"the capture's own header, blank lines, no line end at the end",
         "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees\n\n1e+02,996.07,-62.58,1,"
         "2\n  \n1.5915e3,500.02,-5e2,3,4\r\n25000.5,3.9,-63.6,5,6"},
        {"quoted cells, units in brackets and after a slash, trailing empty cells",
         "\"f [Hz]\",Re Z/Ohm,\"Im(Z) in Ω\"\n\"100\",996.07,-62.58,,\n1591.5,500.02,-500\n"
         "+25000.5,3.9,-63.6\n,,\n"},
        {"no units", "F,RE Z,IM Z\n100,996.07,-62.58\n1591.5,500.02,-500\n25000.5,3.9,-63.6\n"},
    };
    for (const Case& c : exact)
        ExpectPoints(ReadMeasuredPoints(c.text), SweptQuantity::Impedance, kBench, 0, c.what);

    // The same points as magnitude and phase.
    std::string polar = "f in Hz,|Z| in Ohm,phase in degrees\n";
    std::string polarComma = "f in Hz;|Z| in Ohm;phase in degrees\r\n";
    for (const MeasuredPoint& p : kBench) {
        char row[128];
        std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g\n", p.f, std::abs(p.value),
                      std::arg(p.value) * 180 / std::numbers::pi);
        polar += row;
        std::string semi = row;
        for (char& ch : semi) ch = ch == ',' ? ';' : ch == '.' ? ',' : ch;
        polarComma += semi.substr(0, semi.size() - 1) + "\r\n";
    }
    ExpectPoints(ReadMeasuredPoints(polar), SweptQuantity::Impedance, kBench, 1e-9, "|Z|, phase");
    ExpectPoints(ReadMeasuredPoints(polarComma), SweptQuantity::Impedance, kBench, 1e-9,
                 "|Z|, phase with decimal commas");
}

TEST(MeasuredPoints, TheWienNetworksU2ReadsInBothForms) {
    const std::vector<MeasuredPoint> want = {{10, Z(0.2, 0.6)}, {1000, Z(3.33, 0)}};
    ExpectPoints(ReadMeasuredPoints("f in Hz,Re U2 in Vpp,Im U2 in Vpp,|U2| in Vpp,phase in "
                                    "degrees\n10,0.2,0.6,0.63,71.6\n1000,3.33,0,3.33,0\n"),
                 SweptQuantity::OutputVoltage, want, 0, "the locus capture's header");
    // The pass band capture's header: U2 is the magnitude.
    ExpectPoints(ReadMeasuredPoints("f in Hz,U2 in Vpp,phase in degrees\n10,0.632455532,"
                                    "71.565051177\n1000,3.33,0\n"),
                 SweptQuantity::OutputVoltage, want, 1e-9, "the pass band capture's header");
    ExpectPoints(ReadMeasuredPoints("f in Hz;|U2| in Vss;phi in °\n10;0,632455532;71,565051177\n"
                                    "1000;3,33;0\n"),
                 SweptQuantity::OutputVoltage, want, 1e-9, "semicolons, Vss and °");
}

TEST(MeasuredPoints, ABadTableSaysItsLineAndWhatIsWrong) {
    const std::string header = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    struct Case {
        std::string text;
        int line;
        std::string fault;
    };
    const Case cases[] = {
        {"", 1, "the file is empty"},
        {" \r\n\n\t\n", 1, "the file is empty"},
        {header + "100,1,2\n\x89PNG\r\n\x1a\n", 4, "binary data, not a table of text (a byte 26)"},
        {header + "100,1\0,2\n"s, 2, "binary data, not a table of text (a byte 0)"},
        {header + "100,1,2\n200,\xC3(,2\n", 3, "not UTF-8 text"},
        {header + "100,abc,2\n", 2, "column 2 (Re Z in Ohm) \"abc\" is not a number"},
        {header + "100,1.2.3,2\n", 2, "\"1.2.3\" is not a number"},
        {header + "100,1,2\n200,1,0x10\n", 3, "column 3 (Im Z in Ohm) \"0x10\" is not a number"},
        {header + "100,NaN,2\n", 2, "column 2 (Re Z in Ohm) \"NaN\" is no number (NaN)"},
        {header + "100,1,-inf\n", 2, "column 3 (Im Z in Ohm) \"-inf\" is infinite"},
        {header + "100,1,Infinity\n", 2, "\"Infinity\" is infinite"},
        {header + "100,1e999,2\n", 2, "\"1e999\" is out of the range of numbers"},
        {header + "0,1,2\n", 2, "column 1 (f in Hz) is not above 0 Hz"},
        {header + "100,1,2\n-5,1,2\n", 3, "column 1 (f in Hz) is not above 0 Hz"},
        {header + "100,1\n", 2, "a short row: 2 cells, the header names 3"},
        {header + "100,,2\n", 2, "column 2 (Re Z in Ohm) is empty"},
        {header + "100,1,2,3\n", 2, "a long row: 4 cells, the header names 3"},
        {"100,1,2\n200,3,4\n", 1, "no header: the first line names the columns"},
        {"\n\n" + header, 4, "no points below the header"},
        {"f in Hz,Re Z in Ohm,Temperatur\n", 1,
         "column 3 \"Temperatur\" is none of the columns read here"},
        {"f in s,Re Z in Ohm,Im Z in Ohm\n", 1, "column 1 \"f in s\": the unit must be Hz"},
        {"f in Hz,Re Z in V,Im Z in Ohm\n", 1, "column 2 \"Re Z in V\": the unit must be Ohm"},
        {"f in Hz,|U2| in V,phase in degrees\n", 1, "the unit must be Vpp"},
        {"f in Hz,|Z| in Ohm,phase in gon\n", 1, "the unit must be degrees"},
        {"f in Hz,Re Z in Ohm,Re Z in Ohm,Im Z in Ohm\n", 1,
         "column 3 \"Re Z in Ohm\" holds what column 2 holds"},
        {"f in Hz,Re Z in Ohm,Im U2 in Vpp\n", 1, "a table holds either Z or U2, not both"},
        {"Re Z in Ohm,Im Z in Ohm\n1,2\n", 1, "the header names no frequency column"},
        {"f in Hz,Re Z in Ohm,phase in degrees\n", 1, "the header names neither"},
        {"f in Hz,,Im Z in Ohm\n", 1, "column 2 has no name"},
        {header + "100,\"1,2\n", 2, "a quote is not closed"},
        {"f in Hz,|Z| in Ohm,phase in degrees\n100,-3,45\n", 2, "column 2 (|Z| in Ohm) is below 0"},
        // With semicolons a comma is the decimal point, and only one of the two is.
        {"f in Hz;Re Z in Ohm;Im Z in Ohm\n100;1,5.2;2\n", 2, "\"1,5.2\" is not a number"},
        {header + "100,1,5,2\n", 2, "a long row"},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_TRUE(read.points.points.empty()) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        EXPECT_NE(read.fault.find(c.fault), std::string::npos)
            << c.text << "\nsays: " << read.fault << "\nnot: " << c.fault;
        EXPECT_EQ(read.empty, c.fault == "the file is empty") << c.text;
    }
}

TEST(MeasuredPoints, TenThousandPointsAreTheMost) {
    std::string text = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    for (size_t i = 1; i <= kMaxMeasuredPoints; ++i) text += std::to_string(i) + ",1,-1\n";
    const MeasuredRead most = ReadMeasuredPoints(text);
    ASSERT_TRUE(most.ok) << most.fault;
    EXPECT_EQ(most.points.points.size(), kMaxMeasuredPoints);
    EXPECT_EQ(most.points.points.back().f, 10000);

    const MeasuredRead more = ReadMeasuredPoints(text + "\n10001,1,-1\n");
    EXPECT_FALSE(more.ok);
    EXPECT_EQ(more.line, 10003);  // the header, 10000 points, a blank line
    EXPECT_EQ(more.fault, "more than 10000 points");
}

TEST(MeasuredPoints, TheFaultLineNamesFileAndLine) {
    const MeasuredRead read = ReadMeasuredPoints("f in Hz,Re Z in Ohm,Im Z in Ohm\n100,x,1\n");
    EXPECT_EQ(MeasuredFaultLine("bench.csv", read),
              "bench.csv:2: column 2 (Re Z in Ohm) \"x\" is not a number");
    // A long cell is cut short, never in the middle of a character.
    const MeasuredRead longCell =
        ReadMeasuredPoints("f in Hz,Re Z in Ohm,Im Z in Ohm\n100,ääääääääääääääääääääääää,1\n");
    EXPECT_NE(longCell.fault.find("\"ääääääääääää...\" is not a number"), std::string::npos)
        << longCell.fault;
}

}  // namespace
}  // namespace ok
