/*
 * Works out how a series R1-C1 feeding a parallel R2-C2 divides U1, once in float for the drawn
 * curves and once in complex double for the sweep observer. The curve description computes nothing
 * electrical itself: it takes fo, its text and the U2o text from p.wien, so these must be filled
 * in first.
 */
#include "wien/wien_network.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "locus/locus_screen.h"
#include "platform/complex_arithmetic.h"
#include "platform/number_text.h"
#include "program/quantities.h"

namespace ok {

float WienFo(float R1, float C1, float R2, float C2) {
    return 1.0f / (2.0f * kPi * std::sqrt(C1 * R1 * R2 * C2));
}

WienResponse WienAt(const WienValues& w, float U1, float f) {
    const float omega = 2.0f * kPi * f;
    const float XC1 = 1.0f / (omega * w.C1);
    // The parallel branch from its admittance.
    const float G2 = 1.0f / w.R2;
    const float B2 = omega * w.C2;
    const float Z2 = 1.0f / std::sqrt(G2 * G2 + B2 * B2);
    const float phi2 = std::atan(B2 * w.R2);
    const float Re2 = std::cos(phi2) * Z2;
    const float Im2 = std::sin(phi2) * Z2;
    // The whole network: both capacitive parts add up.
    const float Re = Re2 + w.R1;
    const float Im = Im2 + XC1;
    const float Z = std::sqrt(Re * Re + Im * Im);
    const float phi = std::atan(Im / Re);
    // Both angles count capacitive reactance as positive, so this order gives U2's lead over U1.
    // With equal parts R and C at fo, Z2 is 0.707∙R and Z is 2.121∙R, both at 45°: U2 = U1 / 3,
    // psi = 0.
    return {Z2 * U1 / Z, phi - phi2};
}

std::string U2oText(float U2o) {
    return FormatNumber(U2o, U2o < 10 ? "#.##Vss" : "##.#Vss");
}

void ReportWienSweep(Program& p, SweptQuantity quantity) {
    using Z = std::complex<double>;
    const WienValues& w = p.wien;
    // The lambda copies these doubles, so later changes to p.wien do not reach it.
    const double R1 = AsDecimal(w.R1), C1 = AsDecimal(w.C1), R2 = AsDecimal(w.R2),
                 C2 = AsDecimal(w.C2), U1 = AsDecimal(p.values.U1);
    ReportSweepScreen(p, quantity, [=](double f) {
        // At 0 Hz C1 blocks: no output (its phase, rising from there as jω, is +90°).
        if (f == 0) return Z(0, 0);
        // With the arithmetic of platform/complex_arithmetic.h: the same digits in every build.
        const double omega = 2 * std::numbers::pi * f;
        const Z Z1(R1, -1.0 / (omega * C1));
        const Z Z2 = Reciprocal({1.0 / R2, omega * C2});
        return Quotient({U1 * Z2.real(), U1 * Z2.imag()},
                        {Z1.real() + Z2.real(), Z1.imag() + Z2.imag()});
    });
}

std::string DescribeWienCurve(const Program& p, CurveShape shape, std::span<const SweepBand> plan) {
    // The plan must hold at least one band, in rising order, since its two ends give the range.
    const CurveFacts facts{shape,
                           FrequencyText(plan.front().start),
                           FrequencyText(plan.back().end),
                           "fo",
                           p.wien.foText,
                           QuantityOf(SweptQuantity::OutputVoltage).symbol,
                           p.wien.U2oText,
                           InSweptRange(p.wien.fo, plan.front().start, plan.back().end)};
    return DescribeCurve(facts, p.language);
}

}  // namespace ok
