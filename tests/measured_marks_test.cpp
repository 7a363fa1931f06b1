// The measured points over the locus: each cross where the plane's mapping puts its value, the
// curve drawn as before, the points outside the plane counted and said.
#include "locus/measured_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_run.h"
#include "locus/locus_descriptor.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "program/colour_schemes.h"
#include "program/measured_points.h"
#include "screen_rig.h"

namespace ok {
namespace {

using Z = std::complex<double>;

// Circuits 1 and 4 with R = 1 kΩ (the scale of 2.5 Ω per pixel), 100 nF and 100 mH, and the
// Wien network with R1 = R2 = 1 kΩ, C1 = C2 = 100 nF, U1 = 10 Vss (U2o = 3.33 Vss: the label set
// up to 5 V, 80 pixels per volt), each to the end of its locus screen, drawn fast.
constexpr const char* kRcParallel = "11{Enter}k{Enter}100{Enter}n{Enter}js";
constexpr const char* kRlSeries = "41{Enter}k{Enter}100{Enter}m{Enter}js";
constexpr const char* kWienLocus =
    "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs";

// The colour the default scheme (colour on white) gives the measured points: resultColor, green,
// which neither the curve (5) nor its marks (8, 12), the R line (6), the titles (1) nor the
// prompts (6) use.
constexpr int kGreen = 2;

MeasuredPoints Points(SweptQuantity quantity, std::vector<MeasuredPoint> points) {
    MeasuredPoints m;
    m.quantity = quantity;
    m.points = std::move(points);
    return m;
}

test::Run RunWith(const std::string& keys, const MeasuredPoints& measured) {
    return test::Run{RunHeadless(keys, "", {}, {}, Language::German, measured)};
}

// The pixel the impedance plane gives Z, worked out here on its own: ohms floored, divided by the
// ohms per pixel in 32-bit float, from the origin (40, 240), below the axis when capacitive;
// rounded to the nearest pixel, halves to even.
struct Pixel {
    int x, y;
};
Pixel ImpedancePixel(Z z, float ohmsPerPixel) {
    const float re = std::floor(static_cast<float>(z.real()));
    const float im = std::floor(std::fabs(static_cast<float>(z.imag())));
    const float x = 40 + re / ohmsPerPixel;
    const float y = z.imag() < 0 ? 240 + im / ohmsPerPixel : 240 - im / ohmsPerPixel;
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void ExpectCrossAt(const test::Run& run, Pixel at, int colour, const std::string& what) {
    for (const Pixel d : {Pixel{0, 0}, Pixel{-2, 0}, Pixel{2, 0}, Pixel{0, -2}, Pixel{0, 2}})
        EXPECT_EQ(run.Pixel(at.x + d.x, at.y + d.y), colour)
            << what << " at (" << at.x + d.x << ", " << at.y + d.y << ")";
}

TEST(MeasuredMarks, EachCrossIsWhereThePlanesMappingPutsItsValue) {
    struct Case {
        const char* keys;
        std::vector<MeasuredPoint> points;
    };
    const Case cases[] = {
        {kRcParallel,
         {{200, Z(960.3, -190.7)}, {1591.5, Z(503.75, -497.2)}, {5000, Z(91.1, -288.9)}}},
        {kRlSeries, {{300, Z(990.4, 190.2)}, {500, Z(985.0, 310.9)}, {700, Z(995.7, 450.5)}}},
    };
    for (const Case& c : cases) {
        const test::Run run = RunWith(c.keys, Points(SweptQuantity::Impedance, c.points));
        ASSERT_EQ(run.result.status, 0) << c.keys;
        const float ohmsPerPixel = std::stof(run.State("ohmsPerPixel"));
        EXPECT_EQ(ohmsPerPixel, 2.5f) << c.keys;
        for (const MeasuredPoint& p : c.points)
            ExpectCrossAt(run, ImpedancePixel(p.value, ohmsPerPixel), kGreen,
                          std::string(c.keys) + " f " + std::to_string(p.f));
    }

    // U2 on the Wien network's plane: 80 pixels per volt from (40, 240), +j upwards.
    const std::vector<MeasuredPoint> u2 = {{100, Z(0.3, 1.05)}, {1591.5, Z(3.2, -0.04)}};
    const test::Run wien = RunWith(kWienLocus, Points(SweptQuantity::OutputVoltage, u2));
    ASSERT_EQ(wien.result.status, 0);
    for (const MeasuredPoint& p : u2) {
        const float x = 40 + 80.0f * static_cast<float>(p.value.real());
        const float y = 240 - 80.0f * static_cast<float>(p.value.imag());
        ExpectCrossAt(wien,
                      {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))},
                      kGreen, "U2 at " + std::to_string(p.f));
    }
}

TEST(MeasuredMarks, TheCurveIsDrawnAsBeforeAndTheMarksOverIt) {
    const MeasuredPoints measured =
        Points(SweptQuantity::Impedance, {{200, Z(960.3, -190.7)}, {5000, Z(91.1, -288.9)}});
    for (const char* keys : {kRcParallel, kRlSeries}) {
        const test::Run plain = test::RunKeys(keys);
        const test::Run marked = RunWith(keys, measured);
        int changed = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                if (plain.Pixel(x, y) == marked.Pixel(x, y)) continue;
                ++changed;
                ASSERT_EQ(marked.Pixel(x, y), kGreen) << keys << " at (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(changed, 2 * 9) << keys;  // two crosses and the note at least
        // The plain run's trace, with the measured points' texts between its lines.
        size_t i = 0;
        for (const std::string& line : marked.result.trace) {
            if (i < plain.result.trace.size() && line == plain.result.trace[i]) {
                ++i;
                continue;
            }
            EXPECT_NE(line.find("\"op\":\"text\""), std::string::npos) << keys << ": " << line;
            EXPECT_NE(line.find("\"color\":2,"), std::string::npos) << keys << ": " << line;
        }
        EXPECT_EQ(i, plain.result.trace.size()) << keys;
    }
}

TEST(MeasuredMarks, BothColumnFormsGiveTheSamePicture) {
    const std::string cartesian =
        "f in Hz,Re Z in Ohm,Im Z in Ohm\n200,960.3,-190.7\n1591.5,503.75,-497.2\n"
        "5000,91.1,-288.9\n";
    std::string polar = "f in Hz;|Z| in Ohm;phase in degrees\r\n";
    for (const MeasuredPoint& p : ReadMeasuredPoints(cartesian).points.points) {
        char row[96];
        std::snprintf(row, sizeof row, "%.15g;%.15g;%.15g\r\n", p.f, std::abs(p.value),
                      std::arg(p.value) * 180 / 3.14159265358979323846);
        std::string semi = row;
        for (char& ch : semi) ch = ch == '.' ? ',' : ch;
        polar += semi;
    }
    const MeasuredRead a = ReadMeasuredPoints(cartesian), b = ReadMeasuredPoints(polar);
    ASSERT_TRUE(a.ok && b.ok) << a.fault << b.fault;
    const test::Run one = RunWith(kRcParallel, a.points), other = RunWith(kRcParallel, b.points);
    EXPECT_EQ(one.result.screen.Pixels(), other.result.screen.Pixels());
    EXPECT_EQ(one.result.trace, other.result.trace);
    EXPECT_NE(one.result.screen.Pixels(), test::RunKeys(kRcParallel).result.screen.Pixels());
}

TEST(MeasuredMarks, PointsOutsideThePlaneAreCountedAndSaid) {
    // Beyond the right edge (Re above 1 kΩ at 2.5 Ω per pixel), left of the origin, below the
    // bottom edge, beyond every 32-bit float (a file may hold any double), and one inside.
    const MeasuredPoints measured =
        Points(SweptQuantity::Impedance, {{10, Z(1050, -6)},
                                          {20, Z(-30, -10)},
                                          {30, Z(500, -600)},
                                          {40, Z(1e300, -1e300)},
                                          {50, Z(1, -1.7976931348623157e308)},
                                          {1591.5, Z(500, -500)}});
    const test::Run run = RunWith(kRcParallel, measured);
    const auto first = run.TextAt(342, 19), second = run.TextAt(342, 29);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text, "6 Messpunkte");
    EXPECT_EQ(second->text, "5 außerhalb");
    EXPECT_EQ(first->color, kGreen);
    ExpectCrossAt(run, ImpedancePixel(Z(500, -500), 2.5f), kGreen, "the point inside");

