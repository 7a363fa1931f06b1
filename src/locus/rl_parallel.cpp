// The locus screen of circuit 2, R and L in parallel: the impedance runs on a semicircle above
// the real axis from the origin (low frequencies) towards R (high frequencies). The sweep runs a
// decade higher than for the R/C circuit.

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

// The current and admittance triangles lag at -70° (290°, barbs 305° and 275°); the impedance
// diagram below them leads at +70°.
constexpr FigureStep kPhasors[] = {
    Label(467, 149, "Zeigerbilder für I/U und G/BL/Y:", role::kMarker),
    Label(470, 160, "Strom-Dreieck", role::kCurrent),
    Label(560, 160, "Leitwert-Dreieck", role::kTriangle),
    // Current triangle: U, IR, IL down from IR's tip, Iges.
    Arc(485, 180, 14, 1.61f * kPi, 0, role::kPrompt),
    Turtle("BM485,179TA0R50TA15NL7TA345NL7TA0", role::kTitle),
    Turtle("BM485,180R25TA15NL7TA345NL7", role::kCurrent),
    Turtle("TA270R65TA285NL7TA255NL7", role::kCurrent),
    Turtle("BM485,180TA=290R70TA=305NL7TA=275NL7", role::kCurrent),
    Label(480, 232, "Iges", role::kCurrent, 32, 1),
    Label(500, 185, "IR", role::kCurrent, 32, 1),
    Label(515, 232, "IL", role::kCurrent, 32, 1),
    Label(535, 185, "U", role::kTitle, 32, 1),
    Label(464, 191, "+phi", role::kPrompt, 32, 1),
    Line(481, 187, 493, 184, role::kPrompt),
    // Admittance triangle: G, BL down from G's tip, Y.
    Arc(580, 180, 14, 1.61f * kPi, 0, role::kPrompt),
    Turtle("BM580,180TA0", nullptr),
    Turtle("R25TA15NL7TA345NL7", role::kResistance),
    Turtle("TA0D65TA285NL7TA255NL7", role::kCurve),
    Turtle("BM580,180TA=290R69TA=305NL7TA=275NL7TA0", role::kResult),
    Label(590, 232, "Y", role::kResult, 32, 1),
    Label(596, 170, "G", role::kResistance, 32, 1),
    Label(610, 232, "BL", role::kCurve, 32, 1),
    Label(560, 192, "+phi", role::kPrompt, 32, 1),
    Line(578, 189, 588, 184, role::kPrompt),
    // Impedance diagram: real part, imaginary part straight up, Z = 1/Y above the axis.
    Arc(580, 330, 14, 0, kPi / 2.6f, role::kPrompt),
    Turtle("BM580,330TA0", nullptr),
    Turtle("NR25", role::kResistance),
    Turtle("TA90NR65", role::kTriangle),
    Turtle("TA=-290R69TA=-305NL7TA=-275NL7TA0", role::kResult),
    Label(604, 275, "Z=1/Y", role::kResult),
    Label(570, 340, "+phi", role::kPrompt, 32, 1),
    Line(578, 338, 588, 325, role::kPrompt),
    Label(473, 285, "Realteil = Z∙cos(phi)", role::kMarker),
    Label(455, 300, "Imaginärteil = Z∙sin(phi)", role::kMarker),
};

constexpr DecadeMarker kDecadeMarkers[] = {
    {100, "100Hz", 6, -2},     {1000, "1kHz", 6, -4},    {10000, "10kHz", 6, -4},
    {100000, "100kHz", 7, -3}, {1000000, "1MHz", 7, -4}, {10000000, "10MHz", 7, 2},
};

// The impedance of the parallel circuit at frequency f, as a point above the axis.
Point LocusPoint(const Program& p, float f) {
    const float XL = 2 * kPi * f * p.values.L;
    return ParallelLocusPoint(p, XL, Reactance::Inductive);
}

CutoffValues CutoffOf(const Program& p) {
    const float R = p.values.R, L = p.values.L;
    CutoffValues c;
    c.fg = R / (2 * kPi * L);
    c.Zg = ParallelImpedance(R, 2 * kPi * c.fg * L);
    c.fgText = FrequencyText(c.fg);
    return c;
}

void DrawMarkers(Program& p, const LocusValues& values) {
    const CutoffValues& cut = std::get<CutoffValues>(values);
    // At fg the impedance angle is +45°: the highest point of the semicircle, labelled above.
    const Point g = LocusPoint(p, cut.fg);
    DrawMark(p, g, p.colours.currentColor, {g.x - 16, g.y - 11}, "fg = " + cut.fgText);
    for (const DecadeMarker& marker : kDecadeMarkers)
        DrawDecadeMarker(p, marker, LocusPoint(p, marker.f));
}

constexpr ValueLabel kValueLabels[] = {
    {572, 105, 0, "R = ", &ComponentValues::RText},
    {572, 115, 0, "L = ", &ComponentValues::LText},
};

// The range caption stands below the frame: the curve keeps to the upper half.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,          LocusStep::Schematic,
    LocusStep::Phasors,       LocusStep::ValueLabels,
    LocusStep::Readings,      LocusStep::RangeCaption,
    LocusStep::PlotFrame,     LocusStep::ResistanceLine,
    LocusStep::SpeedLegend,   LocusStep::RunningLabelIfSlow,
    LocusStep::MarkersIfSlow, LocusStep::Sweep,
    LocusStep::Markers,       LocusStep::ClearReadouts,
};

}  // namespace

constexpr LocusDescriptor kRlParallelLocus{
    .circuit = CircuitKind::RlParallel,
    .title = " >>>>>             Ortskurve einer Parallelschaltung R - L               <<<<< ",
    .shape = CurveShape::HalfCircleAbove,
    // The inductive curve lies above the axis.
    .axisLabels = AxisLabelSide::BelowAxis,
    .schematicOrigin = {485, 40},
    .drawSchematic = DrawRlParallelSchematic,
    .drawPhasors = [](Program& p) { DrawFigure(p, kPhasors); },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 241,
    .compute = [](const Program& p) { return LocusValues(CutoffOf(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            const CutoffValues& cut = std::get<CutoffValues>(v);
            DrawCutoffLines(p, cut.fgText, cut.Zg, "bei phi = +45°");
        },
    .rangeCaptionAt = {100, 447},
    .rangeCaption =
        [](const Program&, const LocusValues&) {
            return std::string("Darstellungsbereich:  100Hz........10MHz");
        },
    .drawMarkers = DrawMarkers,
    // 100 Hz ... 10 MHz, decade by decade, fifty steps per decade start: 2255 points.
    .plan = [](const LocusValues&) { return DecadePlan(2, 6); },
    .sweep = SweepLocus<CutoffValues, [](const Program& p, const CutoffValues&,
                                         float f) { return LocusPoint(p, f); }>,
    // At 0 Hz the coil shorts: Z is 0.
    .impedance =
        [](const ExactParts& z, double f) {
            return f == 0 ? std::complex<double>(0, 0)
                          : Reciprocal({1.0 / z.R, -1.0 / (AngularFrequency(f) * z.L)});
        },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRlParallelLocus));

}  // namespace ok
