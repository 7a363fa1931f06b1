// The admittance screens: each plotted point against 1/Z worked out here in double precision,
// the shapes the inversion gives, the marks at their frequencies, and the way from the extras
// menu through the circuit's own entries and back.
#include "locus/admittance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>

#include "e2e.h"
#include "host/capture.h"
#include "host/pointer_readout.h"
#include "locus/locus_descriptor.h"
#include "locus/measured_marks.h"
#include "locus/plot_scale.h"
#include "program/measured_points.h"
#include "screen_rig.h"

namespace ok {
namespace {

constexpr double kR = 1000, kL = 0.1, kC = 100e-9;

// Y of each circuit from R, L and C, written out as a textbook does.
std::complex<double> TextbookY(CircuitKind circuit, double f) {
    const double w = 2 * std::numbers::pi * f;
    const std::complex<double> j(0, 1);
    switch (circuit) {
        case CircuitKind::RcParallel:
            return 1 / kR + j * w * kC;
        case CircuitKind::RlParallel:
            return 1 / kR + 1.0 / (j * w * kL);
        case CircuitKind::RcSeries:
            return 1.0 / (kR + 1.0 / (j * w * kC));
        case CircuitKind::RlSeries:
            return 1.0 / (kR + j * w * kL);
        case CircuitKind::RlcParallel:
            return 1 / kR + j * w * kC + 1.0 / (j * w * kL);
        case CircuitKind::RlcSeries:
            return 1.0 / (kR + j * w * kL + 1.0 / (j * w * kC));
        default:
            return {};
    }
}

constexpr CircuitKind kCircuits[] = {CircuitKind::RcParallel,  CircuitKind::RlParallel,
                                     CircuitKind::RcSeries,    CircuitKind::RlSeries,
                                     CircuitKind::RlcParallel, CircuitKind::RlcSeries};

// A rig with R = 1 kΩ, L = 100 mH, C = 100 nF entered and the scale chosen from R.
struct Entered : test::ScreenRig {
    explicit Entered(CircuitKind circuit) {
        p.circuit = circuit;
        p.values.R = 1000;
        p.values.L = 0.1f;
        p.values.C = 100e-9f;
        p.values.RText = "1.0kΩ";
        ChoosePlotScale(p);
    }
};

template <CircuitKind K>
Point SweepPointOf(const Program& p, const AdmittanceValues& v, float f) {
    return AdmittanceSweepPoint<K>(p, v, f);
}

Point SweepPoint(CircuitKind c, const Program& p, const AdmittanceValues& v, float f) {
    switch (c) {
        case CircuitKind::RcParallel:
            return SweepPointOf<CircuitKind::RcParallel>(p, v, f);
        case CircuitKind::RlParallel:
            return SweepPointOf<CircuitKind::RlParallel>(p, v, f);
        case CircuitKind::RcSeries:
            return SweepPointOf<CircuitKind::RcSeries>(p, v, f);
        case CircuitKind::RlSeries:
            return SweepPointOf<CircuitKind::RlSeries>(p, v, f);
        case CircuitKind::RlcParallel:
            return SweepPointOf<CircuitKind::RlcParallel>(p, v, f);
        default:
            return SweepPointOf<CircuitKind::RlcSeries>(p, v, f);
    }
}

TEST(AdmittanceLocus, EveryPlottedPointIsWithinAPixelOfOneOverZ) {
    for (CircuitKind c : kCircuits) {
        SCOPED_TRACE(static_cast<int>(c));
        Entered rig(c);
        const AdmittanceValues v = ComputeAdmittanceValues(rig.p, c);
        ASSERT_FALSE(v.plan.empty());
        long inPlane = 0;
        for (const SweepBand& band : v.plan) {
            ForEachFrequency(band, [&](float f) {
                const std::complex<double> y = TextbookY(c, AsDecimal(f));
                const double upp = v.scale.unitsPerPixel;
                const double x = 40 + y.real() / upp, yy = 240 - y.imag() / upp;
                const Point at = SweepPoint(c, rig.p, v, f);
                if (x < 40 || x > 440 || yy < 40 || yy > 440) return;  // off the plane
                ++inPlane;
                EXPECT_NEAR(at.x, x, 1) << f;
                EXPECT_NEAR(at.y, yy, 1) << f;
            });
        }
        EXPECT_GT(inPlane, 300);
        // The double-precision value the capture writes is the textbook's.
        const LocusDescriptor& d = *AdmittanceDescriptorFor(c);
        for (double f : {1.0, 159.15, 1591.5, 1e5}) {
            const std::complex<double> want = TextbookY(c, f);
            const std::complex<double> got = d.valueOf(AsExactParts(rig.p.values), f);
            EXPECT_NEAR(std::abs(got - want), 0, 1e-12 * std::abs(want)) << f;
        }
    }
}

TEST(AdmittanceLocus, TheInversionGivesItsShape) {
    // Circuit 1: the vertical line at Re Y = 1/R; circuit 3: the half circle above the axis
    // through the origin of diameter 1/R; circuit 6: the whole circle.
    struct Case {
        CircuitKind circuit;
        bool line;
        int side;  // the sign of Im Y everywhere, 0: both
    };
    for (const Case& c :
         {Case{CircuitKind::RcParallel, true, 1}, Case{CircuitKind::RlParallel, true, -1},
          Case{CircuitKind::RcSeries, false, 1}, Case{CircuitKind::RlSeries, false, -1},
          Case{CircuitKind::RlcSeries, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.circuit));
        Entered rig(c.circuit);
        const AdmittanceValues v = ComputeAdmittanceValues(rig.p, c.circuit);
        const float G = 1 / rig.p.values.R;
        bool above = false, below = false;
        double nearest = INFINITY;
        for (const SweepBand& band : v.plan) {
            ForEachFrequency(band, [&](float f) {
                const std::complex<float> y = AdmittanceAt(c.circuit, rig.p.values, f);
                if (c.line) {
                    EXPECT_EQ(y.real(), G) << f;
                } else {
                    EXPECT_NEAR(std::abs(y - std::complex<float>(G / 2, 0)), G / 2, 1e-6 * G) << f;
                }
                if (c.side != 0) {
                    EXPECT_EQ(y.imag() > 0 ? 1 : -1, c.side) << f;
                }
                above = above || y.imag() > 0;
                below = below || y.imag() < 0;
                nearest = std::min(nearest, static_cast<double>(std::abs(y)));
            });
        }
        if (c.side == 0) {
            EXPECT_TRUE(above && below);
        }
        // A circle's sweep comes close to the origin: the whole circle is drawn.
        if (!c.line) {
            EXPECT_LT(nearest, 0.05 * G);
        }
    }
}

TEST(AdmittanceLocus, TheScaleFillsThePlaneAndItsLabelsHaveTheirPrefix) {
    // A circle of diameter 1 mS: the 2 mS plane, labelled in mS; 1/(4.7 kΩ) on a line: 1 mS.
    const PlaneScale circle = ChoosePlaneScale(1.1e-3);
    EXPECT_FLOAT_EQ(circle.unitsPerPixel * 400, 2e-3f);
    EXPECT_EQ(circle.prefixPower, -3);
    const PlaneScale line = ChoosePlaneScale(2.2 / 4700);
    EXPECT_FLOAT_EQ(line.unitsPerPixel * 400, 500e-6f);
    EXPECT_EQ(line.prefixPower, -6);
    EXPECT_EQ(PrefixedText(1.41421e-3, "S"), "1.41mS");
    EXPECT_EQ(PrefixedText(0.99996e-3, "S"), "1.00mS");
    EXPECT_EQ(PrefixedText(707.1e-6, "S"), "707µS");
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_GT(ChoosePlaneScale(bad).unitsPerPixel, 0);

    Entered rig(CircuitKind::RcSeries);
    rig.p.sweepDelaySeconds = 0;
    rig.Show([](Program& p) { ShowAdmittanceLocus<CircuitKind::RcSeries>(p); });
    const test::Run run = rig.AsRun();
    EXPECT_TRUE(run.Drew("Realteil G in mS  -\x1a"));
    EXPECT_TRUE(run.Drew("0.2"));
    EXPECT_TRUE(run.Drew("2.0"));
    EXPECT_TRUE(run.Drew("Inversion:  Halbgerade → Halbkreis durch den Ursprung"));
}

TEST(AdmittanceLocus, TheMarksStandAtTheirFrequencies) {
    for (CircuitKind c : kCircuits) {
        SCOPED_TRACE(static_cast<int>(c));
        Entered rig(c);
        rig.p.sweepDelaySeconds = 0;
        const AdmittanceValues v = ComputeAdmittanceValues(rig.p, c);
        rig.Show([c](Program& p) { ShowLocus(p, *AdmittanceDescriptorFor(c)); });
        ASSERT_FALSE(v.marks.empty());
        int drawn = 0;
        for (const AdmittanceMark& mark : v.marks) {
            const std::complex<double> y = TextbookY(c, AsDecimal(mark.f));
            const Point at = ScaledPlanePoint(v.scale, static_cast<float>(y.real()),
                                              static_cast<float>(y.imag()));
            if (!InPlane(at)) continue;
            ++drawn;
            const int colour =
                mark.characteristic ? rig.p.colours.currentColor : rig.p.colours.markerColor;
            // The mark's circle of radius 2 around the point.
            EXPECT_TRUE(test::ColourNear(rig, {at.x + 2, at.y}, colour, 1) ||
                        test::ColourNear(rig, {at.x - 2, at.y}, colour, 1))
                << mark.label;
            EXPECT_TRUE(rig.AsRun().Drew(mark.label)) << mark.label;
        }
        EXPECT_GT(drawn, 1);
        // fg is where Y is at ±45°, fres where it is G.
        EXPECT_NEAR(std::abs(std::arg(v.yMark)) * 180 / std::numbers::pi,
                    v.markName == "fg" ? 45 : 0, 0.1);
    }
}

// An AC analysis of the circuit in ngspice: the current of a 1 V source is -Y (it flows into
// the source's positive terminal), at five frequencies a decade from 10 Hz to 1 MHz.
TEST(AdmittanceLocus, TheCurrentOfA1VoltSourceInNgspiceIsY) {
    if (std::system("command -v ngspice >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ngspice";
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ok_ngspice_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        CircuitKind circuit;
        const char* parts;
    };
    for (const Case& c :
         {Case{CircuitKind::RcParallel, "R1 1 0 1k\nC1 1 0 100n\n"},
          Case{CircuitKind::RlcParallel, "R1 1 0 1k\nC1 1 0 100n\nL1 1 0 100m\n"}}) {
        SCOPED_TRACE(static_cast<int>(c.circuit));
        const fs::path netlist = dir / "circuit.cir", out = dir / "current.txt";
        std::ofstream(netlist) << "* admittance\nV1 1 0 AC 1\n"
                               << c.parts << ".control\nset wr_singlescale\nac dec 5 10 1meg\n"
                               << "wrdata " << out.string() << " i(V1)\n.endc\n.end\n";
        // Its batch mode exits with 1 after a control block; the table it writes is the answer.
        fs::remove(out);
        (void)std::system(("ngspice -b " + netlist.string() + " >/dev/null 2>&1").c_str());
        std::ifstream in(out);
        Entered rig(c.circuit);
        const LocusDescriptor& d = *AdmittanceDescriptorFor(c.circuit);
        int rows = 0;
        for (double f = 0, re = 0, im = 0; in >> f >> re >> im; ++rows) {
            const std::complex<double> y = d.valueOf(AsExactParts(rig.p.values), f);
            EXPECT_NEAR(-re, y.real(), 1e-6 * std::abs(y)) << f;
            EXPECT_NEAR(-im, y.imag(), 1e-6 * std::abs(y)) << f;
        }
        EXPECT_EQ(rows, 26);
    }
    fs::remove_all(dir);
}

const std::string kRc = "1{Enter}k{Enter}100{Enter}n{Enter}";

TEST(AdmittanceLocus, FromTheExtrasMenuThroughTheCircuitsEntriesAndBack) {
    // Line 1, circuit 1, its entries, design screen and speed choice, the locus of Y.
    const test::Run y = test::RunKeys("{Extras}11" + kRc + "js");
    EXPECT_TRUE(
        y.Drew(" >>>>>         Leitwert-Ortskurve einer Parallelschaltung R - C          <<<<< "));
    EXPECT_TRUE(y.Drew("fg = 1.59kHz"));
    // A click on the line of circuit 3 chooses it.
    const test::Run click = test::RunKeys("{Extras}1{Click:100,80}" + kRc + "js");
    EXPECT_TRUE(click.Drew(
        " >>>>>          Leitwert-Ortskurve einer Reihenschaltung R - C           <<<<< "));
    // The closing waits, the extras menu again, Esc: the main menu as it was, and a classic
    // run from there as without the detour.
    const test::Run plain = test::RunKeys("3" + kRc + "js");
    const test::Run back = test::RunKeys("{Extras}11" + kRc + "jsxxx{Esc}3" + kRc + "js");
    EXPECT_TRUE(back.result.screen.Pixels() == plain.result.screen.Pixels());
    EXPECT_EQ(back.result.stateLine, plain.result.stateLine);
    // Esc at the choice of circuit goes back to the extras menu.
    const test::Run esc = test::RunKeys("{Extras}1{Esc}{Esc}3" + kRc + "js");
    EXPECT_TRUE(esc.result.screen.Pixels() == plain.result.screen.Pixels());
    EXPECT_EQ(esc.result.stateLine, plain.result.stateLine);
}

TEST(AdmittanceLocus, ABadEntryGetsTheEntrysOwnRefusal) {
    // R = 0, C = 0, a letter for a number: the lower panel shows what the classic entry shows.
    for (const std::string& keys :
         {std::string("0{Enter}"), std::string("1{Enter}k{Enter}0{Enter}"),
          std::string("-5{Enter}"), std::string("q{Enter}")}) {
        SCOPED_TRACE(keys);
        const test::Run classic = test::RunKeys("1" + keys);
        const test::Run extras = test::RunKeys("{Extras}11" + keys);
        for (int yy = 342; yy < 463; ++yy)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(extras.Pixel(x, yy), classic.Pixel(x, yy)) << x << "," << yy;
    }
}

TEST(AdmittanceLocus, EnglishAndEveryColourScheme) {
    HeadlessResult en = RunHeadless("{Extras}13" + kRc + "js", "", {}, {}, Language::English);
    bool title = false, words = false;
    for (const std::string& line : en.trace) {
        title =
            title || line.find("Admittance locus of an R - C series circuit") != std::string::npos;
        words =
            words || line.find("half-line → half circle through the origin") != std::string::npos;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(words);
    // Each scheme: the curve in its curve colour on the plane.
    for (const char* scheme : {"{Enter}", "c", "f", "s", "w"}) {
        SCOPED_TRACE(scheme);
        const test::Run run = test::RunKeys(std::string("f") + scheme + "{Extras}13" + kRc + "js");
        ASSERT_EQ(run.result.status, 0);
        bool curve = false;
        for (int x = 41; x < 440 && !curve; ++x)
            for (int yy = 41; yy < 240 && !curve; ++yy)
                curve = run.Pixel(x, yy) != run.Pixel(41, 41);
        EXPECT_TRUE(curve);
    }
}

TEST(AdmittanceLocus, MeasuredPointsInSiemensOrAsZInverted) {
    // The reader takes Re Y/Im Y and |Y|/phase in S; another unit is refused.
    const MeasuredRead parts =
        ReadMeasuredPoints("f in Hz,Re Y in S,Im Y in S\n1591.5,5e-4,5e-4\n");
    ASSERT_TRUE(parts.ok) << parts.fault;
    EXPECT_EQ(parts.points.quantity, SweptQuantity::Admittance);
    const MeasuredRead polar =
        ReadMeasuredPoints("f in Hz,|Y| in S,phase in degrees\n100,1e-3,45\n");
    ASSERT_TRUE(polar.ok) << polar.fault;
    EXPECT_NEAR(polar.points.points[0].value.imag(), 1e-3 / std::sqrt(2.0), 1e-15);
    const MeasuredRead ohms = ReadMeasuredPoints("f in Hz,Re Y in Ohm,Im Y in Ohm\n1,1,1\n");
    EXPECT_FALSE(ohms.ok);
    EXPECT_NE(ohms.fault.find("the unit must be S"), std::string::npos) << ohms.fault;

    // Circuit 3 on the 2 mS plane: Y = 0.5 mS + j0.5 mS at (140, 140), and Z = 1/Y there too.
    const std::string keys = "{Extras}13" + std::string("1{Enter}k{Enter}100{Enter}n{Enter}js");
    const int green = MeasuredColour(SchemeColours(SchemeId::ColourOnWhite));
    MeasuredPoints asY;
    asY.quantity = SweptQuantity::Admittance;
    asY.points = {{1591.5, {5e-4, 5e-4}}};
    MeasuredPoints asZ;
    asZ.quantity = SweptQuantity::Impedance;
    asZ.points = {{1591.5, {1000, -1000}}};
    for (const MeasuredPoints& m : {asY, asZ}) {
        const test::Run run{RunHeadless(keys, "", {}, {}, Language::German, m)};
        ASSERT_EQ(run.result.status, 0);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}})
            EXPECT_EQ(run.Pixel(140 + dx, 140 + dy), green) << dx << "," << dy;
    }
}

TEST(AdmittanceLocus, ThePointerReadsYAndTheReaderHearsTheShape) {
    Entered rig(CircuitKind::RcSeries);
    SweptPoints swept;
    rig.p.sweepObserver = &swept;
    rig.Show([](Program& p) { ShowAdmittanceLocus<CircuitKind::RcSeries>(p); });
    ASSERT_TRUE(swept.OnScreen());
    EXPECT_EQ(SweptTable(swept).substr(0, 54),
              "f in Hz,Re Y in S,Im Y in S,|Y| in S,phase in degrees\n");
    // The top of the half circle, fg: Y = 0.5 mS + j0.5 mS at (140, 140).
    PointerReadout readout;
    const std::optional<std::string> line = readout.LineAt(rig.p, swept, {141, 139});
    ASSERT_TRUE(line);
    EXPECT_NE(line->find("|Y| = 70"), std::string::npos) << *line;
    EXPECT_NE(line->find(" µS, phi = 4"), std::string::npos) << *line;

    const LocusDescriptor& d = *AdmittanceDescriptorFor(CircuitKind::RcSeries);
    const LocusValues values = d.compute(rig.p);
    const std::string sentence =
        DescribeCurve(CurveFactsOf(rig.p, d, values, d.plan(values)), Language::German);
    EXPECT_NE(sentence.find("Halbkreis oberhalb der reellen Achse vom Ursprung nach G = 1/R"),
              std::string::npos)
        << sentence;
    EXPECT_NE(sentence.find("fg = 1.59 kHz, Y = 707 µS"), std::string::npos) << sentence;
    EXPECT_NE(DescribeCurve(CurveFactsOf(rig.p, d, values, d.plan(values)), Language::English)
                  .find("Half circle above the real axis from the origin"),
              std::string::npos);
}

}  // namespace
}  // namespace ok