    // All inside: the count alone.
    const test::Run inside =
        RunWith(kRcParallel, Points(SweptQuantity::Impedance, {{1591.5, Z(500, -500)}}));
    ASSERT_TRUE(inside.TextAt(342, 19));
    EXPECT_EQ(inside.TextAt(342, 19)->text, "1 Messpunkt");
    EXPECT_FALSE(inside.TextAt(342, 29));
}

TEST(MeasuredMarks, PointsOfTheOtherQuantityAreSaidNotDrawn) {
    const MeasuredPoints u2 = Points(SweptQuantity::OutputVoltage, {{100, Z(0.3, 1.05)}});
    const test::Run rc = RunWith(kRcParallel, u2);
    ASSERT_TRUE(rc.TextAt(342, 29));
    EXPECT_EQ(rc.TextAt(342, 29)->text, "passen nicht zu Z");
    const MeasuredPoints z = Points(SweptQuantity::Impedance, {{100, Z(996, -62)}});
    const test::Run wien = RunWith(kWienLocus, z);
    ASSERT_TRUE(wien.TextAt(342, 29));
    EXPECT_EQ(wien.TextAt(342, 29)->text, "passen nicht zu U2");
    // Nothing in the plane changed.
    const test::Run plain = test::RunKeys(kRcParallel);
    for (int y = kPlaneTop; y <= kPlaneBottom; ++y)
        for (int x = kPlaneLeft; x <= kPlaneRight; ++x)
            ASSERT_EQ(rc.Pixel(x, y), plain.Pixel(x, y)) << x << ", " << y;
}

