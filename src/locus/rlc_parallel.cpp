#include "locus/rlc_parallel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/rlc_locus.h"
#include "locus/schematics.h"
#include "program/figure.h"
#include "program/languages.h"
#include "program/text.h"

namespace ok {

namespace {

// The step is fres / (divisor · factor): finer around a high resonance and for a sharp one.
constexpr StepRow kStepDivisors[] = {
    {50, 100},     {100, 400},    {1000, 800},    {10000, 1000},
    {20000, 2000}, {50000, 4000}, {100000, 8000}, {1000000, 16000},
};
constexpr StepRow kStepFactors[] = {
    {-INFINITY, 1}, {2.5f, 2}, {5, 3}, {10, 5}, {15, 8}, {25, 12},
};

constexpr FigureStep kPhasorLabels[] = {
    Label(490, 212, "G", role::kResistance),
    Label(492, 197, "Bc", role::kTriangle),
    Label(492, 282, "BL", role::kCurve),
    Label(511, 260, "BL", role::kCurve),
    Label(493, 260, "Y", role::kResult),
    Label(482, 173, "f < fres", role::kMarker),
    Label(482, 183, "Bc < BL", role::kMarker),
    Label(532, 212, "G=Y", role::kResistance),
    Label(542, 172, "Bc", role::kTriangle),
    Label(542, 257, "BL", role::kCurve),
    Label(561, 210, "BL", role::kCurve),
    Label(532, 275, "f = fres", role::kMarker),
    Label(532, 285, "Bc = BL", role::kMarker),
    Label(590, 212, "G", role::kResistance),
    Label(592, 147, "Bc", role::kTriangle),
    Label(592, 232, "BL", role::kCurve),
    Label(611, 160, "BL", role::kCurve),
    Label(593, 173, "Y", role::kResult),
    Label(582, 250, "f > fres", role::kMarker),
    Label(582, 260, "Bc > BL", role::kMarker),
    Label(460, 298, "Berechnungen für die Ortskurve:", role::kMarker),
    Label(460, 309, "Z = 1/Y  mit  phi(Z) = -phi(Y)", role::kMarker),
    Label(460, 320, "Realteil = Z∙cos(phi)", role::kMarker),
    Label(460, 330, "Imaginärteil = Z∙sin(phi)", role::kMarker),
};

// fgu = root − G/(4πC) takes two nearly equal numbers apart when Q is small, down to rounding
// noise or below zero. fgu · fgo = fres² has no such difference. Where G²/(16π²C²) is too large
// for a float, fgo comes from the root with its larger term taken out; where even fres² is out
// of range (0/0, ∞/∞), the difference stands.
float LowerHalfPower(float fres2, float half, float root) {
    float fgo = half + root;
    if (!std::isfinite(fgo)) {
        const float fres = std::sqrt(fres2), big = std::max(fres, half);
        fgo = half + big * std::sqrt((fres / big) * (fres / big) + (half / big) * (half / big));
    }
    const float fgu = fres2 / fgo;
    return std::isnan(fgu) ? root - half : fgu;
}

}  // namespace

RlcParallelValues ComputeRlcParallelValues(const Program& p) {
    const float R = p.values.R, L = p.values.L, C = p.values.C;
    RlcParallelValues v;
    v.fres = 1 / (2 * kPi * std::sqrt(C * L));
    v.Q = R * std::sqrt(C / L);
    v.b = v.fres / v.Q;
    v.G = 1 / R;
    const float fres2 = 1 / (4 * kPi * kPi * L * C);
    const float root = std::sqrt(fres2 + v.G * v.G / (16 * kPi * kPi * (C * C)));
    const float half = v.G / (4 * kPi * C);
    v.fgo = half + root;
    v.fgu = LowerHalfPower(fres2, half, root);
    v.Zg = R / std::sqrt(2.0f);
    v.fstart = v.fres - 6 * v.b;
    if (v.fstart < 10) v.fstart = 10;
    v.fend = v.fres + 6 * v.b;

    SetResonanceTexts(v);
    v.fstartText = FrequencyText(v.fstart);
    v.fendText = FrequencyText(v.fend);
    return v;
}

SweepBand RlcParallelBand(const RlcParallelValues& v) {
    return ResonanceBand(v.fstart, v.fend, v.fres, v.Q, kStepDivisors, kStepFactors);
}

Point RlcParallelPointOn(const Program& p, float f, Reactance side) {
    const float L = p.values.L, C = p.values.C;
    const float XL = 2 * kPi * f * L;
    const float XC = 1 / (2 * kPi * f * C);
    // At resonance the two branches cancel: X is infinite and Z = R on the axis.
    const float X = std::fabs(1 / (1 / XL - 1 / XC));
    return ParallelLocusPoint(p, X, side);
}

Point RlcParallelPoint(const Program& p, float fres, float f) {
    return RlcParallelPointOn(p, f, f < fres ? Reactance::Inductive : Reactance::Capacitive);
}

void DrawRlcParallelMarkers(Program& p, const RlcParallelValues& v) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    const float R = p.values.R;

