#include "platform/complex_arithmetic.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace ok {

namespace {

// A number as the unevaluated sum hi + lo with |lo| at most half a unit in hi's last place:
// about 106 bits. The steps are Dekker's and Knuth's exact sums and products.
struct Twice {
    double hi = 0, lo = 0;
};

constexpr Twice TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a is 0).
constexpr Twice QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a split into two halves of 26 bits each, whose products are exact. |a| stays far below 2^996.
constexpr Twice Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

constexpr Twice TwoProduct(double a, double b) {
    const double p = a * b;
    const Twice x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr Twice Add(Twice a, Twice b) {
    Twice s = TwoSum(a.hi, b.hi);
    const Twice t = TwoSum(a.lo, b.lo);
    s = QuickTwoSum(s.hi, s.lo + t.hi);
    return QuickTwoSum(s.hi, s.lo + t.lo);
}

constexpr Twice Negated(Twice a) {
    return {-a.hi, -a.lo};
}

constexpr Twice Multiply(Twice a, Twice b) {
    const Twice p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr Twice Divide(Twice a, Twice b) {
    const double q1 = a.hi / b.hi;
    Twice r = Add(a, Negated(Multiply({q1, 0}, b)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Negated(Multiply({q2, 0}, b)));
    const double q3 = r.hi / b.hi;
    return Add(QuickTwoSum(q1, q2), {q3, 0});
}

Twice SquareRoot(Twice a) {
    const double x = std::sqrt(a.hi);
    const Twice residue = Add(a, Negated(TwoProduct(x, x)));
    return QuickTwoSum(x, residue.hi / (2 * x));
}

constexpr double Rounded(Twice a) {
    return a.hi + a.lo;
}

constexpr Twice kPi{3.141592653589793116, 1.2246467991473532e-16};
constexpr Twice kHalfPi{1.5707963267948966192, 6.123233995736766e-17};

// The series of atan about 0: 1, -1/3, 1/5, ... in twice the precision. After three halvings the
// argument is at most tan(π/32) < 0.0985, so 18 terms leave less than 2^-110.
constexpr int kAtanTerms = 18;
constexpr std::array<Twice, kAtanTerms> kAtanSeries = [] {
    std::array<Twice, kAtanTerms> c{};
    for (int k = 0; k < kAtanTerms; ++k) {
        const Twice term = Divide({1, 0}, {2.0 * k + 1, 0});
        c[static_cast<size_t>(k)] = k % 2 == 0 ? term : Negated(term);
    }
    return c;
}();

// atan(t) for 0 <= t <= 1: atan(t) = 2 atan(t / (1 + √(1 + t²))), three times, then the series.
Twice Atan(Twice t) {
    for (int i = 0; i < 3; ++i) t = Divide(t, Add({1, 0}, SquareRoot(Add({1, 0}, Multiply(t, t)))));
    const Twice t2 = Multiply(t, t);
    Twice sum = kAtanSeries.back();
    for (int k = kAtanTerms - 2; k >= 0; --k)
        sum = Add(Multiply(sum, t2), kAtanSeries[static_cast<size_t>(k)]);
    const Twice a = Multiply(t, sum);
    return {a.hi * 8, a.lo * 8};
}

// Below this quotient of the smaller part by the larger one, √(1 + q²) and atan(q)/q round to 1.
constexpr double kNegligible = 0x1p-60;

}  // namespace

std::complex<double> Quotient(std::complex<double> a, std::complex<double> b) {
    const double ar = a.real(), ai = a.imag(), br = b.real(), bi = b.imag();
    double x = 0, y = 0;
    if (std::fabs(br) < std::fabs(bi)) {
        const double ratio = br / bi;
        const double denominator = br * ratio + bi;
        if (std::fabs(ratio) > DBL_MIN) {
            x = (ar * ratio + ai) / denominator;
            y = (ai * ratio - ar) / denominator;
        } else {  // the ratio lost its digits: divide by bi first
            x = (br * (ar / bi) + ai) / denominator;
            y = (br * (ai / bi) - ar) / denominator;
        }
    } else {
        const double ratio = bi / br;
        const double denominator = bi * ratio + br;
        if (std::fabs(ratio) > DBL_MIN) {
            x = (ai * ratio + ar) / denominator;
            y = (ai - ar * ratio) / denominator;
        } else {
            x = (ar + bi * (ai / br)) / denominator;
            y = (ai - bi * (ar / br)) / denominator;
        }
    }
    return {x, y};
}

std::complex<double> Reciprocal(std::complex<double> b) {
    return Quotient(1.0, b);
}

double Magnitude(std::complex<double> v) {
    double x = std::fabs(v.real()), y = std::fabs(v.imag());
    if (std::isinf(x) || std::isinf(y)) return HUGE_VAL;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x < y) std::swap(x, y);
    if (y == 0 || y < x * kNegligible) return x;
    // Scaled by a power of two (exactly) so that x lies in [0.5, 1): no square overflows.
    int e = 0;
    (void)std::frexp(x, &e);
    const double sx = std::ldexp(x, -e), sy = std::ldexp(y, -e);
    const Twice sum = Add(TwoProduct(sx, sx), TwoProduct(sy, sy));
    const double r = std::sqrt(sum.hi);
    // One Newton step from r with the residue sum - r² in twice the precision.
    const Twice square = TwoProduct(r, r);
    const double residue = ((sum.hi - square.hi) - square.lo) + sum.lo;
    return std::ldexp(r + residue / (2 * r), e);
}

double Argument(std::complex<double> v) {
    const double x = v.real(), y = v.imag();
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (std::isinf(x) && std::isinf(y))
        return std::copysign(Rounded(x > 0 ? Twice{kHalfPi.hi / 2, kHalfPi.lo / 2}
                                           : Add(kHalfPi, {kHalfPi.hi / 2, kHalfPi.lo / 2})),
                             y);
    if (std::isinf(y) || (x == 0 && y != 0)) return std::copysign(kHalfPi.hi, y);
    if (y == 0 || std::isinf(x)) return std::copysign(std::signbit(x) ? kPi.hi : 0.0, y);
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool steep = ay > ax;
    const double small = steep ? ax : ay, large = steep ? ay : ax;
    Twice a;
    if (small < large * kNegligible) {
        a = {small / large, 0};
    } else {
        int e = 0;
        (void)std::frexp(large, &e);
        a = Atan(Divide({std::ldexp(small, -e), 0}, {std::ldexp(large, -e), 0}));
    }
    if (steep) a = Add(kHalfPi, Negated(a));
    if (x < 0) a = Add(kPi, Negated(a));
    return std::copysign(Rounded(a), y);
}

}  // namespace ok
