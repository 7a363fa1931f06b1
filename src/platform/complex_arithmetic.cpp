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

// The series of atan about 0: 1, -1/3, 1/5, ... in twice the precision.
constexpr int kSeriesTerms = 18;
constexpr std::array<Twice, kSeriesTerms> kAtanSeries = [] {
    std::array<Twice, kSeriesTerms> c{};
    for (int k = 0; k < kSeriesTerms; ++k) {
        const Twice term = Divide({1, 0}, {2.0 * k + 1, 0});
        c[static_cast<size_t>(k)] = k % 2 == 0 ? term : Negated(term);
    }
    return c;
}();

// atan(u) by the first `terms` terms of its series.
Twice AtanSeries(Twice u, int terms) {
    const Twice u2 = Multiply(u, u);
    Twice sum = kAtanSeries[static_cast<size_t>(terms - 1)];
    for (int k = terms - 2; k >= 0; --k)
        sum = Add(Multiply(sum, u2), kAtanSeries[static_cast<size_t>(k)]);
    return Multiply(u, sum);
}

// atan(t) for 0 <= t <= 1 the slow way: atan(t) = 2 atan(t / (1 + √(1 + t²))), three times,
// then the series (the argument is at most tan(π/32) < 0.0985: 18 terms leave less than 2^-110).
Twice AtanByHalving(Twice t) {
    for (int i = 0; i < 3; ++i) t = Divide(t, Add({1, 0}, SquareRoot(Add({1, 0}, Multiply(t, t)))));
    const Twice a = AtanSeries(t, kSeriesTerms);
    return {a.hi * 8, a.lo * 8};
}

// atan(k/64) for k = 0 ... 64, worked out once.
constexpr int kAtanSteps = 64;
const std::array<Twice, kAtanSteps + 1>& AtanTable() {
    static const std::array<Twice, kAtanSteps + 1> table = [] {
        std::array<Twice, kAtanSteps + 1> a{};
        for (int k = 0; k <= kAtanSteps; ++k)
            a[static_cast<size_t>(k)] = AtanByHalving({static_cast<double>(k) / kAtanSteps, 0});
        return a;
    }();
    return table;
}

// atan(u) for |u| <= 1/128 by 9 terms of the series (less than 2^-110 left), those from u^9 on,
// below 2^-56 of u, summed in plain doubles.
Twice AtanOfSmall(Twice u) {
    const Twice u2 = Multiply(u, u);
    double tail = kAtanSeries[8].hi;
    for (size_t k = 7; k >= 4; --k) tail = tail * u2.hi + kAtanSeries[k].hi;
    Twice sum{tail, 0};
    for (int k = 3; k >= 0; --k) sum = Add(Multiply(sum, u2), kAtanSeries[static_cast<size_t>(k)]);
    return Multiply(u, sum);
}

// atan(t) for 0 <= t <= 1: atan(c) + atan((t - c) / (1 + t·c)) with c the nearest k/64, whose
// quotient is at most 1/128.
Twice Atan(Twice t) {
    const int k = static_cast<int>(std::lround(t.hi * kAtanSteps));
    const double c = static_cast<double>(k) / kAtanSteps;
    const Twice u = Divide(Add(t, {-c, 0}), Add({1, 0}, Multiply(t, {c, 0})));
    return Add(AtanTable()[static_cast<size_t>(k)], AtanOfSmall(u));
}

// 1/k! for k = 0 ... 29, in twice the precision: the series of sin and cos.
constexpr int kFactorials = 30;
constexpr std::array<Twice, kFactorials> kInverseFactorials = [] {
    std::array<Twice, kFactorials> c{};
    c[0] = {1, 0};
    for (size_t k = 1; k < c.size(); ++k) c[k] = Divide(c[k - 1], {static_cast<double>(k), 0});
    return c;
}();

// The series of sin (odd = 1) or cos (odd = 0) at |r| <= π/4 + a little: 15 terms leave less
// than 2^-110.
Twice SinOrCos(Twice r, size_t odd) {
    const Twice r2 = Multiply(r, r);
    Twice sum = kInverseFactorials[28 + odd];
    for (size_t k = 14; k-- > 0;) {
        const Twice c = kInverseFactorials[2 * k + odd];
        sum = Add(Multiply(sum, r2), k % 2 == 0 ? c : Negated(c));
    }
    return odd ? Multiply(sum, r) : sum;
}

// The third part of π/2 beyond kHalfPi: for reducing an angle near a multiple of it.
constexpr double kHalfPiTail = -1.4973849048591698e-33;

// Numbers whose products with numbers up to 2^60 times smaller and their rounding errors are all
// normal and far from overflowing: the steps above need no scaling there.
bool InSafeRange(double x) {
    return x >= 0x1p-450 && x <= 0x1p450;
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

std::complex<double> PolarDegrees(double magnitude, double degrees) {
    if (!std::isfinite(degrees)) return {std::nan(""), std::nan("")};
    // A whole turn off exactly (fmod is exact); then the radians as written.
    const double d = std::fabs(degrees) >= 360 ? std::fmod(degrees, 360.0) : degrees;
    const double x = d * std::numbers::pi / 180;
    // x = n·π/2 + r with |r| <= π/4 (and a little), r in twice the precision.
    const double n = std::nearbyint(x / kHalfPi.hi);
    Twice r =
        Add(Add({x, 0}, Negated(TwoProduct(n, kHalfPi.hi))), Negated(TwoProduct(n, kHalfPi.lo)));
    r = Add(r, {-n * kHalfPiTail, 0});
    const double sinR = Rounded(SinOrCos(r, 1)), cosR = Rounded(SinOrCos(r, 0));
    double c = cosR, s = sinR;
    switch ((static_cast<int>(n) % 4 + 4) % 4) {
        case 1:
            c = -sinR;
            s = cosR;
            break;
        case 2:
            c = -cosR;
            s = -sinR;
            break;
        case 3:
            c = sinR;
            s = -cosR;
            break;
        default:
            break;
    }
    return {magnitude * c, magnitude * s};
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
    // Far from 1 scaled by a power of two (exactly) so that x lies in [0.5, 1): no square
    // overflows, and no rounding error of one falls below the normal numbers.
    int e = 0;
    if (!InSafeRange(x)) (void)std::frexp(x, &e);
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
    } else if (InSafeRange(large)) {
        a = Atan(Divide({small, 0}, {large, 0}));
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
