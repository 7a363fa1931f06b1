// The locus screen of circuit 3, R and C in series: the impedance runs down a vertical half-line
// at x of R, Xc falling from far below the frame towards the axis as the frequency rises. The
// sweep therefore starts where the line enters the picture, 15 pixels below the frame.
#include "locus/rc_series.h"

#include <cmath>
#include <limits>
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

// The voltage triangle and the resistance triangle. The voltage lags the current by 70°: the
// phasors point to 290°, their barbs to 305° and 275°.
constexpr FigureStep kPhasors[] = {
    Label(467, 149, "Zeigerbilder für I/U und R/Xc/Z:", role::kMarker),
    Label(470, 160, "Spannungs-", role::kTitle),
    Label(482, 170, "Dreieck", role::kTitle),
    Label(560, 160, "Widerstands-", role::kTriangle),
    Label(570, 170, "Dreieck", role::kTriangle),
    // Voltage triangle: I as the reference, UR, Uc straight down from UR's tip, Uges.
    Arc(485, 195, 14, 1.61f * kPi, 0, role::kPrompt),
    Turtle("BM485,194TA0R50TA15NL7TA345NL7TA0", role::kCurrent),
    Turtle("BM485,195R25TA15NL7TA345NL7", role::kTitle),
    Turtle("TA270R65TA285NL7TA255NL7", role::kTitle),
    Turtle("BM485,195TA=290R70TA=305NL7TA=275NL7", role::kTitle),
    Label(480, 247, "Uges", role::kTitle),
    Label(500, 185, "UR", role::kTitle),
    Label(515, 247, "Uc", role::kTitle),
    Label(535, 200, "I", role::kCurrent),
    Label(464, 206, "-phi", role::kPrompt),
    Line(481, 202, 493, 199, role::kPrompt),
    // Resistance triangle: R, Xc straight down from R's tip, Z.
    Arc(580, 195, 14, 1.61f * kPi, 0, role::kPrompt),
    Turtle("BM580,195TA0", nullptr),
    Turtle("R25TA15NL7TA345NL7", role::kResistance),
    Turtle("TA0D65TA285NL7TA255NL7", role::kCurve),
    Turtle("BM580,195TA=290R69TA=305NL7TA=275NL7TA0", role::kResult),
    Label(590, 247, "Z", role::kResult),
    Label(596, 185, "R", role::kResistance),
    Label(610, 247, "Xc", role::kCurve),
    Label(560, 207, "-phi", role::kPrompt),
    Line(578, 204, 588, 199, role::kPrompt),
};

// The labels of the decade marks, to the right of the line, for 1 mHz ... 1 MHz (index k + 3
// for 10^k Hz). Below 100 Hz the line only comes into view with a large C or a coarse scale,
// when it enters the picture below 10 Hz; those marks are labelled like 100 Hz, and the mark
// of a still lower decade is a bare circle.
constexpr int kLowestLabelledDecade = -3;
constexpr DecadeMarker kDecadeLabels[] = {
    {0.001f, "0.001Hz", 6, -4}, {0.01f, "0.01Hz", 6, -4}, {0.1f, "0.1Hz", 6, -4},
    {1, "1Hz", 6, -4},          {10, "10Hz", 6, -4},      {100, "100Hz", 6, -4},
    {1000, "1kHz", 6, -4},      {10000, "10kHz", 6, -2},  {100000, "100kHz", 6, -3},
    {1000000, "1MHz", 6, -8},
};

// The decade exponent of the first mark: the first power of ten at or above fstart, so that the
// marks start where the line comes into view whatever C and the scale are. None above 1 MHz.
constexpr int kFirstDecadeTried = -38;  // the smallest normal float's decade
bool FirstMarkDecade(float fstart, int& k) {
    if (!(fstart <= 1e6f)) return false;  // above 1 MHz, or no number
    k = 6;
    while (k > kFirstDecadeTried && PowerOfTen(k - 1) >= fstart) --k;
    return true;
}

// The fg mark, the decade marks from fstart on, the entry point and the frame edge.
void DrawMarkers(Program& p, const RcSeriesValues& v, float fstart) {
    const ColorScheme& c = p.colours;
    const float xR = v.xR;
    const float yg = PlotY(p, v.Xg, Reactance::Capacitive);
    DrawMark(p, {xR, yg}, c.currentColor, {xR + 6, yg - 3}, "fg = " + v.fgText);

    std::array<float, kRcSeriesMaxMarkers> decades{};
    const int n = RcSeriesMarkerFrequencies(fstart, decades);
    int k = 0;
    FirstMarkDecade(fstart, k);
    for (int i = 0; i < n; ++i, ++k) {
        const Point at = RcSeriesPoint(p, decades[i]);
        if (at.y > 480) continue;  // the line is still far below the screen there
        DecadeMarker mark{decades[i], "", 0, 0};
        if (k >= kLowestLabelledDecade) mark = kDecadeLabels[k - kLowestLabelledDecade];
        DrawDecadeMarker(p, mark, at);
        if (k == 4) {
            // Xc shrinks towards the axis as the frequency rises.
            Text(p, xR + 4, at.y + 35, c.curveColor, font::kNotes, 0, "Xc");
            Text(p, xR + 5, at.y + 50, c.curveColor, font::kScreen, 0, "\x16");
        }
    }

    DrawMark(p, {xR, 455}, c.markerColor, {xR + 9, 452}, v.fstartText);
    DrawMark(p, {xR, 440}, c.markerColor, {xR + 9, 437}, FrequencyText(v.f200));
}

}  // namespace

