// The component values of circuits 1 to 6 that a student's measured impedances say the circuit
// has. Each circuit is linear in its own plane, the admittance Y = 1/Z of a parallel circuit or
// the impedance Z of a series one, with one unknown per term:
//
//   R/C parallel    Y = 1/R + jωC                 R/C series    Z = R − j/(ωC)
//   R/L parallel    Y = 1/R − j/(ωL)              R/L series    Z = R + jωL
//   R/L/C parallel  Y = 1/R + j(ωC − 1/(ωL))      R/L/C series  Z = R + j(ωL − 1/(ωC))
//
// so a weighted linear least-squares fit over the real and imaginary parts of every point gives
// the unknowns at once, and their standard uncertainties from the residuals and the normal
// matrix. Each point weighs by the inverse of its magnitude in the plane: an instrument's error
// grows with what it reads, so the fit minimises the relative residuals.
#pragma once

#include <complex>
#include <span>
#include <string_view>
#include <vector>

#include "program/measured_points.h"
#include "program/program.h"

namespace ok {

struct FittedComponent {
    Component component = Component::Resistance;
    double value = 0;        // ohms, henries or farads; above 0
    double uncertainty = 0;  // its standard uncertainty, in the same unit
};

struct CircuitFit {
    CircuitKind circuit = CircuitKind::None;
    // The components in the order R, L, C, those of the circuit only; empty when the points give
    // no values.
    std::vector<FittedComponent> components;
    // Why there are no values (German, as the screens' texts are), empty when there are.
    std::string_view reason;

    bool Fitted() const { return !components.empty(); }
};

// The reasons a fit gives no values.
inline constexpr std::string_view kFitTooFewPoints = "zu wenige Messpunkte";
inline constexpr std::string_view kFitOneFrequency =
    "alle bei einer Frequenz: L und C nicht zu trennen";
inline constexpr std::string_view kFitZeroPoint = "ein Messpunkt mit Z = 0";
inline constexpr std::string_view kFitOutOfRange = "Messpunkte außerhalb des Rechenbereichs";
inline constexpr std::string_view kFitNoPositiveR = "die Messpunkte ergeben kein R > 0";
inline constexpr std::string_view kFitNoPositiveL = "die Messpunkte ergeben kein L > 0";
inline constexpr std::string_view kFitNoPositiveC = "die Messpunkte ergeben kein C > 0";

// Whether `circuit` is one of the six whose values are fitted.
inline bool HasFitModel(CircuitKind circuit) {
    return circuit >= CircuitKind::RcParallel && circuit <= CircuitKind::RlcSeries;
}

// Fits the components of `circuit` (1 to 6) to impedance points Z(f). More real equations than
// unknowns are needed (two points, three for R/L/C), and for R/L/C two frequencies at least.
CircuitFit FitCircuit(CircuitKind circuit, std::span<const MeasuredPoint> points);

// Z in ohms at f hertz of the circuit with the fitted values; NaN when there are none.
std::complex<double> FittedImpedance(const CircuitFit& fit, double f);

}  // namespace ok
