/*
 * Feeds texts to ReadMeasuredPoints and checks what comes back: either the points with their
 * quantity, or ok false with a line number and a fault text. Tables of cases drive the larger
 * tests, each row pairing a text with the points or the fault it must give, and ExpectPoints
 * compares accepted readings against kBench or a case's own list. MeasuredFaultLine is tested on
 * top of a refused reading and WithU1 on top of an accepted gain. The tests share constants only,
 * so they can run in any order. The last one also needs the seed directory under OK_SOURCE_DIR on
 * disk.
 */
#include "program/measured_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Whether a message holds a control byte (C0, DEL or C1), which it never prints.
bool HasControl(const std::string& s) {
    // The bytes are cast to unsigned char because a plain char may be signed, and then every byte
    // from 0x80 up would be negative and count as below 0x20. Tab and newline count as control
    // bytes here too, so a message has to be a single line.
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // UTF-8 writes U+0080 to U+009F as C2 80 to C2 9F, so it takes two bytes to recognise one.
        // C2 A0 and above are printable: the degree sign, C2 B0, passes. The bound on i + 1 covers
        // a C2 that ends the string.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

// Frequencies must match exactly; the tolerance applies to the real and imaginary parts alone, and
// a tolerance of 0 demands equality there as well. An ASSERT in this helper leaves only the
// helper, so the calling test goes on with its next case; `what` is in each message to tell which
// case failed.
void ExpectPoints(const MeasuredRead& read, SweptQuantity quantity,
                  const std::vector<MeasuredPoint>& want, double tolerance,
                  const std::string& what) {
    ASSERT_TRUE(read.ok) << what << ": line " << read.line << ": " << read.fault;
    EXPECT_EQ(read.points.quantity, quantity) << what;
    // The sizes are asserted, not just expected, because the loop below indexes the points read by
    // the length of `want`.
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
    // These forms write the same decimals as kBench, so they are compared with tolerance 0. In the
    // case of the capture's own header the magnitude and phase columns hold 1 to 6, which do not
    // fit the other columns: it passes only if Re and Im are taken and the surplus columns left
    // alone. Where Re and Im are missing, magnitude and phase have to serve, as in the second half
    // of the test.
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
        // Seventeen significant digits bring a double back unchanged from its decimal text, which
        // the exact comparison of f relies on. The values still pass through abs, arg and degrees
        // and back, which rounds, hence the tolerance of 1e-9 below.
        std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g\n", p.f, std::abs(p.value),
                      std::arg(p.value) * 180 / std::numbers::pi);
        polar += row;
        std::string semi = row;
        // Both replacements happen in one pass over the characters. Done one after the other with
        // the point first, the new decimal commas would turn into semicolons too. A row beginning
        // "1591.5,707.1" becomes "1591,5;707,1".
        for (char& ch : semi) ch = ch == ',' ? ';' : ch == '.' ? ',' : ch;
        // Takes off the row's own "\n" and puts a CRLF in its place, so this text differs from the
        // first in separator, decimal mark and line end at once.
        polarComma += semi.substr(0, semi.size() - 1) + "\r\n";
    }
    ExpectPoints(ReadMeasuredPoints(polar), SweptQuantity::Impedance, kBench, 1e-9, "|Z|, phase");
    ExpectPoints(ReadMeasuredPoints(polarComma), SweptQuantity::Impedance, kBench, 1e-9,
                 "|Z|, phase with decimal commas");
}