TEST(MeasuredMarks, LabelsWhereThereIsRoomOnly) {
    // Five points at one place: the first label goes right of the cross below, the next above
    // it, then the two left of it; for the fifth there is no room. A point far from them has its
    // own.
    std::vector<MeasuredPoint> points;
    for (double f : {1000, 1010, 1020, 1030, 1040}) points.push_back({f, Z(700, -300)});
    points.push_back({30000, Z(250.2, -100.7)});
    const test::Run run = RunWith(kRcParallel, Points(SweptQuantity::Impedance, points));
    const Pixel a = ImpedancePixel(Z(700, -300), 2.5f);
    struct Place {
        const char* label;
        int x, y;
    };
    for (const Place& p :
         {Place{"1.00kHz", a.x + 4, a.y + 1}, Place{"1.01kHz", a.x + 4, a.y - 8},
          Place{"1.02kHz", a.x - 4 - 36, a.y + 1}, Place{"1.03kHz", a.x - 4 - 36, a.y - 8}}) {
        const auto label = run.TextAt(p.x, p.y);
        ASSERT_TRUE(label) << p.label;
        EXPECT_EQ(label->text, p.label);
        EXPECT_EQ(label->color, kGreen);
    }
    EXPECT_FALSE(run.Drew("1.04kHz"));
    EXPECT_TRUE(run.Drew("30.0kHz"));
}

TEST(MeasuredMarks, LabelsNameTheFrequencyInRangeAndOutside) {
    // Points far apart on the plane, each with room for its label right of the cross.
    struct Case {
        double f;
        Z value;
        const char* label;
    } const cases[] = {
        {0.3, Z(100, -100), "3e-1Hz"},      {0.7, Z(300, -100), "7e-1Hz"},
        {1, Z(500, -100), " 1Hz"},          {1591.5, Z(700, -100), "1.59kHz"},
        {9.9e8, Z(100, -250), "990MHz"},    {999.6e6, Z(300, -250), "1e9Hz"},
        {3.5e38, Z(500, -250), "3.5e38Hz"}, {1.7976931348623157e308, Z(700, -250), "1.8e308Hz"},
    };
    std::vector<MeasuredPoint> points;
    for (const Case& c : cases) points.push_back({c.f, c.value});
    const test::Run run = RunWith(kRcParallel, Points(SweptQuantity::Impedance, points));
    for (const Case& c : cases) {
        const Pixel a = ImpedancePixel(c.value, 2.5f);
        const auto label = run.TextAt(a.x + 4, a.y + 1);
        ASSERT_TRUE(label) << c.f;
        EXPECT_EQ(label->text, c.label) << c.f;
    }
}

