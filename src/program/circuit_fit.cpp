#include "program/circuit_fit.h"

// The same steps in the page as natively: no vector instructions, whose order of additions the
// two builds would choose differently, so that the fitted values agree to the last digit.
#define EIGEN_DONT_VECTORIZE
#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/complex_arithmetic.h"

namespace ok {

namespace {

// How a term of the plane's value depends on the angular frequency ω.
enum class Basis {
    One,             // 1
    JOmega,          // jω
    MinusJPerOmega,  // −j/ω
};

// One unknown: the coefficient of its basis, which is the component's value or its inverse.
struct Term {
    Component component;
    Basis basis;
    bool inverse;  // the coefficient is 1/value (1/R of a conductance, 1/L, 1/C)
};

struct Model {
    bool admittance;  // the plane is Y = 1/Z (parallel circuits), else Z (series circuits)
    std::span<const Term> terms;
};

using C = Component;
constexpr Term kRcParallel[] = {{C::Resistance, Basis::One, true},
                                {C::Capacitance, Basis::JOmega, false}};
constexpr Term kRlParallel[] = {{C::Resistance, Basis::One, true},
                                {C::Inductance, Basis::MinusJPerOmega, true}};
constexpr Term kRcSeries[] = {{C::Resistance, Basis::One, false},
                              {C::Capacitance, Basis::MinusJPerOmega, true}};
constexpr Term kRlSeries[] = {{C::Resistance, Basis::One, false},
                              {C::Inductance, Basis::JOmega, false}};
constexpr Term kRlcParallel[] = {{C::Resistance, Basis::One, true},
                                 {C::Inductance, Basis::MinusJPerOmega, true},
                                 {C::Capacitance, Basis::JOmega, false}};
constexpr Term kRlcSeries[] = {{C::Resistance, Basis::One, false},
                               {C::Inductance, Basis::JOmega, false},
                               {C::Capacitance, Basis::MinusJPerOmega, true}};

// The model of a circuit 1 to 6; no terms for any other kind.
Model ModelOf(CircuitKind circuit) {
    switch (circuit) {
        case CircuitKind::RcParallel:
            return {true, kRcParallel};
        case CircuitKind::RlParallel:
            return {true, kRlParallel};
        case CircuitKind::RcSeries:
            return {false, kRcSeries};
        case CircuitKind::RlSeries:
            return {false, kRlSeries};
        case CircuitKind::RlcParallel:
            return {true, kRlcParallel};
        case CircuitKind::RlcSeries:
            return {false, kRlcSeries};
        default:
            return {false, {}};
    }
}

std::complex<double> BasisAt(Basis basis, double omega) {
    switch (basis) {
        case Basis::One:
            return {1, 0};
        case Basis::JOmega:
            return {0, omega};
        case Basis::MinusJPerOmega:
            return {0, -1 / omega};
    }
    return {};
}

double Omega(double f) {
    return 2 * std::numbers::pi * f;
}

std::string_view NoPositive(Component c) {
    switch (c) {
        case Component::Resistance:
            return kFitNoPositiveR;
        case Component::Inductance:
            return kFitNoPositiveL;
        case Component::Capacitance:
            return kFitNoPositiveC;
    }
    return kFitNoPositiveR;
}

}  // namespace

CircuitFit FitCircuit(CircuitKind circuit, std::span<const MeasuredPoint> points) {
    CircuitFit fit;
    fit.circuit = circuit;
    const Model model = ModelOf(circuit);
    const auto k = static_cast<Eigen::Index>(model.terms.size());
    if (k == 0) return fit;
    // Two real equations a point; the residuals say how well the values are known only when
    // there are more equations than unknowns.
    const auto rows = 2 * static_cast<Eigen::Index>(points.size());
    if (rows <= k) {
        fit.reason = kFitTooFewPoints;
        return fit;
    }

    Eigen::MatrixXd a(rows, k);
    Eigen::VectorXd b(rows);
    bool twoFrequencies = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const MeasuredPoint& point = points[i];
        twoFrequencies = twoFrequencies || point.f != points.front().f;
        if (point.value == std::complex<double>(0, 0)) {
            fit.reason = kFitZeroPoint;
            return fit;
        }
        const std::complex<double> v = model.admittance ? Reciprocal(point.value) : point.value;
        const double weight = 1 / Magnitude(v);
        const double omega = Omega(point.f);
        const auto re = static_cast<Eigen::Index>(2 * i), im = re + 1;
        b(re) = weight * v.real();
        b(im) = weight * v.imag();
        for (Eigen::Index j = 0; j < k; ++j) {
            const std::complex<double> basis =
                BasisAt(model.terms[static_cast<size_t>(j)].basis, omega);
            a(re, j) = weight * basis.real();
            a(im, j) = weight * basis.imag();
        }
    }
    if (!a.allFinite() || !b.allFinite()) {
        fit.reason = kFitOutOfRange;
        return fit;
    }
    // With three unknowns, ωL and 1/(ωC) (or ωC and 1/(ωL)) move apart only over frequency.
    if (k == 3 && !twoFrequencies) {
        fit.reason = kFitOneFrequency;
        return fit;
    }

    // Columns of unit length: the terms' sizes lie decades apart (1 beside ω beside 1/ω).
    const Eigen::VectorXd scale = a.colwise().norm().transpose();
    if (!scale.allFinite() || (scale.array() <= 0).any()) {
        fit.reason = kFitOutOfRange;
        return fit;
    }
    const Eigen::MatrixXd scaled = a * scale.cwiseInverse().asDiagonal();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(scaled);
    if (qr.rank() < k) {
        fit.reason = kFitOneFrequency;
        return fit;
    }
    const Eigen::VectorXd x = qr.solve(b);
    const double variance = (scaled * x - b).squaredNorm() / static_cast<double>(rows - k);
    const Eigen::MatrixXd covariance = variance * (scaled.transpose() * scaled).inverse();
    if (!x.allFinite() || !covariance.allFinite()) {
        fit.reason = kFitOutOfRange;
        return fit;
    }

    for (Eigen::Index j = 0; j < k; ++j) {
        const Term& term = model.terms[static_cast<size_t>(j)];
        const double coefficient = x(j) / scale(j);
        const double sigma = std::sqrt(std::max(covariance(j, j), 0.0)) / scale(j);
        const double value = term.inverse ? 1 / coefficient : coefficient;
        // The uncertainty of 1/θ is σ/θ² to first order: the same relative uncertainty.
        const double uncertainty = term.inverse ? sigma / (coefficient * coefficient) : sigma;
        if (!(coefficient > 0) || !std::isfinite(value) || !std::isfinite(uncertainty)) {
            fit.components.clear();
            fit.reason = NoPositive(term.component);
            return fit;
        }
        fit.components.push_back({term.component, value, uncertainty});
    }
    return fit;
}

std::complex<double> FittedImpedance(const CircuitFit& fit, double f) {
    const Model model = ModelOf(fit.circuit);
    if (!fit.Fitted() || fit.components.size() != model.terms.size()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    std::complex<double> v = 0;
    for (size_t j = 0; j < model.terms.size(); ++j) {
        const Term& term = model.terms[j];
        const double value = fit.components[j].value;
        v += (term.inverse ? 1 / value : value) * BasisAt(term.basis, Omega(f));
    }
    return model.admittance ? Reciprocal(v) : v;
}

}  // namespace ok