TEST(MeasuredPoints, TheWienNetworksU2ReadsInBothForms) {
    // The first point has the magnitude sqrt(0.2² + 0.6²) = 0.632455532 and the phase atan(0.6 /
    // 0.2) = 71.565051177°, the numbers the polar tables below hold.
    const std::vector<MeasuredPoint> want = {{10, Z(0.2, 0.6)}, {1000, Z(3.33, 0)}};
    // This header offers both forms, with magnitude and phase rounded to 0.63 and 71.6. Tolerance
    // 0 therefore passes only when Re and Im are the columns used.
    ExpectPoints(ReadMeasuredPoints("f in Hz,Re U2 in Vpp,Im U2 in Vpp,|U2| in Vpp,phase in "
                                    "degrees\n10,0.2,0.6,0.63,71.6\n1000,3.33,0,3.33,0\n"),
                 SweptQuantity::OutputVoltage, want, 0, "the locus capture's header");
    // The pass band capture's header: U2 is the magnitude.
    ExpectPoints(ReadMeasuredPoints("f in Hz,U2 in Vpp,phase in degrees\n10,0.632455532,"
                                    "71.565051177\n1000,3.33,0\n"),
                 SweptQuantity::OutputVoltage, want, 1e-9, "the pass band capture's header");
    // The same numbers under other names: phi for the phase, Vss for Vpp and ° for degrees. Nine
    // decimals leave an error of about 3e-11 in the magnitude, well inside 1e-9.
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
        {"f in Hz,Re Z in Ohm,Im U2 in Vpp\n", 1, "a table holds one of Z, U2 and Y, not two"},
        {"f in Hz,Re Y in S,Im Z in Ohm\n", 1, "a table holds one of Z, U2 and Y, not two"},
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
        // A refused table hands over nothing, not even the good rows above the bad one: "100,1,2"
        // before a row with "0x10" must not survive as a point.
        EXPECT_TRUE(read.points.points.empty()) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        EXPECT_NE(read.fault.find(c.fault), std::string::npos)
            << c.text << "\nsays: " << read.fault << "\nnot: " << c.fault;
        // The flag is set for an empty file alone, and whitespace with line ends counts as empty.
        // A header without points is a different fault and must leave the flag false.
        EXPECT_EQ(read.empty, c.fault == "the file is empty") << c.text;
        EXPECT_FALSE(HasControl(read.fault)) << read.fault;
    }
}

TEST(MeasuredPoints, TenThousandPointsAreTheMost) {
    std::string text = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    // Counting starts at 1 because a frequency of 0 is itself refused, which would hide the limit
    // under test.
    for (size_t i = 1; i <= kMaxMeasuredPoints; ++i) text += std::to_string(i) + ",1,-1\n";
    const MeasuredRead most = ReadMeasuredPoints(text);
    ASSERT_TRUE(most.ok) << most.fault;
    EXPECT_EQ(most.points.points.size(), kMaxMeasuredPoints);
    // The last row's frequency equals the number of rows, so the literal 10000 also pins
    // kMaxMeasuredPoints; changing the constant fails here and in the message below.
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
    // An ä takes two bytes in UTF-8, so a cut by byte count alone could leave half of one. The
    // quotes on both sides of the expected text pin the place of the cut and show that the dots
    // stand inside them.
    EXPECT_NE(longCell.fault.find("\"ääääääääääää...\" is not a number"), std::string::npos)
        << longCell.fault;
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// A table as the header and the points give it, with `sep` between the cells and each number
// as `number` writes it.
std::string Table(const std::string& header, const std::vector<std::vector<std::string>>& rows,
                  const std::string& sep = ",", const std::string& end = "\n") {
    // The cells go in as they are, without quoting, and the header is taken as a finished line:
    // its own separators must already match `sep`. Each line gets `end`, the last one included, so
    // {"1", "2"} with ";" adds "1;2" and a line end.
    std::string text = header + end;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? sep : "") + row[i];
        text += end;
    }
    return text;
}

