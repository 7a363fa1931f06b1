// The complex arithmetic of the double-precision values, in both builds (`ctest --preset web`
// runs these under node): the expected digits are the correctly rounded ones, worked out apart
// with 300-bit arithmetic. The browser build's hypot and atan2 give other last digits for the
// magnitudes and angles of the table below; its library's complex division differs too.
#include "platform/complex_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace ok {
namespace {

using C = std::complex<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Units in the last place between a and b.
double UlpsApart(double a, double b) {
    return std::fabs(a - b) / (std::nextafter(std::fabs(b), kInf) - std::fabs(b));
}

TEST(ComplexArithmetic, QuotientsExactWhereTheyCanBeAndNoSquareOverflows) {
    struct Case {
        C a, b, want;
    } const cases[] = {
        {{5, 5}, {1, 2}, {3, -1}},
        {{5, 5}, {2, 1}, {3, 1}},
        {{1, 0}, {0, 4}, {0, -0.25}},
        {{6, -9}, {3, 0}, {2, -3}},
        {{0, 1}, {0, -2}, {-0.5, 0}},
        // |b|² overflows and underflows in the schoolbook formula.
        {{1e300, 1e300}, {1e300, 1e300}, {1, 0}},
        {{1, 0}, {0x1p-1000, 0x1p-1000}, {0x1p999, -0x1p999}},
        // A part far smaller than the other: its ratio underflows, the quotient does not.
        {{1, 1}, {1, 1e-320}, {1, 1}},
    };
    for (const Case& c : cases) {
        const C got = Quotient(c.a, c.b);
        EXPECT_EQ(got.real(), c.want.real()) << c.a << " / " << c.b;
        EXPECT_EQ(got.imag(), c.want.imag()) << c.a << " / " << c.b;
    }
    EXPECT_EQ(Reciprocal({0, 4}), C(0, -0.25));
    // A resistor of 0 Ω in parallel: the admittance is infinite, the impedance 0.
    EXPECT_EQ(Reciprocal({kInf, 3}), C(0, 0));
}

TEST(ComplexArithmetic, MagnitudeAndArgumentCorrectlyRounded) {
    struct Case {
        C v;
        double magnitude, argument;
    } const cases[] = {
        {{3, 4}, 5, 0.9272952180016122},
        {{-3, 4}, 5, 2.214297435588181},
        {{1e300, 1e300}, 1.4142135623730952e+300, std::numbers::pi / 4},
        {{5e-324, 5e-324}, 5e-324, std::numbers::pi / 4},
        {{-1, -1e-300}, 1, -std::numbers::pi},
        // Points of R/L series sweeps (47 Ω) whose |Z| and angle other libraries round wrong.
        {{47, 0.01382300767579509}, 47.00000203271848, 0.00029410653781357225},
        {{47, 0.024881413816431164}, 47.00000658600756, 0.0005293917338733163},
        {{47, 0.04423362456254429}, 47.00002081503307, 0.0009411406702686886},
        {{47, 0.022116812281272144}, 47.00000520375913, 0.0004705704393357873},
        {{47, 0.08570264758992956}, 47.00007813763509, 0.001823458566016485},
        // Points of an R/L/C parallel sweep (1 kΩ, 100 mH, 100 nF) whose angle they round wrong.
        {{1.2395759246262354, 35.18578372231209}, 35.2076117427217, 1.5355814372405001},
        {{3.5004811583794244, 59.061220695472045}, 59.164864221761086, 1.5115968905048331},
        {{5.527190681851896, 74.13933399362544}, 74.34507839697189, 1.4963825909223722},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Magnitude(c.v), c.magnitude) << c.v;
        EXPECT_EQ(Argument(c.v), c.argument) << c.v;
    }
}

