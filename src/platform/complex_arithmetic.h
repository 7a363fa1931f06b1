// Complex arithmetic of the double-precision values (the capture table, the point under the
// pointer, the measured points' deviations) in steps written out here, so that every build gives
// the same digits. The C++ libraries divide complex numbers each in their own way, and the C
// libraries' hypot, atan2, cos and sin round differently in the last place (glibc nearly always
// correctly, the browser build's less often): what the page saves would differ from the window's.
// Only +, -, *, / and sqrt are used, which IEEE 754 rounds the same everywhere (the build keeps
// the compiler from fusing them).
#pragma once

#include <complex>

namespace ok {

// a / b by Smith's method: the larger part of b divides first, so no square of a part can
// overflow or underflow.
std::complex<double> Quotient(std::complex<double> a, std::complex<double> b);

// 1 / b, as Quotient(1, b).
std::complex<double> Reciprocal(std::complex<double> b);

// |v| = √(re² + im²), correctly rounded (the residue of the square root is worked out in twice
// the precision), without overflow or underflow between; as hypot, but for its last-place slips.
double Magnitude(std::complex<double> v);

// The angle of v in radians, in (-π, π], as atan2(im, re) (also for zeros, infinities and NaN),
// correctly rounded: worked out in twice the precision.
double Argument(std::complex<double> v);

// magnitude · (cos φ + j sin φ) for the angle φ in degrees (as degrees · π / 180 in radians, a
// whole turn taken off exactly first), its cosine and sine correctly rounded: as std::polar,
// but for the last-place slips of the libraries' cos and sin.
std::complex<double> PolarDegrees(double magnitude, double degrees);

}  // namespace ok
