// The locus screen of circuit 4, R and L in series: the impedance climbs a vertical half-line at
// x of R, XL growing from 0 with the frequency. The sweep starts at 10 Hz and ends where the line
// leaves the picture, 15 pixels above the frame.
#include "locus/rl_series.h"

#include <cmath>
#include <string>
#include <variant>

#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "program/figure.h"
#include "program/languages.h"
#include "program/text.h"

namespace ok {

namespace {

// The voltage triangle and the resistance triangle. The voltage leads the current by 70°: the
// phasors point to 70°, their barbs to 85° and 55°.
constexpr FigureStep kPhasors[] = {
    Label(470, 160, "Spannungs-", role::kTitle),
    Label(482, 170, "Dreieck", role::kTitle),
    Label(560, 160, "Widerstands-", role::kTriangle),
    Label(570, 170, "Dreieck", role::kTriangle),
    // Voltage triangle: I as the reference, UR, UL straight up from UR's tip, Uges.
    Arc(485, 260, 14, 0, kPi / 2.6f, role::kPrompt),
    Turtle("BM485,261TA0R50TA15NL7TA345NL7TA0", role::kCurrent),
    Turtle("BM485,260R25TA15NL7TA345NL7", role::kTitle),
    Turtle("TA90R65TA105NL7TA75NL7", role::kTitle),
    Turtle("BM485,260TA=70R70TA=85NL7TA=55NL7", role::kTitle),
    Label(479, 200, "Uges", role::kTitle, 32, 1),
    Label(500, 265, "UR", role::kTitle, 32, 1),
    Label(515, 200, "UL", role::kTitle, 32, 1),
    Label(535, 265, "I", role::kCurrent, 32, 1),
    Label(475, 272, "+phi", role::kPrompt, 32, 1),
    Line(483, 268, 493, 255, role::kPrompt),
    // Resistance triangle: R, XL straight up from R's tip, Z.
    Arc(580, 260, 14, 0, kPi / 2.6f, role::kPrompt),
    Turtle("BM580,260TA0", nullptr),
    Turtle("R25TA15NL7TA345NL7", role::kResistance),
    Turtle("TA90R65TA105NL7TA75NL7", role::kCurve),
    Turtle("BM580,259TA=70R69TA=85NL7TA=55NL7TA0", role::kResult),
    Label(590, 200, "Z", role::kResult, 32, 1),
    Label(598, 265, "R", role::kResistance, 32, 1),
    Label(610, 200, "XL", role::kCurve, 32, 1),
    Label(570, 272, "+phi", role::kPrompt, 32, 1),
    Line(578, 268, 588, 255, role::kPrompt),
};

// The step of a decade: the step of the first rule whose bound fend reaches, else the last
// rule's. A low fend leaves only the first decades in view; they get finer steps so that the
// visible part of the line stays about as dense as with a wide range.
struct StepRule {
    float minFend, step;
};
struct DecadeSteps {
    int k;
    StepRule rules[3];
    int ruleCount;
};

constexpr DecadeSteps kDecadeSteps[] = {
    {1, {{1000, 2}, {0, 1}}, 2},
    {2, {{10000, 20}, {1000, 5}, {0, 2}}, 3},
    {3, {{100000, 50}, {0, 20}}, 2},
    {4, {{1000000, 200}, {0, 100}}, 2},
    {5, {{0, 500}}, 1},
};

// The labels of the decade marks, to the right of the line. From 1 MHz on the marks crowd
// under the exit point and stay unlabelled.
constexpr DecadeMarker kDecadeLabels[] = {
    {10, "10Hz", 6, 2},      {100, "100Hz", 6, -2},     {1000, "1kHz", 6, -4},
    {10000, "10kHz", 6, -2}, {100000, "100kHz", 6, -3},
};

// The fg mark, the decade marks up to fend, the exit point and the frame edge.
void DrawMarkers(Program& p, const LocusValues& values) {
    const RlSeriesValues& v = std::get<RlSeriesValues>(values);
    const ColorScheme& c = p.colours;
    const float xR = v.xR;
    const float yg = PlotY(p, v.XLg, Reactance::Inductive);
    DrawMark(p, {xR, yg}, c.currentColor, {xR + 6, yg - 3}, "fg = " + v.fgText);

    std::array<float, 40> decades{};
    const int n = RlSeriesMarkerFrequencies(v.fend, decades);
    for (int i = 0; i < n; ++i) {
        const Point at = RlSeriesPoint(p, decades[i]);
        if (at.y < 20) continue;  // above the title line
        DecadeMarker mark{decades[i], "", 0, 0};
        for (const DecadeMarker& label : kDecadeLabels)
            if (label.f == decades[i]) mark = label;
        DrawDecadeMarker(p, mark, at);
    }

    DrawMark(p, {xR, 25}, c.markerColor, {xR + 9, 22}, v.fendText);
    DrawMark(p, {xR, 40}, c.markerColor, {xR + 9, 37}, FrequencyText(v.f200));
}

}  // namespace

RlSeriesValues ComputeRlSeriesValues(const Program& p) {
    const float R = p.values.R, L = p.values.L, ohmsPerPixel = p.ohmsPerPixel;
    RlSeriesValues v;
    v.fg = R / (2 * kPi * L);
    v.XLg = 2 * kPi * v.fg * L;
    v.Zg = std::sqrt(R * R + v.XLg * v.XLg);
    v.xR = PlotX(p, R);  // every point of the curve shares the real part R
    v.fend = ohmsPerPixel * 215 / (2 * kPi * L);
    v.f200 = ohmsPerPixel * 200 / (2 * kPi * L);
    v.fgText = FrequencyText(v.fg);
    v.fendText = FrequencyText(v.fend);
    return v;
}

Point RlSeriesPoint(const Program& p, float f) {
    const float XL = 2 * kPi * f * p.values.L;
    return PlotPoint(p, p.values.R, XL, Reactance::Inductive);
}

SweepPlan RlSeriesSweepPlan(float fend) {
    SweepPlan plan;
    for (const DecadeSteps& rows : kDecadeSteps) {
        const float f0 = PowerOfTen(rows.k);
        float fe = 10 * f0;
        if (fend < fe) fe = fend;
        float step = rows.rules[rows.ruleCount - 1].step;
        for (int r = 0; r + 1 < rows.ruleCount; ++r) {
            if (fend >= rows.rules[r].minFend) {
                step = rows.rules[r].step;
                break;
            }
        }
        plan.push_back({f0, fe, step});
    }
    return plan;
}

int RlSeriesMarkerFrequencies(float fend, std::array<float, 40>& out) {
    int n = 0;
    // The powers of ten overflow to infinity after 1e38, which ends the list for any fend.
    for (float f = 10; f <= fend && std::isfinite(f) && n < static_cast<int>(out.size()); f *= 10)
        out[n++] = f;
    return n;
}

namespace {

constexpr ValueLabel kValueLabels[] = {
    {593, 64, 1, "", &ComponentValues::RText},
    {593, 105, 1, "", &ComponentValues::LText},
};

// The markers come before the sweep also in fast mode: the line's ends are labelled from the
// start.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,          LocusStep::Schematic,      LocusStep::Phasors,
    LocusStep::ValueLabels,   LocusStep::Readings,       LocusStep::RangeCaption,
    LocusStep::PlotFrame,     LocusStep::ReactanceArrow, LocusStep::ResistanceLine,
    LocusStep::Markers,       LocusStep::SpeedLegend,    LocusStep::RunningLabelIfSlow,
    LocusStep::Sweep,         LocusStep::ResistanceLine, LocusStep::Markers,
    LocusStep::ClearReadouts,
};

}  // namespace

