// The locus screens as descriptors: which circuit has which, and the impedance they report.
#include "locus/locus_descriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "host/capture.h"
#include "screen_rig.h"

namespace ok {
namespace {

using Z = std::complex<double>;

// Callers have to test for null: outside 1 to 6 there is no descriptor, and LocusImpedance answers
// NaN rather than a number that could pass for a result.
TEST(LocusDescriptor, CircuitsOneToSixHaveOneEachTheOthersNone) {
    for (int k = 0; k <= 9; ++k) {
        const CircuitKind circuit = static_cast<CircuitKind>(k);
        const LocusDescriptor* d = LocusDescriptorFor(circuit);
        if (k >= 1 && k <= 6) {
            ASSERT_NE(d, nullptr) << k;
            EXPECT_EQ(d->circuit, circuit);
            EXPECT_FALSE(d->steps.empty()) << k;
            EXPECT_EQ(d->steps.front(), LocusStep::Head) << k;
        } else {
            EXPECT_EQ(d, nullptr) << k;
            EXPECT_TRUE(std::isnan(LocusImpedance(circuit, {}, 1000).real())) << k;
        }
    }
}

// What the screen reports to the observer is LocusImpedance, bit for bit, and that is the
// textbook impedance of the circuit.
TEST(LocusDescriptor, TheReportedImpedanceIsLocusImpedanceAndTheCircuitsFormula) {
    const double w = 2 * std::numbers::pi * 1234.5;
    const double R = 1000, L = 0.1, C = 1e-7;  // the shortest decimals of the floats below
    const Z j(0, 1), coil = j * w * L, capacitor = 1.0 / (j * w * C);
    // In the order of the circuit numbers, so circuit k is formulas[k - 1]. The parallel circuits
    // add admittances and invert the sum, the series ones add impedances.
    const Z formulas[] = {
        1.0 / (1.0 / R + 1.0 / capacitor),
        1.0 / (1.0 / R + 1.0 / coil),
        R + capacitor,
        R + coil,
        1.0 / (1.0 / R + 1.0 / coil + 1.0 / capacitor),
        R + coil + capacitor,
    };
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const CircuitKind circuit = static_cast<CircuitKind>(k);
        test::ScreenRig rig;
        SweptPoints swept;
        // The observer has to be in place before ShowLocus runs, because the sweep reports to it.
        rig.p.sweepObserver = &swept;
        rig.p.values.R = 1000;
        rig.p.values.L = 0.1f;
        rig.p.values.C = 100e-9f;
        rig.p.scaleIndex = 3;
        rig.p.ohmsPerPixel = 2.5f;
        rig.Show([&](Program& p) { ShowLocus(p, *LocusDescriptorFor(circuit)); });
        ASSERT_TRUE(swept.OnScreen());
        EXPECT_EQ(swept.quantity, SweptQuantity::Impedance);
        EXPECT_GT(swept.Points(), 0);
        for (double f : {1.0, 1234.5, 1e6}) {
            const Z reported = swept.valueAt(f);
            const Z exact = LocusImpedance(circuit, rig.p.values, f);
            EXPECT_EQ(reported.real(), exact.real()) << f;
            EXPECT_EQ(reported.imag(), exact.imag()) << f;
        }
        const Z z = LocusImpedance(circuit, rig.p.values, 1234.5);
        // The tolerance is relative to |Z|, as one part alone may be near zero. It is finer than a
        // float: 0.1f widened plainly is 0.1000000015, which in circuit 4 would shift the coil's
        // 776 Ω by 1.2e-5 Ω where 1.3e-6 Ω is allowed. LocusImpedance therefore has to calculate
        // with the decimal 0.1.
        EXPECT_NEAR(z.real(), formulas[k - 1].real(), 1e-9 * std::abs(formulas[k - 1]));
        EXPECT_NEAR(z.imag(), formulas[k - 1].imag(), 1e-9 * std::abs(formulas[k - 1]));
    }
}

}  // namespace
}  // namespace ok