    // At fgu and fgo the impedance is R/√2 at ±45°: Re = Im = R/2, the top and bottom of the
    // circle.
    const Point gu = PlotPoint(p, R / 2, R / 2, Reactance::Inductive);
    const Point go = PlotPoint(p, R / 2, R / 2, Reactance::Capacitive);
    m.DrawCircle(gu.x, gu.y, 2, c.titleColor);
    m.DrawCircle(go.x, go.y, 2, c.currentColor);
    Text(p, gu.x - 22, gu.y - 11, c.titleColor, font::kSmall, 0, "fgu =" + v.fguText);
    Text(p, go.x - 22, go.y + 4, c.currentColor, font::kSmall, 0, "fgo =" + v.fgoText);

    // Resonance at R on the axis; near the frame's right edge the label goes to the left.
    const float xr = PlotX(p, R);
    const float labelX = xr >= 400 ? xr - 75 : xr;
    DrawMark(p, {xr, kPlotOriginY}, c.promptColor, {labelX + 4, 243}, "fres = " + v.fresText);

    // The band's ends, labelled at the left screen edge.
    const Point start = RlcParallelPointOn(p, v.fstart, Reactance::Inductive);
    DrawMark(p, start, c.markerColor, {2, start.y + 3}, v.fstartText);
    const Point end = RlcParallelPointOn(p, v.fend, Reactance::Capacitive);
    DrawMark(p, end, c.markerColor, {2, end.y - 10}, v.fendText);
}

namespace {

constexpr ValueLabel kValueLabels[] = {
    {582, 105, 0, "R = ", &ComponentValues::RText},
    {582, 115, 0, "L = ", &ComponentValues::LText},
    {582, 125, 0, "C = ", &ComponentValues::CText},
};

constexpr LocusStep kSteps[] = {
    LocusStep::Head,
    LocusStep::PlotFrame,
    LocusStep::ResistanceLine,
    LocusStep::Schematic,
    LocusStep::Phasors,
    LocusStep::ValueLabels,
    LocusStep::Readings,
    LocusStep::RangeCaption,
    LocusStep::Markers,
    LocusStep::SpeedLegend,
    LocusStep::RunningLabelIfSlow,
    LocusStep::Sweep,
    LocusStep::Markers,
    LocusStep::ClearReadouts,
};

const RlcParallelValues& ValuesOf(const LocusValues& v) {
    return std::get<RlcParallelValues>(v);
}

}  // namespace

constexpr LocusDescriptor kRlcParallelLocus{
    .circuit = CircuitKind::RlcParallel,
    .title = " >>>>>           Ortskurve einer Parallelschaltung R - L - C           <<<<< ",
    .shape = CurveShape::CircleDownwards,
    .axisLabels = AxisLabelSide::AboveAxis,
    .schematicOrigin = {480, 40},
    .drawSchematic = DrawRlcParallelSchematic,
    .drawPhasors =
        [](Program& p) {
            Text(p, 460, 147, p.colours.markerColor, font::kSmall, 0, "Zeigerbilder:");
            DrawResonancePhasorDiagrams(p, 220);
            DrawFigure(p, kPhasorLabels);
        },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 242,
    .compute = [](const Program& p) { return LocusValues(ComputeRlcParallelValues(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            DrawResonanceValueList(p, 352, ValuesOf(v), "phi(u) = +45°", "phi(o) = -45°");
        },
    .rangeCaptionAt = {80, 21},
    .rangeCaption =
        [](const Program& p, const LocusValues& v) {
            return Tr(p, "Darstellungsbereich: ") + ValuesOf(v).fstartText + "......." +
                   ValuesOf(v).fendText;
        },
    .drawMarkers = [](Program& p, const LocusValues& v) { DrawRlcParallelMarkers(p, ValuesOf(v)); },
    // Below 50 Hz there is no step table: the screen stays as it is, without a sweep.
    .plan =
        [](const LocusValues& v) {
            return ValuesOf(v).fres < 50 ? SweepPlan{} : SweepPlan{RlcParallelBand(ValuesOf(v))};
        },
    .sweep = SweepLocus<RlcParallelValues, [](const Program& p, const RlcParallelValues& v,
                                              float f) { return RlcParallelPoint(p, v.fres, f); }>,
    .impedance =
        [](const ExactParts& z, double f) {
            // At 0 Hz the coil shorts: Z is 0.
            const double omega = AngularFrequency(f);
            return f == 0 ? std::complex<double>(0, 0)
                          : Reciprocal({1.0 / z.R, -1.0 / (omega * z.L) + omega * z.C});
        },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRlcParallelLocus));

}  // namespace ok
