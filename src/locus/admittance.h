// The admittance Y = 1/Z of circuits 1 to 6 as a locus of its own: its values, its 32-bit point
// formula and its plane. The parallel circuits' Y runs on a line at G = 1/R (their Z on a circle
// through the origin), the series circuits' Y on a circle through the origin of diameter 1/R
// (their Z on the line at R). The screens are descriptors (AdmittanceDescriptorFor in
// locus/locus_descriptor.h).
#pragma once

#include <complex>
#include <string>
#include <string_view>
#include <vector>

#include "locus/quantity_plane.h"
#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// A frequency the impedance screen marks, carried to the admittance plane.
struct AdmittanceMark {
    float f = 0;
    std::string label;
    bool characteristic = false;  // fg, fres, fgu, fgo: in currentColor
};

// What an admittance screen works out once: its plan, its scale, 1/R, the marks, and the
// characteristic point (fg, or fres where Y is G) with Y there in double precision.
struct AdmittanceValues {
    CircuitKind circuit = CircuitKind::None;
    SweepPlan plan;
    PlaneScale scale;
    float G = 0;  // 1 / R
    std::vector<AdmittanceMark> marks;
    std::string_view markName;  // "fg" or "fres"
    float fMark = 0;
    std::string markText;
    std::complex<double> yMark;
};

// The values of circuit `circuit`'s admittance screen from the entered values and the
// impedance screen's own (its plan, its cutoff or resonance); p.plane takes the scale.
AdmittanceValues ComputeAdmittanceValues(const Program& p, CircuitKind circuit);

// Y in siemens at f hertz from the entered values (G = 1/R worked out once), in 32-bit
// arithmetic in the order written, as the sweep plots it. Inline: every point comes through here.
template <CircuitKind K>
inline std::complex<float> AdmittanceOf(const ComponentValues& c, float G, float f) {
    const float w = 2 * kPi * f;
    if constexpr (K == CircuitKind::RcParallel) return {G, w * c.C};
    if constexpr (K == CircuitKind::RlParallel) return {G, -1 / (w * c.L)};
    if constexpr (K == CircuitKind::RlcParallel) return {G, w * c.C - 1 / (w * c.L)};
    // The series circuits: 1 / (R + jX) = (R - jX) / (R² + X²).
    float X = 0;
    if constexpr (K == CircuitKind::RcSeries) X = -1 / (w * c.C);
    if constexpr (K == CircuitKind::RlSeries) X = w * c.L;
    if constexpr (K == CircuitKind::RlcSeries) X = w * c.L - 1 / (w * c.C);
    const float d = c.R * c.R + X * X;
    return {c.R / d, -X / d};
}

// The same for a circuit known only when the program runs; no number for a kind without Y.
std::complex<float> AdmittanceAt(CircuitKind circuit, const ComponentValues& values, float f);

// The sweep's point of Y: on the plane, or off the screen where Y leaves the plane's frame (so
// that nothing is drawn over the panel beside it).
template <CircuitKind K>
inline Point AdmittanceSweepPoint(const Program& p, const AdmittanceValues& v, float f) {
    const std::complex<float> y = AdmittanceOf<K>(p.values, v.G, f);
    const Point at = ScaledPlanePoint(v.scale, y.real(), y.imag());
    return InPlane(at) ? at : Point{-1, -1};
}

// Where the admittance plane (p.plane) puts Y; not clipped.
Point AdmittancePlanePoint(const Program& p, std::complex<double> y);

}  // namespace ok
