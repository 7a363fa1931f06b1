// The locus over R, L or C at a fixed frequency: its curves against the circuits' formulas
// written here afresh, their shapes, the marks at the values they name, the capture table cell by
// cell, the refused entries, and the way from the extras menu and back.
#include "locus/component_locus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"
#include "host/capture.h"
#include "host/pointer_readout.h"
#include "locus/locus_descriptor.h"
#include "screen_rig.h"
#include "shell/component_locus_sequence.h"

namespace ok {
namespace {

using C = std::complex<double>;

constexpr double kR = 1000, kL = 0.01, kC = 1e-7, kF = 1000;

// Z of a circuit with the component `varying` at x, from the textbook formulas.
C TextbookZ(CircuitKind circuit, Component varying, double x) {
    double R = kR, L = kL, Cap = kC;
    if (varying == Component::Resistance) R = x;
    if (varying == Component::Inductance) L = x;
    if (varying == Component::Capacitance) Cap = x;
    const double w = 2 * std::numbers::pi * kF;
    const bool hasL = circuit != CircuitKind::RcParallel && circuit != CircuitKind::RcSeries;
    const bool hasC = circuit != CircuitKind::RlParallel && circuit != CircuitKind::RlSeries;
    if (IsSeriesCircuit(circuit)) return C(R, (hasL ? w * L : 0) - (hasC ? 1 / (w * Cap) : 0));
    return 1.0 / C(1 / R, (hasC ? w * Cap : 0) - (hasL ? 1 / (w * L) : 0));
}

// A program set up as the entries leave it.
void Prepare(Program& p, CircuitKind circuit, Component varying, float from, float to) {
    p.circuit = circuit;
    p.values.R = static_cast<float>(kR);
    p.values.L = static_cast<float>(kL);
    p.values.C = static_cast<float>(kC);
    p.values.RText = "1.0kΩ";
    p.values.LText = "10mH";
    p.values.CText = "100nF";
    p.componentSweep.varying = varying;
    p.componentSweep.frequency = static_cast<float>(kF);
    p.componentSweep.frequencyText = "1.00kHz";
    p.componentSweep.from = from;
    p.componentSweep.to = to;
    p.componentSweep.fromText = ComponentValueText(varying, from);
    p.componentSweep.toText = ComponentValueText(varying, to);
}

struct Case {
    CircuitKind circuit;
    Component varying;
    float from, to;
    CurveShape zShape, yShape;
};

constexpr Component kRv = Component::Resistance, kLv = Component::Inductance,
                    kCv = Component::Capacitance;
using S = CurveShape;

// Every circuit over every component it has.
const Case kCases[] = {
    {CircuitKind::RcParallel, kRv, 10, 1e6f, S::ArcThroughOrigin, S::LineAlongRealAxis},
    {CircuitKind::RcParallel, kCv, 1e-9f, 1e-5f, S::ArcOnRealAxis, S::LineAlongImaginaryAxis},
    {CircuitKind::RlParallel, kRv, 10, 1e5f, S::ArcThroughOrigin, S::LineAlongRealAxis},
    {CircuitKind::RlParallel, kLv, 1e-4f, 1, S::ArcOnRealAxis, S::LineAlongImaginaryAxis},
    {CircuitKind::RcSeries, kRv, 10, 1e4f, S::LineAlongRealAxis, S::ArcThroughOrigin},
    {CircuitKind::RcSeries, kCv, 1e-7f, 1e-5f, S::LineAlongImaginaryAxis, S::ArcOnRealAxis},
    {CircuitKind::RlSeries, kRv, 10, 1e4f, S::LineAlongRealAxis, S::ArcThroughOrigin},
    {CircuitKind::RlSeries, kLv, 1e-3f, 0.5f, S::LineAlongImaginaryAxis, S::ArcOnRealAxis},
    {CircuitKind::RlcParallel, kRv, 10, 1e5f, S::ArcThroughOrigin, S::LineAlongRealAxis},
    {CircuitKind::RlcParallel, kLv, 1e-3f, 1, S::ArcOnRealAxis, S::LineAlongImaginaryAxis},
    {CircuitKind::RlcParallel, kCv, 1e-8f, 1e-5f, S::ArcOnRealAxis, S::LineAlongImaginaryAxis},
    {CircuitKind::RlcSeries, kRv, 10, 1e4f, S::LineAlongRealAxis, S::ArcThroughOrigin},
    {CircuitKind::RlcSeries, kLv, 1e-3f, 1, S::LineAlongImaginaryAxis, S::ArcOnRealAxis},
    {CircuitKind::RlcSeries, kCv, 1e-7f, 1e-4f, S::LineAlongImaginaryAxis, S::ArcOnRealAxis},
};

// The screen point of an exact value on the plane of `quantity`, as a student would place it.
Point PlaneOf(const Program& p, SweptQuantity quantity, C v) {
    if (quantity == SweptQuantity::Admittance)
        return {static_cast<float>(40 + v.real() / p.siemensPerPixel),
                static_cast<float>(240 - v.imag() / p.siemensPerPixel)};
    return {static_cast<float>(40 + v.real() / p.ohmsPerPixel),
            static_cast<float>(240 - v.imag() / p.ohmsPerPixel)};
}

TEST(ComponentLocus, CurvesFollowTheFormulasOnBothPlanes) {
    for (const Case& c : kCases) {
        for (const SweptQuantity q : {SweptQuantity::Impedance, SweptQuantity::Admittance}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.circuit)) + " over " +
                         std::string(ComponentVariable(c.varying).symbol) + " " +
                         std::string(QuantityOf(q).symbol));
            test::ScreenRig rig;
            Prepare(rig.p, c.circuit, c.varying, c.from, c.to);
            ChooseComponentLocusScale(rig.p, q);
            const ComponentLocusValues v = ComputeComponentLocusValues(rig.p, q);
            EXPECT_EQ(v.shape, q == SweptQuantity::Impedance ? c.zShape : c.yShape);
            long points = 0;
            float reach = 0;  // how far the curve reaches into the plane, in its width
            for (const SweepBand& band : v.plan)
                ForEachFrequency(band, [&](float x) {
                    ++points;
                    const Point on = ComponentLocusPoint(rig.p, v, x);
                    reach = std::max({reach, on.x - 40, 2 * std::abs(on.y - 240)});
                    const C z = TextbookZ(c.circuit, c.varying, AsDecimal(x));
                    const C want = q == SweptQuantity::Admittance ? 1.0 / z : z;
                    const C exact = ExactComponentLocusValue(rig.p, q, AsDecimal(x));
                    EXPECT_LT(std::abs(exact - want), 1e-9 * std::abs(want)) << x;
                    // Each plotted point within a pixel of the exact one; the impedance plane
                    // floors its ohms first, as every impedance screen does.
                    const Point at = ComponentLocusPoint(rig.p, v, x);
                    const Point ideal = PlaneOf(rig.p, q, want);
                    const double reach =
                        1.01 + (q == SweptQuantity::Impedance ? 1 / rig.p.ohmsPerPixel : 0);
                    if (std::abs(ideal.x - 240) < 1000 && std::abs(ideal.y - 240) < 1000) {
                        EXPECT_NEAR(at.x, ideal.x, reach) << x;
                        EXPECT_NEAR(at.y, ideal.y, reach) << x;
                    }
                });
            EXPECT_GT(points, 100);
            // The scale lets the curve fill the plane: more than the next finer one would hold.
            EXPECT_GT(reach, 400 / 2.5f);
            EXPECT_LE(reach, 401);
            EXPECT_EQ(points, CountSweepPoints(v.plan));
        }
    }
}