TEST(MeasuredMarks, TheNoteTakesAFreePlaceOnEveryLocusScreen) {
    // Circuits 1 to 6 and the Wien locus, and the series circuits with R = 80 Ω, whose line
    // runs through the strip above the plane (R/L) or below it (R/C): where the note stands, the
    // screen without measured points is empty.
    const std::string rc = "1{Enter}k{Enter}100{Enter}n{Enter}js",
                      rl = "1{Enter}k{Enter}100{Enter}m{Enter}js",
                      rlc = "1{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}js";
    const MeasuredPoints z = Points(SweptQuantity::Impedance, {{100, Z(1e6, 0)}});
    const MeasuredPoints u2 = Points(SweptQuantity::OutputVoltage, {{100, Z(1e6, 0)}});
    for (const std::string& keys :
         {"1" + rc, "2" + rl, "3" + rc, "4" + rl, "5" + rlc, "6" + rlc, std::string(kWienLocus),
          std::string("380{Enter}{Enter}100{Enter}n{Enter}js"),
          std::string("480{Enter}{Enter}100{Enter}m{Enter}js")}) {
        const test::Run plain = test::RunKeys(keys);
        const test::Run marked = RunWith(keys, keys[0] == '7' ? u2 : z);
        std::optional<test::TraceText> first, second;
        for (const test::TraceText& t : marked.Texts()) {
            if (t.text == "1 Messpunkt") first = t;
            if (t.text == "1 außerhalb") second = t;
        }
        ASSERT_TRUE(first && second) << keys;
        EXPECT_EQ(second->x, first->x);
        EXPECT_EQ(second->y, first->y + 10);
        const int background = plain.Pixel(first->x, first->y);
        for (int y = first->y; y < second->y + 8; ++y)
            for (int x = first->x; x < first->x + 45; ++x)
                ASSERT_EQ(plain.Pixel(x, y), background)
                    << keys << ": the note at (" << first->x << ", " << first->y
                    << ") is drawn over (" << x << ", " << y << ")";
    }
}

