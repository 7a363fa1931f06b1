// The locus screen of circuit 4, R and L in series: the impedance climbs a vertical half-line at
// x of R, XL growing from 0 with the frequency. The sweep starts at 10 Hz and ends where the line
// leaves the picture, 15 pixels above the frame.
#include "locus/rl_series.h"

#include <cmath>
#include <string>

#include "locus/locus_screen.h"
#include "locus/measured_marks.h"
#include "locus/plot_frame.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "program/figure.h"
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

struct Screen {
    RlSeriesValues v;
    std::string fgText, fendText;
};

// The R line, the fg mark, the decade marks up to fend, the exit point and the frame edge.
void DrawRlSeriesMarkers(Program& p, const Screen& s) {
    const ColorScheme& c = p.colours;
    const float xR = s.v.xR;
    DrawResistanceLine(p, 229);

    const float yg = PlotY(p, s.v.XLg, Reactance::Inductive);
    DrawMark(p, {xR, yg}, c.currentColor, {xR + 6, yg - 3}, "fg = " + s.fgText);

    std::array<float, 40> decades{};
    const int n = RlSeriesMarkerFrequencies(s.v.fend, decades);
    for (int i = 0; i < n; ++i) {
        const Point at = RlSeriesPoint(p, decades[i]);
        if (at.y < 20) continue;  // above the title line
        DecadeMarker mark{decades[i], "", 0, 0};
        for (const DecadeMarker& label : kDecadeLabels)
            if (label.f == decades[i]) mark = label;
        DrawDecadeMarker(p, mark, at);
    }

    DrawMark(p, {xR, 25}, c.markerColor, {xR + 9, 22}, s.fendText);
    DrawMark(p, {xR, 40}, c.markerColor, {xR + 9, 37}, FrequencyText(s.v.f200));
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

void DrawRlSeriesPhasors(Program& p) {
    DrawFigure(p, kPhasors);
}

}  // namespace

void ShowRlSeriesLocus(Program& p) {
    const ColorScheme& c = p.colours;
    DrawLocusScreenHead(
        p, " >>>>>              Ortskurve einer Reihenschaltung R - L               <<<<< ");
    StartImpedancePoints(p, CircuitKind::RlSeries);

    p.schematicOrigin = {525, 35};
    DrawRlSeriesSchematic(p);
    DrawRlSeriesPhasors(p);
    Text(p, 593, 64, c.frameColor, 32, 1, p.values.RText);
    Text(p, 593, 105, c.frameColor, 32, 1, p.values.LText);

    Screen s;
    s.v = ComputeRlSeriesValues(p);
    s.fgText = FrequencyText(s.v.fg);
    DrawCutoffLines(p, s.fgText, s.v.Zg, "bei phi = +45°");
    s.fendText = FrequencyText(s.v.fend);
    Text(p, 80, 25, c.frameColor, 31, 1, Tr(p, "Darstellungsbereich:  10Hz........") + s.fendText);

    DrawPlotFrame(p);
    // XL grows with the frequency: the arrow points up the line.
    Text(p, s.v.xR - 15, 165, c.curveColor, 35, 0, "XL");
    Text(p, s.v.xR - 14, 186, c.curveColor, 31, 0, "\x15");
    DrawRlSeriesMarkers(p, s);  // also in fast mode: the line's ends are labelled from the start
    DrawSweepStatusLine(p);

    const SweepPlan plan = RlSeriesSweepPlan(s.v.fend);
    RunSweep(p, Sweep{plan, [&p](float f) { return RlSeriesPoint(p, f); }, c.curveColor});

    DrawRlSeriesMarkers(p, s);
    ClearSweepReadouts(p);
    DrawMeasuredPoints(p, SweptQuantity::Impedance, ImpedancePlanePoint);
}

}  // namespace ok