TEST(ComponentLocus, ShapesLieWhereTheTextbookPutsThem) {
    const double w = 2 * std::numbers::pi * kF;
    struct Shape {
        CircuitKind circuit;
        Component varying;
        SweptQuantity quantity;
        C centre;       // of the circle; for a line: a point on it
        double radius;  // 0: a line, vertical if `vertical`
        bool vertical;
    };
    const Shape kShapes[] = {
        // R/L in series over R: the horizontal line Im Z = ωL.
        {CircuitKind::RlSeries, kRv, SweptQuantity::Impedance, C(0, w * kL), 0, false},
        // R/C in series over C: the vertical line Re Z = R below the axis.
        {CircuitKind::RcSeries, kCv, SweptQuantity::Impedance, C(kR, 0), 0, true},
        // R/C in parallel over C: the half circle of diameter R on the real axis.
        {CircuitKind::RcParallel, kCv, SweptQuantity::Impedance, C(kR / 2, 0), kR / 2, false},
        // R/C in parallel over R: the circle through 0 centred at −j/(2ωC).
        {CircuitKind::RcParallel, kRv, SweptQuantity::Impedance, C(0, -1 / (2 * w * kC)),
         1 / (2 * w * kC), false},
        // Y of R/L in series over R: the circle through 0 centred at −j/(2ωL).
        {CircuitKind::RlSeries, kRv, SweptQuantity::Admittance, C(0, -1 / (2 * w * kL)),
         1 / (2 * w * kL), false},
        // Y of R/L/C in parallel over L: the vertical line Re Y = 1/R.
        {CircuitKind::RlcParallel, kLv, SweptQuantity::Admittance, C(1 / kR, 0), 0, true},
    };
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(static_cast<int>(s.circuit));
        test::ScreenRig rig;
        Prepare(rig.p, s.circuit, s.varying, s.varying == kRv ? 1.0f : 1e-9f,
                s.varying == kRv ? 1e7f : 1.0f);
        const ComponentLocusValues v = ComputeComponentLocusValues(rig.p, s.quantity);
        for (const SweepBand& band : v.plan)
            ForEachFrequency(band, [&](float x) {
                const C q = ExactComponentLocusValue(rig.p, s.quantity, AsDecimal(x));
                if (s.radius > 0)
                    EXPECT_NEAR(std::abs(q - s.centre), s.radius, 1e-9 * s.radius);
                else if (s.vertical)
                    EXPECT_NEAR(q.real(), s.centre.real(), 1e-9 * std::abs(s.centre));
                else
                    EXPECT_NEAR(q.imag(), s.centre.imag(), 1e-9 * std::abs(s.centre));
            });
    }
}

