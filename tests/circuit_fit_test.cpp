// The component values fitted to measured impedances: exact from exact points, within their
// stated uncertainty as often as statistics says from noisy ones, and a reason for sets that
// cannot say them.
#include "program/circuit_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace ok {
namespace {

using Z = std::complex<double>;

struct Parts {
    double R = 0, L = 0, C = 0;
};

// Each circuit's impedance from its parts, worked out on its own: the parts' impedances combined
// as the schematic joins them.
Z CircuitImpedance(CircuitKind circuit, const Parts& v, double f) {
    const double w = 2 * std::numbers::pi * f;
    const Z zr(v.R, 0), zl(0, w * v.L), zc(0, -1 / (w * v.C));
    switch (circuit) {
        case CircuitKind::RcParallel:
            return zr * zc / (zr + zc);
        case CircuitKind::RlParallel:
            return zr * zl / (zr + zl);
        case CircuitKind::RcSeries:
            return zr + zc;
        case CircuitKind::RlSeries:
            return zr + zl;
        case CircuitKind::RlcParallel:
            return 1.0 / (1.0 / zr + 1.0 / zl + 1.0 / zc);
        case CircuitKind::RlcSeries:
            return zr + zl + zc;
        default:
            return {};
    }
}

struct Circuit {
    CircuitKind kind;
    Parts parts;
    std::vector<Component> components;
};

// Bench-like values: the resonances and cutoffs fall inside the frequencies measured.
const Circuit kCircuits[] = {
    {CircuitKind::RcParallel, {1000, 0, 100e-9}, {Component::Resistance, Component::Capacitance}},
    {CircuitKind::RlParallel, {470, 22e-3, 0}, {Component::Resistance, Component::Inductance}},
    {CircuitKind::RcSeries, {2200, 0, 47e-9}, {Component::Resistance, Component::Capacitance}},
    {CircuitKind::RlSeries, {10, 1e-3, 0}, {Component::Resistance, Component::Inductance}},
    {CircuitKind::RlcParallel,
     {10e3, 10e-3, 100e-9},
     {Component::Resistance, Component::Inductance, Component::Capacitance}},
    {CircuitKind::RlcSeries,
     {50, 100e-3, 220e-9},
     {Component::Resistance, Component::Inductance, Component::Capacitance}},
};

double PartOf(const Parts& v, Component c) {
    return c == Component::Resistance ? v.R : c == Component::Inductance ? v.L : v.C;
}

// Twenty frequencies, three to a decade from 50 Hz, as a student steps a generator.
std::vector<MeasuredPoint> Exact(const Circuit& c) {
    std::vector<MeasuredPoint> points;
    for (int i = 0; i < 20; ++i) {
        const double f = 50 * std::pow(10.0, i / 3.0);
        points.push_back({f, CircuitImpedance(c.kind, c.parts, f)});
    }
    return points;
}

TEST(CircuitFit, ExactPointsGiveTheValues) {
    for (const Circuit& c : kCircuits) {
        const CircuitFit fit = FitCircuit(c.kind, Exact(c));
        ASSERT_TRUE(fit.Fitted()) << static_cast<int>(c.kind) << ": " << fit.reason;
        EXPECT_TRUE(fit.reason.empty());
        ASSERT_EQ(fit.components.size(), c.components.size());
        for (size_t i = 0; i < c.components.size(); ++i) {
            const FittedComponent& got = fit.components[i];
            const double want = PartOf(c.parts, c.components[i]);
            EXPECT_EQ(got.component, c.components[i]);
            EXPECT_NEAR(got.value, want, 1e-9 * want) << static_cast<int>(c.kind);
            EXPECT_LT(got.uncertainty, 1e-9 * want) << static_cast<int>(c.kind);
        }
        // The fitted curve is the circuit's.
        for (const double f : {7.0, 1234.5, 2e6}) {
            const Z want = CircuitImpedance(c.kind, c.parts, f);
            EXPECT_LT(std::abs(FittedImpedance(fit, f) - want), 1e-9 * std::abs(want));
        }
    }
}

// Points measured with 1 % noise: each read Z(1 + ε), the real and imaginary part of ε drawn
// from a normal distribution of standard deviation 0.01. The uncertainty is estimated from the
// residuals of 40 equations less the unknowns, so over many sets a value lies within one stated
// standard uncertainty of the true one as often as Student's t with 37 or 38 degrees of freedom
// lies within ±1 (67.6 %), within two as often as within ±2 (94.7 %). With 2000 sets the
// fractions are within ±0.04 and ±0.02 of these (about four standard deviations of a count of
// 2000).
TEST(CircuitFit, NoisyPointsLieWithinTheirUncertaintyAsOftenAsStatisticsSays) {
    constexpr int kSets = 2000;
    for (const Circuit& c : kCircuits) {
        std::mt19937 random(static_cast<unsigned>(c.kind) * 7919u);
        std::normal_distribution<double> noise(0, 0.01);
        std::vector<int> withinOne(c.components.size()), withinTwo(c.components.size());
        for (int set = 0; set < kSets; ++set) {
            std::vector<MeasuredPoint> points = Exact(c);
            for (MeasuredPoint& p : points) {
                const double re = noise(random), im = noise(random);
                p.value *= Z(1 + re, im);
            }
            const CircuitFit fit = FitCircuit(c.kind, points);
            ASSERT_TRUE(fit.Fitted()) << static_cast<int>(c.kind) << ": " << fit.reason;
            for (size_t i = 0; i < c.components.size(); ++i) {
                const FittedComponent& got = fit.components[i];
                const double want = PartOf(c.parts, c.components[i]);
                // A per cent of noise on twenty points: about a per cent or less on each value.
                EXPECT_LT(got.uncertainty, 0.02 * want);
                EXPECT_GT(got.uncertainty, 1e-5 * want);
                const double off = std::abs(got.value - want);
                withinOne[i] += off <= got.uncertainty;
                withinTwo[i] += off <= 2 * got.uncertainty;
            }
        }
        for (size_t i = 0; i < c.components.size(); ++i) {
            EXPECT_NEAR(withinOne[i] / double(kSets), 0.676, 0.04)
                << static_cast<int>(c.kind) << " component " << i;
            EXPECT_NEAR(withinTwo[i] / double(kSets), 0.947, 0.02)
                << static_cast<int>(c.kind) << " component " << i;
        }
    }
}

TEST(CircuitFit, PointsThatCannotSayTheValuesGetTheirReason) {
    const Parts rc{1000, 0, 100e-9}, rlc{1000, 10e-3, 100e-9};
    const auto at = [](CircuitKind kind, const Parts& v, std::vector<double> fs) {
        std::vector<MeasuredPoint> points;
        for (double f : fs) points.push_back({f, CircuitImpedance(kind, v, f)});
        return points;
    };
    struct Case {
        CircuitKind kind;
        std::vector<MeasuredPoint> points;
        std::string_view reason;
    };
    const Case cases[] = {
        {CircuitKind::RcParallel, {}, kFitTooFewPoints},
        // Two equations, two unknowns: nothing left to tell how well they are known.
        {CircuitKind::RcSeries, at(CircuitKind::RcSeries, rc, {1000}), kFitTooFewPoints},
        {CircuitKind::RlcSeries, at(CircuitKind::RlcSeries, rlc, {1000}), kFitTooFewPoints},
        {CircuitKind::RlcSeries, at(CircuitKind::RlcSeries, rlc, {1000, 1000, 1000}),
         kFitOneFrequency},
        {CircuitKind::RlcParallel, at(CircuitKind::RlcParallel, rlc, {50, 50}), kFitOneFrequency},
        {CircuitKind::RcParallel, {{100, Z(0, 0)}, {200, Z(10, -1)}}, kFitZeroPoint},
        {CircuitKind::RlSeries, {{100, Z(5, 1)}, {200, Z(0, 0)}}, kFitZeroPoint},
        {CircuitKind::RcParallel, {{1e300, Z(10, -1)}, {2e300, Z(5, -1)}}, kFitOutOfRange},
        {CircuitKind::RlSeries, {{100, Z(1e-310, 0)}, {200, Z(1, 1)}}, kFitOutOfRange},
        // An inductive point for a capacitor, a capacitive one for a coil, a negative R.
        {CircuitKind::RcParallel, {{100, Z(10, 1)}, {200, Z(10, 2)}}, kFitNoPositiveC},
        {CircuitKind::RlSeries, {{100, Z(10, -1)}, {200, Z(10, -2)}}, kFitNoPositiveL},
        {CircuitKind::RcSeries, {{100, Z(-10, -1)}, {200, Z(-10, -0.5)}}, kFitNoPositiveR},
    };
    for (const Case& c : cases) {
        const CircuitFit fit = FitCircuit(c.kind, c.points);
        EXPECT_FALSE(fit.Fitted()) << c.reason;
        EXPECT_EQ(fit.reason, c.reason);
        EXPECT_TRUE(std::isnan(FittedImpedance(fit, 100).real())) << c.reason;
    }
    // One frequency is enough where each unknown has a part of its own (Re and Im of Y).
    const CircuitFit repeated =
        FitCircuit(CircuitKind::RcParallel, at(CircuitKind::RcParallel, rc, {1000, 1000}));
    ASSERT_TRUE(repeated.Fitted());
    EXPECT_NEAR(repeated.components[1].value, rc.C, 1e-9 * rc.C);
    // No circuit of the six: no values and nothing to tell.
    const CircuitFit wien = FitCircuit(CircuitKind::Wien, at(CircuitKind::RcSeries, rc, {1, 2}));
    EXPECT_FALSE(wien.Fitted());
    EXPECT_TRUE(wien.reason.empty());
}

TEST(CircuitFit, AnyPointsGiveValuesAboveZeroOrAReason) {
    // Points as a damaged or foreign table may hold them: any sign, magnitudes from 1e-300 to
    // 1e300, frequencies from 1e-300 Hz up, a few to many.
    std::mt19937 random(2027);
    std::uniform_real_distribution<double> exponent(-300, 300), unit(-1, 1);
    std::uniform_int_distribution<int> count(0, 40);
    auto any = [&] { return unit(random) * std::pow(10.0, exponent(random)); };
    for (int set = 0; set < 3000; ++set) {
        std::vector<MeasuredPoint> points(static_cast<size_t>(count(random)));
        const bool narrow = set % 2 == 0;  // half the sets near a bench's sizes
        for (MeasuredPoint& p : points) {
            p.f =
                narrow ? std::pow(10.0, 1 + 5 * (unit(random) + 1) / 2) : std::abs(any()) + 1e-300;
            p.value = narrow ? Z(1000 * unit(random), 1000 * unit(random)) : Z(any(), any());
        }
        for (const Circuit& c : kCircuits) {
            const CircuitFit fit = FitCircuit(c.kind, points);
            ASSERT_NE(fit.Fitted(), !fit.reason.empty()) << set;
            for (const FittedComponent& got : fit.components) {
                EXPECT_TRUE(got.value > 0 && std::isfinite(got.value)) << set;
                EXPECT_TRUE(got.uncertainty >= 0 && std::isfinite(got.uncertainty)) << set;
            }
        }
    }
}

}  // namespace
}  // namespace ok