// A number such as 1.592 can mean 1.592 or 1592, and only the rest of the table can settle it. A
// wrong choice would shift a point by a factor of 1000 without any message, so a table that gives
// no clue, or contradictory ones, has to be refused with the cell named.
TEST(MeasuredPoints, SpreadsheetNumbersAreReadAsTheTableWritesThemOrRefusedByCell) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<double> f;   // the frequencies read; none when refused
        std::vector<double> re;  // Re Z of the points
        int line = 0;            // where it is refused
        std::string fault = {};
    };
    const std::string semi = "f in Hz;Re Z in Ohm;Im Z in Ohm";
    const std::string tab = "f in Hz\tRe Z in Ohm\tIm Z in Ohm";
    // The clue is another number that shows its decimal mark. With 520,5 in the table the comma is
    // decimal, so 1.592 is 1592 and 10.000 is 10000; with 1591.5 the point is decimal and 1.592
    // stays 1.592. A number holding both marks, 1.591,5, decides by itself. 520,5 beside -480.25
    // is a contradiction and ends in the ambiguous fault. In 1.59,5 the group has two digits, so
    // no reading fits. Between tabs the comma is free to be either mark: 1,592 is 1592 beside
    // 520.5 but 1.592 beside 520,5.
    const Case cases[] = {
        {"a column formatted #,##0 in a table with decimal commas",
         semi + "\n100;990;-70\n1.592;520,5;-480,25\n10.000;24,7;-155,1\n",
         {100, 1592, 10000},
         {990, 520.5, 24.7}},
        {"the column itself shows its decimal comma",
         semi + "\n1.591,5;520;-480\n1.592;1;2\n",
         {1591.5, 1592},
         {520, 1}},
        {"a semicolon table with decimal points",
         semi + "\n1591.5;500.02;-500\n1.592;1;2\n",
         {1591.5, 1.592},
         {500.02, 1}},
        {"nothing says which",
         semi + "\n100;520;-480\n1.592;520;-480\n",
         {},
         {},
         3,
         "column 1 (f in Hz) \"1.592\" is ambiguous: no other number of the table says whether "
         "\".\" is its decimal mark or a thousands separator"},
        {"the table's columns disagree",
         semi + "\n1.592;520,5;-480.25\n",
         {},
         {},
         2,
         "column 1 (f in Hz) \"1.592\" is ambiguous"},
        {"digits not grouped by threes",
         semi + "\n1.59,5;520,5;-480\n",
         {},
         {},
         2,
         "column 1 (f in Hz) \"1.59,5\" is not a number"},
        {"a comma in a comma-separated table",
         "f in Hz,Re Z in Ohm,Im Z in Ohm\n\"1,592\",1,2\n",
         {},
         {},
         2,
         "column 1 (f in Hz) \"1,592\" is not a number"},
        {"tabs, thousands commas and decimal points",
         tab + "\n1,591.5\t520.5\t-480.25\n1,592\t1\t2\n",
         {1591.5, 1592},
         {520.5, 1}},
        {"tabs, thousands points and decimal commas",
         tab + "\n1.591,5\t520,5\t-480,25\n1,592\t1\t2\n",
         {1591.5, 1.592},
         {520.5, 1}},
        {"tabs keep an empty cell",
         tab + "\n100\t\t-2\n",
         {},
         {},
         2,
         "column 2 (Re Z in Ohm) is empty"},
        {"trailing empty header cells, as a touched stray cell leaves them",
         semi + ";;\n100;990;-70;;\n1591,5;520,5;-480,25\n",
         {100, 1591.5},
         {990, 520.5}},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        // An empty list of frequencies marks a case that must be refused. There are no points to
        // compare then, so the loop moves on to the next case.
        if (c.f.empty()) {
            EXPECT_FALSE(read.ok) << c.what;
            EXPECT_EQ(read.line, c.line) << c.what;
            EXPECT_NE(read.fault.find(c.fault), std::string::npos)
                << c.what << "\nsays: " << read.fault << "\nnot: " << c.fault;
            continue;
        }
        ASSERT_TRUE(read.ok) << c.what << ": " << read.line << ": " << read.fault;
        ASSERT_EQ(read.points.points.size(), c.f.size()) << c.what;
        for (size_t i = 0; i < c.f.size(); ++i) {
            EXPECT_EQ(read.points.points[i].f, c.f[i]) << c.what << " point " << i;
            // Exact equality is meant: a grouped number must give the same double as its plain
            // decimal. Im Z is not compared in this test.
            EXPECT_EQ(read.points.points[i].value.real(), c.re[i]) << c.what << " point " << i;
        }
    }
}