TEST(ComponentLocus, PlanRunsOverTheRangeByDecades) {
    const SweepPlan plan = ComponentSweepPlan(kRv, 47, 2200);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan.front().start, 47.0f);
    EXPECT_EQ(plan[1].start, 100.0f);
    EXPECT_EQ(plan.back().end, 2200.0f);
    EXPECT_EQ(plan[1].step, 2.0f);
    // Capacitances take steps in their own prefix: 100 nF ... 1 µF steps 2 nF.
    const SweepPlan c = ComponentSweepPlan(kCv, 1e-7f, 1e-6f);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].stepMask, "###.#nF");
    EXPECT_EQ(c[0].stepPowerOfTen, 9);
    // No range, no points: not above 0, start above end, no number.
    for (const auto& [from, to] :
         {std::pair{0.0f, 1.0f}, {-1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, INFINITY}, {NAN, 1.0f}})
        EXPECT_TRUE(ComponentSweepPlan(kRv, from, to).empty()) << from << " " << to;
    // One value is one point.
    EXPECT_EQ(CountSweepPoints(ComponentSweepPlan(kLv, 0.01f, 0.01f)), 1);
}

// Keys to the finished Z locus of R/L in series over R, L = 10 mH, at 1 kHz.
const std::string kRlOverR = "4r10{Enter}m{Enter}1{Enter}k{Enter}";

TEST(ComponentLocus, MarksStandAtTheValuesTheyName) {
    test::ScreenRig rig(kRlOverR + "10{Enter}{Enter}10{Enter}k{Enter}s");
    EXPECT_EQ(rig.Call(RunComponentLocus), test::ScreenRig::End::OutOfKeys);
    const ComponentLocusValues v = ComputeComponentLocusValues(rig.p, SweptQuantity::Impedance);
    ASSERT_EQ(v.decades, (std::vector<float>{10, 100, 1000, 10000}));
    for (const float x : v.decades) {
        const Point at = ComponentLocusPoint(rig.p, v, x);
        EXPECT_TRUE(test::ColourNear(rig, at, rig.p.colours.markerColor, 2)) << x;
    }
    // 100 Ω, 1 kΩ and 10 kΩ stand apart and are labelled; the point where R = ωL = 62.8 Ω too.
    EXPECT_TRUE(rig.Drew("10.0kΩ"));
    EXPECT_TRUE(rig.Drew("1.00kΩ"));
    EXPECT_TRUE(v.characteristicInRange);
    EXPECT_NEAR(v.characteristic, 2 * std::numbers::pi * kF * kL, 1e-3);
    EXPECT_TRUE(rig.Drew("R = 62.8Ω"));
    const Point at = ComponentLocusPoint(rig.p, v, v.characteristic);
    EXPECT_TRUE(test::ColourNear(rig, at, rig.p.colours.currentColor, 2));
    // The curve sentence names the line and that point.
    const CurveFacts facts = CurveFactsOf(
        rig.p, ComponentLocusDescriptor(kRv, SweptQuantity::Impedance), LocusValues(v), v.plan);
    EXPECT_EQ(DescribeCurve(facts, Language::English),
              "Line parallel to the real axis from 10.0 Ω to 10.0 kΩ; at R = 62.8 Ω, Z = 88.9 Ω");
}