TEST(MeasuredMarks, TheFitsNoteSaysEachValueToItsUncertainty) {
    using C = Component;
    test::ScreenRig rig, de;
    rig.p.language = Language::English;
    const Program* german = &de.p;
    auto fit = [](CircuitKind kind, std::vector<FittedComponent> components) {
        CircuitFit f;
        f.circuit = kind;
        f.components = std::move(components);
        return f;
    };
    struct Case {
        CircuitFit fit;
        std::string german, english;
    };
    const Case cases[] = {
        {fit(CircuitKind::RcParallel, {{C::Resistance, 1020, 10.2}, {C::Capacitance, 98e-9, 2e-9}}),
         "Messung: R = 1.02 kΩ ± 1 %, C = 98 nF ± 2 %",
         "measured: R = 1.02 kΩ ± 1 %, C = 98 nF ± 2 %"},
        // Four digits at most; the uncertainty to its first digit, below 0.01 % as that.
        {fit(CircuitKind::RlcSeries, {{C::Resistance, 47000, 2100},
                                      {C::Inductance, 0.1, 3.4e-4},
                                      {C::Capacitance, 4.7e-9, 0}}),
         "Messung: R = 47 kΩ ± 4 %, L = 100.0 mH ± 0.3 %, C = 4.700 nF ± <0.01 %",
         "measured: R = 47 kΩ ± 4 %, L = 100.0 mH ± 0.3 %, C = 4.700 nF ± <0.01 %"},
        {fit(CircuitKind::RlSeries, {{C::Resistance, 8.2, 0.0041}, {C::Inductance, 220e-6, 2e-7}}),
         "Messung: R = 8.200 Ω ± 0.05 %, L = 220.0 µH ± 0.09 %",
         "measured: R = 8.200 Ω ± 0.05 %, L = 220.0 µH ± 0.09 %"},
        {fit(CircuitKind::RcSeries,
             {{C::Resistance, 3.3e6, 5e6}, {C::Capacitance, 1.5e-12, 1e-15}}),
         "Messung: R = 3 MΩ ± 152 %, C = 1.500 pF ± 0.07 %",
         "measured: R = 3 MΩ ± 152 %, C = 1.500 pF ± 0.07 %"},
        // Beyond the prefixes, and uncertainties beyond four digits.
        {fit(CircuitKind::RcParallel,
             {{C::Resistance, 3.3e13, 1e18}, {C::Capacitance, 2e-15, 1e-17}}),
         "Messung: R = 3.3E+13 Ω ± >9999 %, C = 2E-15 F ± 0.5 %",
         "measured: R = 3.3E+13 Ω ± >9999 %, C = 2E-15 F ± 0.5 %"},
        {fit(CircuitKind::RlSeries, {{C::Resistance, 1e300, 1e299}, {C::Inductance, 1e-300, 0}}),
         "Messung: R = >1E+30 Ω ± 10 %, L = <1E-30 H ± <0.01 %",
         "measured: R = >1E+30 Ω ± 10 %, L = <1E-30 H ± <0.01 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitNoteLines(*german, c.fit, 1000), std::vector<std::string>{c.german});
        EXPECT_EQ(FitNoteLines(rig.p, c.fit, 1000), std::vector<std::string>{c.english});
    }
    // Too narrow for a line: one value a line, the comma at its end.
    EXPECT_EQ(FitNoteLines(*german, cases[1].fit, 150),
              (std::vector<std::string>{"Messung: R = 47 kΩ ± 4 %,", "L = 100.0 mH ± 0.3 %,",
                                        "C = 4.700 nF ± <0.01 %"}));
    // No values: why.
    CircuitFit none;
    none.circuit = CircuitKind::RlcParallel;
    none.reason = kFitOneFrequency;
    EXPECT_EQ(FitNoteLines(*german, none, 1000),
              std::vector<std::string>{"keine Werte: alle bei einer Frequenz: L und C nicht zu "
                                       "trennen"});
    EXPECT_EQ(FitNoteLines(rig.p, none, 1000),
              std::vector<std::string>{"no values: all at one frequency: L and C cannot be told "
                                       "apart"});
}

TEST(MeasuredMarks, TheFittedValuesStandInAFreePlaceOnEveryCircuitsScreen) {
    // Each circuit with the parts entered, and points of its own formula at seven frequencies
    // around its cutoff or resonance; one point alone gives the reason instead.
    struct Case {
        std::string keys;
        CircuitKind kind;
        double R, L, C;
    };
    const std::string rc = "1{Enter}k{Enter}100{Enter}n{Enter}js",
                      rl = "1{Enter}k{Enter}100{Enter}m{Enter}js",
                      rlc = "1{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}js";
    const Case cases[] = {
        {"1" + rc, CircuitKind::RcParallel, 1000, 0, 100e-9},
        {"2" + rl, CircuitKind::RlParallel, 1000, 0.1, 0},
        {"3" + rc, CircuitKind::RcSeries, 1000, 0, 100e-9},
        {"4" + rl, CircuitKind::RlSeries, 1000, 0.1, 0},
        {"5" + rlc, CircuitKind::RlcParallel, 1000, 0.1, 100e-9},
        {"6" + rlc, CircuitKind::RlcSeries, 1000, 0.1, 100e-9},
    };
    const ComponentValues none{};
    for (const Case& c : cases) {
        ComponentValues parts = none;
        parts.R = static_cast<float>(c.R);
        parts.L = static_cast<float>(c.L);
        parts.C = static_cast<float>(c.C);
        for (const size_t count : {size_t{7}, size_t{1}}) {
            MeasuredPoints measured;
            for (size_t i = 0; i < count; ++i) {
                const double f = 300 * std::pow(2.0, static_cast<double>(i));
                measured.points.push_back({f, LocusImpedance(c.kind, parts, f)});
            }
            const test::Run plain = test::RunKeys(c.keys);
            for (const Language language : {Language::German, Language::English}) {
                const bool en = language == Language::English;
                const test::Run run{RunHeadless(c.keys, "", {}, {}, language, measured)};
                const std::string lead = count == 1 ? (en ? "no values: " : "keine Werte: ")
                                                    : (en ? "measured: " : "Messung: ");
                std::vector<test::TraceText> lines;
                for (const test::TraceText& t : run.Texts()) {
                    const bool first = t.text.starts_with(lead);
                    if (first || (!lines.empty() && t.x == lines.back().x &&
                                  t.y == lines.back().y + 10 && t.color == kGreen))
                        lines.push_back(t);
                }
                const std::string what = c.keys + (en ? " en " : " de ") + std::to_string(count);
                ASSERT_FALSE(lines.empty()) << what;
                EXPECT_EQ(lines.front().color, kGreen) << what;
                if (count == 1)
                    EXPECT_EQ(lines.front().text,
                              lead + (en ? "too few measured points" : "zu wenige Messpunkte"));
                else
                    EXPECT_NE(lines.front().text.find("R = 1.000 kΩ ± <0.01 %"), std::string::npos)
                        << what << ": " << lines.front().text;
                for (const test::TraceText& line : lines) {
                    if (en) {
                        EXPECT_EQ(line.text.find("Mess"), std::string::npos) << what;
                    }
                    // Under the plane or inside it, over nothing the screen drew there.
                    const int w = FontTextWidth(*FontForSlot(32), 0, Utf8ToGlyphs(line.text));
                    EXPECT_GE(line.x, kPlaneLeft + 1) << what;
                    EXPECT_LE(line.x + w, kPlaneRight - 1) << what << ": " << line.text;
                    EXPECT_LE(line.y + 8, 462) << what;
                    for (int y = line.y; y < line.y + 8; ++y)
                        for (int x = line.x; x < line.x + w; ++x) {
                            const int before = plain.Pixel(x, y);
                            const bool grid = x > kPlaneLeft && x < kPlaneRight && y > kPlaneTop &&
                                              y < kPlaneBottom && (x % 20 == 0 || y % 20 == 0);
                            ASSERT_TRUE(before == plain.Pixel(1, 462) || grid)
                                << what << ": the note's line " << line.text << " at (" << line.x
                                << ", " << line.y << ") is drawn over (" << x << ", " << y << ")";
                        }
                }
            }
        }
    }
    // The Wien network's points are not fitted.
    const test::Run wien =
        RunWith(kWienLocus, Points(SweptQuantity::OutputVoltage, {{100, Z(0.3, 1.05)}}));
    for (const test::TraceText& t : wien.Texts()) EXPECT_FALSE(t.text.starts_with("keine Werte"));
}

TEST(MeasuredMarks, TheFittedCurveRunsThroughItsValuesInsideThePlane) {
    constexpr double R = 1000, C = 100e-9;
    std::vector<MeasuredPoint> points;
    for (double f : {300.0, 1000.0, 3000.0})
        points.push_back({f, 1.0 / Z(1 / R, 2 * std::numbers::pi * f * C)});
    const CircuitFit fit = FitCircuit(CircuitKind::RcParallel, points);
    ASSERT_TRUE(fit.Fitted());
    // At 1.25 Ω per pixel the curve's half circle runs beyond the plane's right and bottom edge.
    for (const float ohmsPerPixel : {2.5f, 1.25f}) {
        test::ScreenRig rig;
        rig.p.ohmsPerPixel = ohmsPerPixel;
        rig.p.colours = SchemeColours(SchemeId::ColourOnWhite);
        rig.Call([&](Program& p) { DrawFittedCurve(p, fit, ImpedancePlanePoint, 10, 1e6); });
        int drawn = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (rig.Pixel(x, y) != kGreen) continue;
                ++drawn;
                ASSERT_TRUE(x > kPlaneLeft && x < kPlaneRight && y > kPlaneTop && y < kPlaneBottom)
                    << x << ", " << y;
            }
        EXPECT_GT(drawn, 100) << ohmsPerPixel;
        for (double f : {10.0, 500.0, 1000.0, 5000.0, 1e6}) {
            const double w = 2 * std::numbers::pi * f;
            const Z z = 1.0 / Z(1 / R, w * C);
            const Point at = ImpedancePlanePoint(rig.p, z);
            if (at.x > kPlaneLeft + 1 && at.x < kPlaneRight - 1 && at.y > kPlaneTop + 1 &&
                at.y < kPlaneBottom - 1) {
                EXPECT_TRUE(test::ColourNear(rig, at, kGreen)) << f << " at " << ohmsPerPixel;
            }
        }
    }
    // A fit without values draws nothing.
    test::ScreenRig rig;
    rig.p.ohmsPerPixel = 2.5f;
    const auto before = rig.m.surface().Pixels();
    rig.Call([](Program& p) {
        DrawFittedCurve(p, FitCircuit(CircuitKind::RcParallel, {}), ImpedancePlanePoint, 10, 1e6);
    });
    EXPECT_EQ(rig.m.surface().Pixels(), before);
}

TEST(MeasuredMarks, TheirColourIsNoneOfTheCurvesAndMarks) {
    for (SchemeId id : {SchemeId::FullColour, SchemeId::ColourOnWhite, SchemeId::ColourOnBlack,
                        SchemeId::BlackOnWhite, SchemeId::WhiteOnBlack}) {
        const ColorScheme& c = SchemeColours(id);
        const int colour = MeasuredColour(c) & 15;
        if (id == SchemeId::BlackOnWhite) {
            EXPECT_EQ(colour, c.frameColor & 15);  // it has no other colour than black
            continue;
        }
        for (int used : {c.backgroundColor, c.curveColor, c.titleColor, c.markerColor,
                         c.currentColor, c.promptColor, c.resistanceColor})
            EXPECT_NE(colour, used & 15) << SchemeName(id);
    }
}

}  // namespace
}  // namespace ok