TEST(MeasuredPoints, EveryLineEndAndUtf16ReadTheSameTableAndTheSameLines) {
    const std::u16string header = u"f in Hz;Re Z in Ω;Im Z in Ω";
    const std::vector<std::vector<std::string>> rows = {
        {"100", "996,07", "-62,58"}, {"1591,5", "500,02", "-500"}, {"25000,5", "3,9", "-63,6"}};
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string end : {"\n", "\r\n", "\r", "\r\r\n"})
        texts.emplace_back("line end " + std::to_string(end.size()),
                           Table("f in Hz;Re Z in Ω;Im Z in Ω", rows, ";", end));
    // UTF-16 as the compiler encodes it, both byte orders, each with its mark.
    std::u16string wide = u"\uFEFF" + header + u"\r\n";
    // The cells are plain ASCII, so widening them char by char gives the right UTF-16 units. The Ω
    // of the header would not survive that, which is why the header is a u"" literal.
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            wide += (i ? u";" : u"") + std::u16string(row[i].begin(), row[i].end());
        wide += u"\r\n";
    }
    // Writes each 16-bit unit as two bytes in the order asked for. The mark U+FEFF at the front
    // becomes FE FF in big-endian and FF FE in little-endian order, which is how a reader can tell
    // them apart; Ω, U+03A9, becomes 03 A9 or A9 03.
    const auto encode = [](const std::u16string& text, bool big) {
        std::string bytes;
        for (const char16_t u : text) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            bytes += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        return bytes;
    };
    // The bad cell is put in before encoding, because the bytes of UTF-16 text have a zero beside
    // each ASCII character and a search for "1591,5" in them would find nothing.
    std::u16string wideBad = wide;
    wideBad.replace(wideBad.find(u"1591,5"), 6, u"1591x5");
    for (const bool big : {false, true})
        texts.emplace_back(big ? "UTF-16 BE" : "UTF-16 LE", encode(wide, big));
    for (const auto& [what, text] : texts) {
        ExpectPoints(ReadMeasuredPoints(text), SweptQuantity::Impedance, kBench, 0, what);
        // A fault in the third line is told there.
        std::string bad = text;
        // The label decides how the bad text is made, so a new UTF-16 entry must start with
        // "UTF-16" and, for big-endian order, end with "BE".
        if (what.starts_with("UTF-16"))
            bad = encode(wideBad, what.ends_with("BE"));
        else
            bad.replace(bad.find("1591,5"), 6, "1591x5");
        const MeasuredRead read = ReadMeasuredPoints(bad);
        EXPECT_FALSE(read.ok) << what;
        EXPECT_EQ(read.line, 3) << what << ": " << read.fault;
        EXPECT_NE(read.fault.find("\"1591x5\" is not a number"), std::string::npos) << read.fault;
    }
    // What is not read says what it is.
    struct Case {
        std::string text;
        int line;
        std::string fault;
    };
    // The UTF-32 mark FF FE 00 00 starts with the UTF-16 one, so it has to be recognised first. In
    // the surrogate cases the bytes 00 DC make U+DC00 with no high half before it, and D8 00 is a
    // high half followed by a plain x. The last text ends after one byte of a unit. Some literals
    // are split after "\xFF\xFE" because a hex escape takes in every hex digit that follows, and
    // the f would become part of it.
    const Case refused[] = {
        {"f\0 \0i\0n\0 \0H\0z\0"s, 1, "UTF-16 text without a byte order mark"},
        {"\xFF\xFE\0\0f\0\0\0"s, 1, "UTF-32 text"},
        {"\xFF\xFE"
         "f\0\n\0\x00\xDC\n\0"s,
         2, "not UTF-16 text (a lone low surrogate)"},
        {"\xFE\xFF\0f\0\n\xD8\0\0x"s, 2, "not UTF-16 text (a lone high surrogate)"},
        {"\xFF\xFE"
         "f\0\n\0x"s,
         2, "not UTF-16 text (an odd number of bytes)"},
    };
    for (const Case& c : refused) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.line, c.line) << read.fault;
        EXPECT_NE(read.fault.find(c.fault), std::string::npos) << read.fault;
    }
}

TEST(MeasuredPoints, AMessageNeverPrintsAControlByte) {
    const std::string header = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    struct Case {
        std::string text;
        std::string shown;  // how the message shows the cell
    };
    const Case cases[] = {
        {header + "100,\"1\t2\",3\n", "\"1\\t2\" is not a number"},
        {header + "100,\"1\xC2\x85\",3\n", "\"1\\u0085\" is not a number"},
        {"f in Hz\xC2\x9b,Re Z in Ohm,Im Z in Ohm\n", "\"f in Hz\\u009b\""},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.fault.find(c.shown), std::string::npos) << read.fault;
        // The file name goes into the message as well and may itself hold a line end or an escape
        // byte, so the whole line is checked, not just the fault.
        EXPECT_FALSE(HasControl(MeasuredFaultLine("a\nb\x1b\x7f\xC2\x9b.csv", read)));
    }
    EXPECT_EQ(
        MeasuredFaultLine("a\nb\x1b\x7f\xC2\x9b\xFF.csv", ReadMeasuredPoints(header + "100,x,1\n")),
        "a\\nb\\x1b\\x7f\\u009b\\xff.csv:2: column 2 (Re Z in Ohm) \"x\" is not a number");
}

