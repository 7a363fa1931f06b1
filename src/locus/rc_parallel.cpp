// The locus screen of circuit 1, R and C in parallel: the impedance runs on a semicircle below
// the real axis from R (low frequencies) towards the origin (high frequencies).

#include <cmath>
#include <string>
#include <variant>

#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "program/figure.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

// The current triangle, the admittance triangle and the impedance diagram below it. The phasor
// angle is 70° (the current leads the voltage), its barbs 85° and 55°; the impedance turns the
// other way, to -70°.
constexpr FigureStep kPhasors[] = {
    Label(510, 155, "Zeigerbilder:", role::kMarker, 32, 1),
    Label(470, 179, "Strom-Dreieck", role::kCurrent),
    Label(560, 179, "Leitwert-Dreieck", role::kTriangle),
    // Current triangle: U, IR, Ic on IR's tip, Iges.
    Arc(485, 260, 14, 0, kPi / 2.6f, role::kPrompt),
    Turtle("BM485,261TA0R50TA15NL7TA345NL7TA0", role::kTitle),
    Turtle("BM485,260R25TA15NL7TA345NL7", role::kCurrent),
    Turtle("TA90R65TA105NL7TA75NL7", role::kCurrent),
    Turtle("BM485,260TA=70R70TA=85NL7TA=55NL7", role::kCurrent),
    Label(479, 200, "Iges", role::kCurrent, 32, 1),
    Label(500, 265, "IR", role::kCurrent, 32, 1),
    Label(515, 200, "Ic", role::kCurrent, 32, 1),
    Label(535, 265, "U", role::kTitle, 32, 1),
    Label(475, 272, "-phi", role::kPrompt, 32, 1),
    Line(483, 268, 493, 255, role::kPrompt),
    // Admittance triangle: G, Bc on G's tip, Y.
    Arc(580, 260, 14, 0, kPi / 2.6f, role::kPrompt),
    Turtle("BM580,260TA0", nullptr),
    Turtle("R25TA15NL7TA345NL7", role::kResistance),
    Turtle("TA90R65TA105NL7TA75NL7", role::kTriangle),
    Turtle("BM580,259TA=70R69TA=85NL7TA=55NL7TA0", role::kResult),
    Label(590, 200, "Y", role::kResult, 32, 1),
    Label(598, 265, "G", role::kResistance, 32, 1),
    Label(610, 200, "Bc", role::kTriangle, 32, 1),
    Label(570, 272, "-phi", role::kPrompt, 32, 1),
    Line(578, 268, 588, 255, role::kPrompt),
    // Impedance diagram: real part, imaginary part straight down, Z = 1/Y below the axis.
    Arc(580, 290, 14, 5.1f, 0, role::kPrompt),
    Turtle("BM580,290TA0", nullptr),
    Turtle("R25", role::kResistance),
    Turtle("TA0BL25TA270NR65", role::kTriangle),
    Turtle("TA=-70R69TA=-85NL7TA=-55NL7TA0", role::kResult),
    Label(605, 340, "Z=1/Y", role::kResult),
    Line(578, 282, 588, 295, role::kPrompt),
    Label(473, 305, "Realteil = Z∙cos(phi)", role::kMarker),
    Label(455, 320, "Imaginärteil = Z∙sin(phi)", role::kMarker),
};

// The high-frequency labels stand at the left screen edge: that end of the curve lies next to
// the origin.
constexpr DecadeMarker kDecadeMarkers[] = {
    {10, "10Hz", 7, -3},     {100, "100Hz", 7, 2},           {1000, "1kHz", 7, -1},
    {10000, "10kHz", 6, -4}, {100000, "100kHz", 4, 3, true}, {1000000, "1MHz", 4, -2, true},
};

// The impedance of the parallel circuit at frequency f, as a point below the axis.
Point LocusPoint(const Program& p, float f) {
    const float Xc = 1 / (2 * kPi * f * p.values.C);
    return ParallelLocusPoint(p, Xc, Reactance::Capacitive);
}

CutoffValues CutoffOf(const Program& p) {
    const float R = p.values.R, C = p.values.C;
    CutoffValues c;
    c.fg = 1 / (2 * kPi * R * C);
    c.Zg = ParallelImpedance(R, 1 / (2 * kPi * c.fg * C));
    c.fgText = FrequencyText(c.fg);
    return c;
}

void DrawMarkers(Program& p, const LocusValues& values) {
    const CutoffValues& cut = std::get<CutoffValues>(values);
    // At fg the impedance angle is -45°: Re = Im = R/2, the lowest point of the semicircle.
    const Point g = LocusPoint(p, cut.fg);
    DrawMark(p, g, p.colours.currentColor, {g.x - 16, g.y + 5}, "fg = " + cut.fgText);
    for (const DecadeMarker& marker : kDecadeMarkers)
        DrawDecadeMarker(p, marker, LocusPoint(p, marker.f));
}

constexpr ValueLabel kValueLabels[] = {
    {572, 105, 0, "R = ", &ComponentValues::RText},
    {572, 115, 0, "C = ", &ComponentValues::CText},
};

// A slow sweep shows where it is heading; a fast one shows the markers only at the end.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,           LocusStep::Schematic,          LocusStep::Phasors,
    LocusStep::ValueLabels,    LocusStep::Readings,           LocusStep::PlotFrame,
    LocusStep::ResistanceLine, LocusStep::RangeCaption,       LocusStep::SpeedLegend,
    LocusStep::MarkersIfSlow,  LocusStep::RunningLabelIfSlow, LocusStep::Sweep,
    LocusStep::Markers,        LocusStep::ClearReadouts,
};

}  // namespace

constexpr LocusDescriptor kRcParallelLocus{
    .circuit = CircuitKind::RcParallel,
    .title = " >>>>>             Ortskurve einer Parallelschaltung R - C               <<<<< ",
    .shape = CurveShape::HalfCircleBelow,
    .axisLabels = AxisLabelSide::AboveAxis,
    .schematicOrigin = {485, 40},
    .drawSchematic = DrawRcParallelSchematic,
    .drawPhasors = [](Program& p) { DrawFigure(p, kPhasors); },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 228,
    .compute = [](const Program& p) { return LocusValues(CutoffOf(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            const CutoffValues& cut = std::get<CutoffValues>(v);
            DrawCutoffLines(p, cut.fgText, cut.Zg, "bei phi = -45°");
        },
    .rangeCaptionAt = {80, 21},
    .rangeCaption =
        [](const Program&, const LocusValues&) {
            return std::string("Darstellungsbereich:  10Hz.........1MHz");
        },
    .drawMarkers = DrawMarkers,
    // 10 Hz ... 1 MHz, decade by decade, at least 1 Hz per step: 1895 points.
    .plan = [](const LocusValues&) { return DecadePlan(1, 5, 1); },
    .sweep = SweepLocus<CutoffValues, [](const Program& p, const CutoffValues&,
                                         float f) { return LocusPoint(p, f); }>,
    // At 0 Hz the capacitor blocks: Z is R.
    .impedance =
        [](const ExactParts& z, double f) {
            return f == 0 ? std::complex<double>(z.R, 0)
                          : Reciprocal({1.0 / z.R, AngularFrequency(f) * z.C});
        },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRcParallelLocus));

}  // namespace ok
