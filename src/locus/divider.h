// The voltage dividers of two parts, R with C or with L: the output U2 across the second part,
// U2/U1 over the frequency as a locus (a half circle of diameter 1) and as a Bode diagram. The
// values, formulas and plans the screens and the tests share.
#pragma once

#include <complex>
#include <string>
#include <string_view>

#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// The four dividers, in the order of their keys 1 to 4.
enum class DividerKind { RcLowPass, RcHighPass, RlLowPass, RlHighPass };

// What both divider screens work out once from the entered values.
struct DividerValues {
    DividerKind kind = DividerKind::RcLowPass;
    float fg = 0;  // the −3 dB frequency: 1 / (2·π·R·C), R / (2·π·L)
    std::string fgText;
    int decade = 0;  // the power of ten at or below fg: the sweeps are placed around it
};
DividerValues ComputeDividerValues(const Program& p, DividerKind kind);

// Whether U2 is taken across the reactance (a low pass) or across R (a high pass).
constexpr bool IsLowPass(DividerKind kind) {
    return kind == DividerKind::RcLowPass || kind == DividerKind::RlLowPass;
}

// U2/U1 at f hertz as the screens compute it, in 32-bit float: x = f/fg, then
// 1/(1 + jx) for a low pass, jx/(1 + jx) for a high pass.
struct RatioParts {
    float re = 0, im = 0;
};
inline RatioParts DividerRatio(bool lowPass, float fg, float f) {
    const float x = f / fg;
    const float d = 1 + x * x;
    return lowPass ? RatioParts{1 / d, -x / d} : RatioParts{x * x / d, x / d};
}

// The same in double precision from the entered values (the observer's, and so the capture's
// and the readout's): 1/(1 + jωRC), jωRC/(1 + jωRC), R/(R + jωL), jωL/(R + jωL). At 0 Hz a low
// pass passes all (1), a high pass nothing (0).
std::complex<double> DividerRatioExact(DividerKind kind, double R, double L, double C, double f);

// The plane of U2/U1: 400 pixels per unit, the origin where the impedance plane has it, so that
// the half circle spans the plane's width. Points are not clipped.
inline constexpr float kRatioPixels = 400;
inline Point DividerPlaneAt(float re, float im) {
    return {40 + kRatioPixels * re, 240 - kRatioPixels * im};
}
Point DividerPlanePoint(const Program& p, std::complex<double> ratio);

// The locus sweep: six decades from 10^(decade − 3), fg in the fourth; the Bode diagram's four
// decades from 10^(decade − 2), fg in the third, 20 steps a decade.
SweepPlan DividerLocusPlan(int decade);
SweepPlan DividerBodePlan(int decade);
// The start of the Bode diagram's frequency axis.
float DividerBodeStart(int decade);

// The divider's schematic at p.schematicOrigin (the upper input terminal), its name above it;
// and its name ("R/C-Tiefpass").
void DrawDividerSchematic(Program& p, DividerKind kind);
std::string_view DividerName(DividerKind kind);

// The two screens of a divider, drawn by ShowLocus (locus/locus_descriptor.h).
struct LocusDescriptor;
const LocusDescriptor& DividerLocus(DividerKind kind);
const LocusDescriptor& DividerBode(DividerKind kind);

// The Bode diagram's decade label of 10^k hertz: "10", "100", "1k", "0.1" …
std::string DecadeLabel(int k);

}  // namespace ok