constexpr LocusDescriptor kRlSeriesLocus{
    .circuit = CircuitKind::RlSeries,
    .title = " >>>>>              Ortskurve einer Reihenschaltung R - L               <<<<< ",
    .shape = CurveShape::LineAbove,
    // The inductive curve lies above the axis.
    .axisLabels = AxisLabelSide::BelowAxis,
    .schematicOrigin = {525, 35},
    .drawSchematic = DrawRlSeriesSchematic,
    .drawPhasors = [](Program& p) { DrawFigure(p, kPhasors); },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 229,
    .compute = [](const Program& p) { return LocusValues(ComputeRlSeriesValues(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            const RlSeriesValues& s = std::get<RlSeriesValues>(v);
            DrawCutoffLines(p, s.fgText, s.Zg, "bei phi = +45°");
        },
    .rangeCaptionAt = {80, 25},
    .rangeCaption =
        [](const Program& p, const LocusValues& v) {
            return Tr(p, "Darstellungsbereich:  10Hz........") +
                   std::get<RlSeriesValues>(v).fendText;
        },
    // XL grows with the frequency: the arrow points up the line.
    .drawReactanceArrow =
        [](Program& p, const LocusValues& v) {
            const float xR = std::get<RlSeriesValues>(v).xR;
            Text(p, xR - 15, 165, p.colours.curveColor, font::kNotes, 0, "XL");
            Text(p, xR - 14, 186, p.colours.curveColor, font::kScreen, 0, "\x15");
        },
    .drawMarkers = DrawMarkers,
    .plan =
        [](const LocusValues& v) { return RlSeriesSweepPlan(std::get<RlSeriesValues>(v).fend); },
    .sweep = SweepLocus<RlSeriesValues, [](const Program& p, const RlSeriesValues&,
                                           float f) { return RlSeriesPoint(p, f); }>,
    .impedance = [](const ExactParts& z,
                    double f) { return std::complex<double>(z.R, AngularFrequency(f) * z.L); },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRlSeriesLocus));

}  // namespace ok