RcSeriesValues ComputeRcSeriesValues(const Program& p) {
    const float R = p.values.R, C = p.values.C, ohmsPerPixel = p.ohmsPerPixel;
    RcSeriesValues v;
    v.fg = 1 / (2 * kPi * R * C);
    v.Xg = 1 / (2 * kPi * v.fg * C);
    v.Zg = std::sqrt(R * R + v.Xg * v.Xg);
    v.xR = PlotX(p, R);  // every point of the curve shares the real part R
    v.fstart = 1 / (ohmsPerPixel * 215 * 2 * kPi * C);
    v.f200 = 1 / (ohmsPerPixel * 200 * 2 * kPi * C);
    v.fgText = FrequencyText(v.fg);
    v.fstartText = FrequencyText(v.fstart);
    return v;
}

Point RcSeriesPoint(const Program& p, float f) {
    const float Xc = 1 / (2 * kPi * f * p.values.C);
    return PlotPoint(p, p.values.R, Xc, Reactance::Capacitive);
}

SweepPlan RcSeriesSweepPlan(float fstart) {
    SweepPlan plan = DecadePlan(2, 5);
    plan.front().start = fstart;
    return plan;
}

int RcSeriesMarkerFrequencies(float fstart, std::array<float, kRcSeriesMaxMarkers>& out) {
    int k = 0;
    if (!FirstMarkDecade(fstart, k)) return 0;
    int n = 0;
    for (; k <= 6; ++k) out[n++] = PowerOfTen(k);
    return n;
}

namespace {

constexpr ValueLabel kValueLabels[] = {
    {594, 73, 0, "", &ComponentValues::RText},
    {594, 116, 0, "", &ComponentValues::CText},
};

// The markers come before the sweep also in fast mode: the line's ends are labelled from the
// start.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,           LocusStep::Schematic,          LocusStep::Phasors,
    LocusStep::ValueLabels,    LocusStep::Readings,           LocusStep::RangeCaption,
    LocusStep::PlotFrame,      LocusStep::ResistanceLine,     LocusStep::Markers,
    LocusStep::SpeedLegend,    LocusStep::RunningLabelIfSlow, LocusStep::Sweep,
    LocusStep::ResistanceLine, LocusStep::EndMarkers,         LocusStep::ClearReadouts,
};

}  // namespace

constexpr LocusDescriptor kRcSeriesLocus{
    .circuit = CircuitKind::RcSeries,
    .title = " >>>>>              Ortskurve einer Reihenschaltung R - C               <<<<< ",
    .shape = CurveShape::LineBelow,
    .axisLabels = AxisLabelSide::AboveAxis,
    .schematicOrigin = {525, 40},
    .drawSchematic = DrawRcSeriesSchematic,
    .drawPhasors = [](Program& p) { DrawFigure(p, kPhasors); },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 242,
    .compute = [](const Program& p) { return LocusValues(ComputeRcSeriesValues(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            const RcSeriesValues& s = std::get<RcSeriesValues>(v);
            DrawCutoffLines(p, s.fgText, s.Zg, "bei phi = -45°");
        },
    .rangeCaptionAt = {80, 25},
    .rangeCaption =
        [](const Program& p, const LocusValues& v) {
            return Tr(p, "Darstellungsbereich:  ") + std::get<RcSeriesValues>(v).fstartText +
                   "........1MHz";
        },
    .drawMarkers =
        [](Program& p, const LocusValues& v) {
            const RcSeriesValues& s = std::get<RcSeriesValues>(v);
            DrawMarkers(p, s, s.fstart);
        },
    // Each decade hands its end on as the next start; after the last one fstart is 1 MHz, so
    // the second pass adds only the 1 MHz mark over the curve.
    .drawEndMarkers =
        [](Program& p, const LocusValues& v) {
            const RcSeriesValues& s = std::get<RcSeriesValues>(v);
            DrawMarkers(p, s, RcSeriesSweepPlan(s.fstart).back().end);
        },
    .plan =
        [](const LocusValues& v) { return RcSeriesSweepPlan(std::get<RcSeriesValues>(v).fstart); },
    .sweep = SweepLocus<RcSeriesValues, [](const Program& p, const RcSeriesValues&,
                                           float f) { return RcSeriesPoint(p, f); }>,
    // At 0 Hz the capacitor blocks: −j∞.
    .impedance =
        [](const ExactParts& z, double f) {
            return f == 0 ? std::complex<double>(z.R, -std::numeric_limits<double>::infinity())
                          : std::complex<double>(z.R, -1.0 / (AngularFrequency(f) * z.C));
        },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRcSeriesLocus));

}  // namespace ok