// Files as instruments write them, with their comments, units and names, against the formulas
// that turn them into Z (or U2/U1).
TEST(MeasuredPoints, InstrumentsFilesReadAsZOrTheGain) {
    using std::numbers::pi;
    const double f1 = 100, f2 = 1591.5;
    const auto deg = [](double d) { return d * pi / 180; };
    struct Case {
        const char* what;
        std::string text;
        SweptQuantity quantity;
        // True when the values are the gain U2/U1, which still has to be multiplied by the input
        // voltage; false for ohms and for volts.
        bool perU1;
        std::vector<MeasuredPoint> want;
    };
    // Expected values come from the formulas: a gain is 10^(dB/20), so -20 dB is 0.1; Cs gives X =
    // -1/(2πfC), about -1591.5 Ω for 1000 nF at 100 Hz; Ls gives X = 2πfL, about 62.8 Ω for 100 mH
    // at 100 Hz. Where a file has surplus columns the wanted point shows which count: Rs and Xs
    // before the rounded |Z| and θ, channel 2 in dB as it stands without subtracting channel 1,
    // and for two channels in Vpp the 1.05 V of channel 2, not its ratio to channel 1.
    const Case cases[] = {
        {"the impedance analyzer of a USB lab instrument",
         "\xEF\xBB\xBF#Digilent WaveForms Impedance Analyzer\r\n#Device Name: Discovery2\r\n"
         "#Date Time: 2027-01-03 17:00:00.000\r\n\r\n"
         "Frequency (Hz),Trace θ (deg),Trace |Z| (Ohm),Trace Rs (Ohm),Trace Xs (Ohm)\r\n"
         "100,-3.595,998.03,996.07,-62.58\r\n1591.5,-45,707.1,500.02,-500\r\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(996.07, -62.58)}, {f2, Z(500.02, -500)}}},
        {"its network analyzer: channel 2 against channel 1",
         "#Digilent WaveForms Network Analyzer\n"
         "Frequency (Hz), Channel 1 Magnitude (dB), Channel 2 Magnitude (dB), Channel 2 Phase "
         "(deg)\n100, 0.01, -20, 80\n1591.5, -0.02, -9.54, 0\n",
         SweptQuantity::OutputVoltage,
         true,
         {{f1, std::polar(std::pow(10, -1.0), deg(80))}, {f2, Z(std::pow(10, -9.54 / 20), 0)}}},
        {"an oscilloscope's frequency response",
         "Frequency(Hz),Gain(dB),Phase(°)\n100,-20,80\n1591.5,-9.54,0\n",
         SweptQuantity::OutputVoltage,
         true,
         {{f1, std::polar(std::pow(10, -1.0), deg(80))}, {f2, Z(std::pow(10, -9.54 / 20), 0)}}},
        {"magnitude in dB and the phase in radians",
         "Frequency (Hz),Magnitude (dB),Phase (rad)\n100,-20,1.5\n",
         SweptQuantity::OutputVoltage,
         true,
         {{f1, std::polar(0.1, 1.5)}}},
        {"an oscilloscope's two channels in Vpp: channel 1 is the input",
         "Frequency (Hz),CH1 Amplitude (Vpp),CH2 Amplitude (Vpp),Phase (deg)\n"
         "100,10.1,1.05,80\n",
         SweptQuantity::OutputVoltage,
         false,
         {{f1, std::polar(1.05, deg(80))}}},
        {"R and X",
         "f in Hz,R in Ohm,X in Ohm\n100,996.07,-62.58\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(996.07, -62.58)}}},
        {"Z and Theta in brackets",
         "f [Hz],Z [Ohm],Theta [deg]\n100,1000,-30\n",
         SweptQuantity::Impedance,
         false,
         {{f1, std::polar(1000.0, deg(-30))}}},
        {"phi after a slash in radians, |Z| in kΩ, f in kHz",
         "f / kHz;|Z| / kΩ;phi / rad\n0,1;1,5;-0,5\n1,5915;0,7071;-0,785\n",
         SweptQuantity::Impedance,
         false,
         {{f1, std::polar(1500.0, -0.5)}, {f2, std::polar(707.1, -0.785)}}},
        {"an LCR meter: Cs and Rs in nF and Ω, decimal commas",
         "Frequency [Hz];Cs [nF];Rs [Ω]\n100;1000;12,5\n1591,5;100;0,8\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(12.5, -1 / (2 * pi * f1 * 1000e-9))}, {f2, Z(0.8, -1 / (2 * pi * f2 * 100e-9))}}},
        {"an LCR meter: Ls and Rs in mH and Ohm, µ and u",
         "f [kHz],Ls (mH),Rs (Ohm)\n0.1,100,5.5\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(5.5, 2 * pi * f1 * 0.1)}}},
        {"Cs in µF, f in MHz",
         "f (MHz),Cs (µF),Rs (kOhm)\n0.0001,1,0.002\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(2, -1 / (2 * pi * f1 * 1e-6))}}},
        {"Cs in pF, Rs in the ohm sign's kΩ, a blank line and trailing cells",
         "f in Hz,Cs in pF,Rs in k\u2126\n\n100,1000000,0.5,,\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(500, -1 / (2 * pi * f1 * 1e-6))}}},
        {"Ls in uH, f in GHz",
         "f (GHz),Ls (uH),Rs (Ohm)\n1e-7,100,1\n",
         SweptQuantity::Impedance,
         false,
         {{f1, Z(1, 2 * pi * f1 * 100e-6)}}},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        // The tolerance is relative to the size of the first wanted value, since the cases run
        // from a gain of 0.1 to more than a thousand ohms: about 1e-10 for the one and 1e-6 for
        // the other.
        ExpectPoints(read, c.quantity, c.want, 1e-9 * std::abs(c.want[0].value), c.what);
        EXPECT_EQ(read.points.perU1, c.perU1) << c.what;
    }
    // The prefixes read exactly as the decimal the unit's power makes of the number.
    const MeasuredRead prefixes =
        ReadMeasuredPoints("f (mHz),Re (MOhm),Im (mΩ)\n100000,0.001,-5\n");
    // Tolerance 0, as a factor like 1e-3 is not exact in binary and multiplying by it could miss
    // the nearest double. The case of the prefix matters too: 100000 mHz is 100 Hz, while 0.001
    // MOhm is 1000 Ω.
    ExpectPoints(prefixes, SweptQuantity::Impedance, {{100, Z(1000, -0.005)}}, 0, "prefixes");

    // The gain is U2 for the entered U1.
    const MeasuredPoints gain = ReadMeasuredPoints(cases[2].text).points;
    // cases[2] is the oscilloscope's frequency response, so this index depends on the order of the
    // table above. Its -20 dB is a gain of 0.1, which makes 1 V at U1 = 10 V. The result has perU1
    // cleared, so a second WithU1 must not multiply again.
    const MeasuredPoints u2 = WithU1(gain, 10);
    EXPECT_FALSE(u2.perU1);
    EXPECT_NEAR(std::abs(u2.points[0].value), 1, 1e-12);
    EXPECT_EQ(WithU1(u2, 10).points[0].value, u2.points[0].value);  // volts stay volts
}

TEST(MeasuredPoints, FormsNotReadSaySoAndWhatIsRead) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The first entry that names kMeasuredFormsRead uses the reader's own constant, so the list of
    // forms can grow without a change here. Lines starting with # or ! are both comments, and a
    // file of nothing else gets its own fault instead of the one for an empty file.
    const Case cases[] = {
        // A siemens column under another quantity's name (Y is read since the admittance locus).
        {"f in Hz,Re Z in S,Im Z in S\n", "the unit must be Ohm"},
        {"f in Hz,Temperatur\n", kMeasuredFormsRead},
        {"f in Hz,Cs in nF\n", "nor Rs with Cs or Ls; read are"},
        {"1,2,3\n", "no header"},
        {"f in Hz,|Z| in dB,phase in degrees\n", "the unit must be Ohm"},
        {"f in Hz,Gain in Ohm,phase in degrees\n", "the unit must be dB"},
        {"f in Hz,Gain in dB,Re Z in Ohm,phase in degrees\n",
         "a table holds one of Z, U2 and the gain U2/U1, not two"},
        {"f in Hz,Cs in H,Rs in Ohm\n", "the unit must be F"},
        {"f in Hz,Ls in F,Rs in Ohm\n", "the unit must be H"},
        {"# a comment only\n! and another\n", "the file holds comments only"},
    };
    for (const Case& c : cases) {
        const MeasuredRead read = ReadMeasuredPoints(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_NE(read.fault.find(c.fault), std::string::npos)
            << c.text << "\nsays: " << read.fault << "\nnot: " << c.fault;
    }
    // An LCR meter's Cs of 0 is no impedance; a Cs that makes X too large for a number neither.
    const MeasuredRead zero = ReadMeasuredPoints("f,Cs,Rs\n100,1e-9,1\n100,0,1\n");
    EXPECT_EQ(zero.line, 3);
    EXPECT_EQ(zero.fault, "column 2 (Cs) is 0");
    // Each cell is acceptable alone, 1e-6 Hz being the least frequency read. Together 2πfC is
    // about 6e-316 and its reciprocal about 1.6e315, beyond the largest double of 1.8e308, so the
    // check has to be on the computed value.
    const MeasuredRead huge = ReadMeasuredPoints("f,Cs,Rs\n1e-6,1e-310,1\n");
    EXPECT_EQ(huge.fault, "the point's value is out of the range of numbers");
}

TEST(MeasuredPoints, FrequenciesAreReadWhereTheFormulasCarryThem) {
    const std::string header = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    // The extremes of a double, subnormals included, and two values just outside the limits on
    // either side. All are valid numbers, so the range check must refuse them, not the number
    // reader.
    for (const char* f : {"1e-310", "5e-324", "9.9e-7", "1.0000001e15", "1.7976931348623157e308"}) {
        const MeasuredRead read = ReadMeasuredPoints(header + f + ",1,2\n");
        EXPECT_FALSE(read.ok) << f;
        EXPECT_EQ(read.line, 2);
        // The message is checked in two parts because the frequency as printed stands between
        // them.
        EXPECT_NE(read.fault.find("column 1 (f in Hz) "), std::string::npos) << read.fault;
        EXPECT_NE(read.fault.find(" Hz lies outside 1e-06 Hz to 1e+15 Hz, the frequencies read"),
                  std::string::npos)
            << read.fault;
    }
    // Both limits belong to the range. Comparing with the constants also ties the 1e-06 and 1e+15
    // quoted in the message to the values the reader uses.
    const MeasuredRead edges = ReadMeasuredPoints(header + "1e-6,1,2\n1e15,1,2\n");
    ASSERT_TRUE(edges.ok) << edges.fault;
    EXPECT_EQ(edges.points.points[0].f, kLeastMeasuredHz);
    EXPECT_EQ(edges.points.points[1].f, kMostMeasuredHz);
}

// The fuzzer starts from a file of every form read: each reads (but the one that shows an
// ambiguous number), so the seeds stay what they stand for.
TEST(MeasuredPoints, TheFuzzersSeedsAreFilesOfEveryForm) {
    size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(OK_SOURCE_DIR) + "/fuzz/measured_seeds")) {
        // Opened as binary so that line ends and UTF-16 bytes arrive unchanged on platforms that
        // translate text files.
        std::ifstream in(entry.path(), std::ios::binary);
        // The parentheses around the first iterator keep this from being parsed as a function
        // declaration; the empty braces make the end-of-stream iterator.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string name = entry.path().filename().string();
        const MeasuredRead read = ReadMeasuredPoints(text, name);
        // The file name carries the expectation: a seed that must be refused has to start with
        // "ambiguous", and any other new seed must read without a fault.
        EXPECT_EQ(read.ok, !name.starts_with("ambiguous")) << name << ": " << read.fault;
        ++files;
    }
    // An empty directory would pass the loop without checking anything; the least count catches
    // that.
    EXPECT_GE(files, 20u);
}

}  // namespace
}  // namespace ok