// The cells of a CSV line.
std::vector<double> Cells(const std::string& line) {
    std::vector<double> out;
    std::stringstream s(line);
    std::string cell;
    while (std::getline(s, cell, ',')) out.push_back(std::stod(cell));
    return out;
}

TEST(ComponentLocus, CaptureWritesTheComponentFirstCellByCell) {
    for (const bool admittance : {false, true}) {
        SCOPED_TRACE(admittance ? "Y" : "Z");
        test::ScreenRig rig(kRlOverR + "10{Enter}{Enter}100{Enter}{Enter}s" +
                            (admittance ? "y" : ""));
        SweptPoints swept;
        rig.p.sweepObserver = &swept;
        rig.Call(RunComponentLocus);
        const std::string table = SweptTable(swept);
        std::stringstream lines(table);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, admittance
                            ? "R in Ohm,Re Y in S,Im Y in S,|Y| in S,phase in degrees"
                            : "R in Ohm,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees");
        long rows = 0;
        while (std::getline(lines, line)) {
            const std::vector<double> cells = Cells(line);
            ASSERT_EQ(cells.size(), 5u) << line;
            const C z = TextbookZ(CircuitKind::RlSeries, kRv, cells[0]);
            const C want = admittance ? 1.0 / z : z;
            EXPECT_GE(cells[0], 10);
            EXPECT_LE(cells[0], 100);
            EXPECT_NEAR(cells[1], want.real(), 1e-12 * std::abs(want));
            EXPECT_NEAR(cells[2], want.imag(), 1e-12 * std::abs(want));
            EXPECT_NEAR(cells[3], std::abs(want), 1e-12 * std::abs(want));
            EXPECT_NEAR(cells[4], std::arg(want) * 180 / std::numbers::pi, 1e-9);
            ++rows;
        }
        EXPECT_EQ(rows, 451);  // 10 ... 100 Ω in steps of 0.2 Ω
        // The readout names the component.
        PointerReadout readout;
        const ComponentLocusValues v = ComputeComponentLocusValues(
            rig.p, admittance ? SweptQuantity::Admittance : SweptQuantity::Impedance);
        const Point at = ComponentLocusPoint(rig.p, v, 50);
        const std::optional<std::string> said = readout.LineAt(
            rig.p, swept,
            {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        ASSERT_TRUE(said);
        EXPECT_EQ(said->rfind("R = ", 0), 0u) << *said;
        EXPECT_NE(said->find(" Ohm, Re = "), std::string::npos) << *said;
    }
}

TEST(ComponentLocus, BadEntriesAreRefusedAndChangeNothing) {
    struct Bad {
        const char* name;
        std::string keys;  // ending with the good entry after the bad one
        const char* refusal;
    };
    const Bad kBad[] = {
        {"frequency 0",
         "4r10{Enter}m{Enter}0{Enter}1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Die Frequenz muß größer als 0 sein."},
        {"negative frequency",
         "4r10{Enter}m{Enter}-5{Enter}1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Die Frequenz muß größer als 0 sein."},
        {"zero start", kRlOverR + "0{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Der Wert muß größer als 0 sein."},
        {"negative end", kRlOverR + "10{Enter}{Enter}-1{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Der Wert muß größer als 0 sein."},
        {"start above end",
         kRlOverR + "5{Enter}k{Enter}1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Der Anfang des Bereichs liegt über seinem Ende."},
        {"negative fixed value",
         "4r-10{Enter}m{Enter}10{Enter}m{Enter}1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "Der Wert muß größer als 0 sein."},
    };
    for (const Bad& b : kBad) {
        SCOPED_TRACE(b.name);
        test::ScreenRig rig(b.keys + "s");
        rig.Call(RunComponentLocus);
        EXPECT_TRUE(rig.Drew(b.refusal));
        // The good entry after it is what counts.
        EXPECT_EQ(rig.p.componentSweep.frequency, 1000.0f);
        EXPECT_EQ(rig.p.componentSweep.from, 10.0f);
        EXPECT_EQ(rig.p.componentSweep.to, 1000.0f);
        EXPECT_EQ(rig.p.values.L, 0.01f);
        // And the locus was drawn.
        EXPECT_TRUE(
            rig.Drew(" >>>>>        Ortskurve von Z über R bei fester Frequenz        <<<<< "));
    }
    // A zero fixed value is the component entry's own refusal: back to the extras menu.
    test::ScreenRig zero("4r0{Enter}");
    EXPECT_EQ(zero.Call(RunComponentLocus), test::ScreenRig::End::BackToMenu);
}

TEST(ComponentLocus, HintsSayWhenTheCurveStaysOffThePlane) {
    struct Hint {
        std::string range;
        const char* text;
    };
    // L = 10 mH at 1 kHz: X = 62.8 Ω. Over R 1 ... 10 Ω the line fits; at 100 MHz the series
    // reactance is beyond the coarsest scale.
    const Hint kHints[] = {
        {"1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "* Bei diesem Bereich liegt die ganze Kurve in der Ebene."},
        {"100{Enter}M{Enter}10{Enter}{Enter}1{Enter}k{Enter}",
         "* Bei diesem Bereich bleibt die Kurve außerhalb der Ebene!"},
        {"1{Enter}k{Enter}1{Enter}{Enter}100{Enter}M{Enter}",
         "* Bei diesem Bereich verläßt ein Teil der Kurve die Ebene."},
    };
    for (const Hint& h : kHints) {
        SCOPED_TRACE(h.text);
        test::ScreenRig rig("4r10{Enter}m{Enter}" + h.range);
        rig.Call(RunComponentLocus);
        EXPECT_TRUE(rig.Drew(h.text));
    }
}

TEST(ComponentLocus, FromTheExtrasMenuAndBack) {
    const std::string keys = "{Extras}2" + kRlOverR + "10{Enter}{Enter}1{Enter}k{Enter}s";
    // A classic run after it: the menu's wait ends, as it would have without the extras.
    const std::string classic = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    for (const std::string scheme : {"", "f{Enter}", "fc", "ff", "fs", "fw"}) {
        SCOPED_TRACE(scheme);
        const test::Run plain = test::RunKeys(scheme + classic);
        // Both loci, back to the extras menu, and from it back to the main menu as it was.
        const test::Run run = test::RunKeys(scheme + keys + "yz{Enter}{Esc}" + classic);
        ASSERT_EQ(run.result.status, 0) << run.result.error;
        EXPECT_TRUE(
            run.Drew(" >>>>>        Ortskurve von Y über R bei fester Frequenz        <<<<< "));
        EXPECT_TRUE(run.result.screen.Pixels() == plain.result.screen.Pixels());
        EXPECT_EQ(run.result.stateLine, plain.result.stateLine);
    }
    // Clicks on the extras line (its second), the circuit's line and the component's do what their
    // keys do.
    const std::string rest = "10{Enter}m{Enter}1{Enter}k{Enter}10{Enter}{Enter}1{Enter}k{Enter}s";
    EXPECT_TRUE(test::RunKeys("{Extras}{Click:100,54}{Click:100,83}{Click:100,375}" + rest)
                    .result.screen.Pixels() ==
                test::RunKeys("{Extras}24r" + rest).result.screen.Pixels());
    // Esc at the circuit's choice and at the component's goes back as well.
    for (const char* leave : {"{Esc}", "4{Esc}"}) {
        const test::Run run = test::RunKeys(std::string("{Extras}2") + leave + "{Esc}" + classic);
        EXPECT_TRUE(run.result.screen.Pixels() == test::RunKeys(classic).result.screen.Pixels());
    }
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

TEST(ComponentLocus, SlowSweepReadsOutTheComponent) {
    test::ScreenRig rig(kRlOverR + "10{Enter}{Enter}100{Enter}{Enter}l");
    rig.Call(RunComponentLocus);
    EXPECT_TRUE(rig.Drew("laufender Wert"));
    // The readout shows R with its prefix, the step in ohms.
    const std::vector<std::string> readouts = rig.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 451u);
    EXPECT_EQ(readouts.front(), "10.0Ω");
    EXPECT_EQ(readouts.back(), "100Ω");
    EXPECT_EQ(rig.TextAt(241, 466), "step200.0mΩ");
}

}  // namespace
}  // namespace ok