TEST(ComplexArithmetic, ZerosInfinitiesAndNanAsAtan2AndHypot) {
    const double pi = std::numbers::pi;
    struct Case {
        C v;
        double argument;
    } const cases[] = {
        {{0.0, 0.0}, 0.0},     {{-0.0, 0.0}, pi},      {{0.0, -0.0}, -0.0},
        {{-0.0, -0.0}, -pi},   {{0, 2}, pi / 2},       {{0, -2}, -pi / 2},
        {{-2, 0}, pi},         {{kInf, 1}, 0},         {{-kInf, -1}, -pi},
        {{1, -kInf}, -pi / 2}, {{kInf, kInf}, pi / 4}, {{-kInf, kInf}, 2.356194490192345},
        {{5, -kInf}, -pi / 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Argument(c.v), c.argument) << c.v;
        EXPECT_EQ(std::signbit(Argument(c.v)), std::signbit(c.argument)) << c.v;
    }
    EXPECT_TRUE(std::isnan(Argument({kNan, 1})));
    EXPECT_EQ(Magnitude({0.0, -0.0}), 0);
    EXPECT_EQ(Magnitude({-7, 0}), 7);
    EXPECT_EQ(Magnitude({kNan, -kInf}), kInf);
    EXPECT_TRUE(std::isnan(Magnitude({kNan, 1})));
    EXPECT_EQ(Magnitude({1.7e308, 1.7e308}), kInf);
}

TEST(ComplexArithmetic, PolarFromDegreesCorrectlyRounded) {
    struct Case {
        double magnitude, degrees;
        C want;
    } const cases[] = {
        {1, 0, {1, 0}},
        {1, 90, {6.123233995736766e-17, 1}},
        {1, -90, {6.123233995736766e-17, -1}},
        {1, 180, {-1, 1.2246467991473532e-16}},
        {1, 270, {-1.8369701987210297e-16, -1}},
        {1, 45, {0.7071067811865476, 0.7071067811865475}},
        {1, 390, {0.8660254037844387, 0.49999999999999994}},  // a whole turn off exactly
        {1, 1e10, {0.17364817766692997, -0.9848077530122081}},
        // Measured points whose parts one library or the other rounds wrong.
        {72.5094, -13.370, {70.54418409641099, -16.766966885268065}},
        {627.0216, -35.417, {510.9949421066924, -363.37343877605866}},
        {569.6887, 41.861, {424.2847475509128, 380.16794696995197}},
        {310.7067, -49.388, {202.24931407441665, -235.8683284829016}},
    };
    for (const Case& c : cases) {
        const C got = PolarDegrees(c.magnitude, c.degrees);
        EXPECT_EQ(got.real(), c.want.real()) << c.magnitude << " at " << c.degrees << "°";
        EXPECT_EQ(got.imag(), c.want.imag()) << c.magnitude << " at " << c.degrees << "°";
    }
    EXPECT_TRUE(std::isnan(PolarDegrees(1, kInf).real()));
}

// Over every quadrant and many sizes: never further than one unit from the C library's answer
// (which is itself within a unit of the exact one), so no branch takes a wrong turn; the same
// for cos and sin within a turn and beyond.
TEST(ComplexArithmetic, WithinAUnitOfHypotAndAtan2Everywhere) {
    for (int e = -1070; e <= 1020; e += 13) {
        for (int k = 0; k < 720; ++k) {
            const double angle = k * std::numbers::pi / 360 + 1e-3;
            const double r = std::ldexp(1.2345678901234567, e);
            const C v(r * std::cos(angle), r * std::sin(angle));
            ASSERT_LE(UlpsApart(Magnitude(v), std::hypot(v.real(), v.imag())), 1) << v;
            ASSERT_LE(UlpsApart(Argument(v), std::atan2(v.imag(), v.real())), 1) << v;
        }
    }
    for (int k = -3600; k <= 3600; ++k) {
        const double degrees = k * 0.1 + 1e-7;
        const C p = PolarDegrees(1, degrees);
        const double turn = std::fabs(degrees) >= 360 ? std::fmod(degrees, 360.0) : degrees;
        const double x = turn * std::numbers::pi / 180;
        ASSERT_LE(std::fabs(p.real() - std::cos(x)), 2.3e-16) << degrees;
        ASSERT_LE(std::fabs(p.imag() - std::sin(x)), 2.3e-16) << degrees;
    }
}

}  // namespace
}  // namespace ok
