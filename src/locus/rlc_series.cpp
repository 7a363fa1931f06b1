/*
 * Turns R, L, C and the plot scale into the locus screen of the series circuit: a vertical line at
 * the column of R, climbed as the frequency rises. ComputeRlcSeriesValues solves the special
 * frequencies, and the callbacks in kRlcSeriesLocus take its result for the list, the captions,
 * the marks and the sweep's band. Swept points and marks share the column from RlcSeriesX, so they
 * fall on one line. Marks are drawn before the sweep and again after it, when Q decides which
 * frequencies are named.
 */
#include "locus/rlc_series.h"

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/rlc_locus.h"
#include "locus/schematics.h"
#include "platform/number_text.h"
#include "program/figure.h"
#include "program/languages.h"
#include "program/text.h"

namespace ok {

namespace {

// Looked up by fres and multiplied by the factor found for Q. For fres = 50000 Hz and Q = 6 the
// rows give 4000 and 3, so the step is ⌊50000 / 12000⌋ = 4 Hz.
constexpr StepRow kStepDivisors[] = {
    {50, 100}, {100, 350}, {1000, 1000}, {10000, 4000}, {100000, 8000}, {1000000, 20000},
};
// The -INFINITY row gives a Q below 2.5 the factor 1.
constexpr StepRow kStepFactors[] = {
    {-INFINITY, 1}, {2.5f, 2}, {5, 3}, {10, 5}, {15, 10}, {25, 20},
};

// Apart from the last two lines, these positions belong to diagrams with their origins at y = 250;
// moving the originY passed in drawPhasors means shifting these labels by the same amount.
constexpr FigureStep kPhasorLabels[] = {
    Label(490, 242, "R", role::kResistance),
    Label(492, 227, "XL", role::kTriangle),
    Label(492, 312, "Xc", role::kCurve),
    Label(511, 290, "Xc", role::kCurve),
    Label(493, 290, "Z", role::kResult),
    Label(482, 203, "f < fres", role::kMarker),
    Label(482, 213, "XL < Xc", role::kMarker),
    Label(532, 242, "R=Z", role::kResistance),
    Label(542, 202, "XL", role::kTriangle),
    Label(542, 287, "Xc", role::kCurve),
    Label(561, 240, "Xc", role::kCurve),
    Label(532, 305, "f = fres", role::kMarker),
    Label(532, 315, "XL = Xc", role::kMarker),
    Label(590, 242, "R", role::kResistance),
    Label(592, 177, "XL", role::kTriangle),
    Label(592, 262, "Xc", role::kCurve),
    Label(611, 190, "Xc", role::kCurve),
    Label(593, 203, "Z", role::kResult),
    Label(582, 280, "f > fres", role::kMarker),
    Label(582, 290, "XL > Xc", role::kMarker),
    Label(460, 335, "Realteil = R", role::kMarker),
    Label(460, 345, "Imaginärteil = j(XL+Xc)", role::kMarker),
};

// A flat resonance is marked at these multiples of fres, the first three below it.
struct FrequencyMark {
    float divisor, factor;
    bool belowResonance;
};
// fres/k and k·fres have reactances of equal size and opposite sign, so the six marks form three
// pairs mirrored at the axis.
constexpr FrequencyMark kFlatResonanceMarks[] = {
    {10, 1, true}, {5, 1, true}, {2, 1, true}, {1, 2, false}, {1, 5, false}, {1, 10, false},
};

// The column of R: 40 + ⌊R / ohmsPerPixel⌋.
float RlcSeriesX(const Program& p) {
    // The floor gives a whole pixel column: R = 1000 Ω at 5 Ω per pixel lands on 40 + 200 = 240.
    return kPlotOriginX + std::floor(p.values.R / p.ohmsPerPixel);
}

// The half-power points lie R above and below the axis; before the sweep (`limited`) only the
// ones inside the screen's plot area are marked.
void DrawHalfPowerMarks(Program& p, const RlcSeriesValues& v, bool limited) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    const float x = RlcSeriesX(p);
    // At fgu and fgo the reactance is as large as R, so the marks lie as far from the axis as the
    // column lies from the origin.
    const float r = std::floor(p.values.R / p.ohmsPerPixel);
    const float yu = kPlotOriginY + r, yo = kPlotOriginY - r;
    // fgu is a difference that can round to zero or below when Q is small; then neither half-power
    // mark is drawn. The limits are not symmetric: with the axis at 240 and r = 220, yu = 460 is
    // left out while yo = 20 is still marked.
    const bool lower = v.fgu > 0 && (!limited || yu < 454);
    const bool upper = v.fgu > 0 && (!limited || yo > 16);
    if (lower) m.DrawCircle(x, yu, 2, c.titleColor);
    if (upper) m.DrawCircle(x, yo, 2, c.currentColor);
    m.DrawCircle(x, kPlotOriginY, 2, c.promptColor);
    if (lower) Text(p, x + 4, yu - 3, c.titleColor, font::kSmall, 0, "fgu =" + v.fguText);
    if (upper) Text(p, x + 4, yo - 3, c.currentColor, font::kSmall, 0, "fgo =" + v.fgoText);
}

void DrawFrequencyMark(Program& p, Point at, const std::string& label) {
    DrawMark(p, at, p.colours.markerColor, {at.x + 4, at.y - 3}, label);
}

}  // namespace

// The scale enters fa, fb, fe1 and fe2, so a changed ohmsPerPixel needs new values even if R, L
// and C stay the same.
RlcSeriesValues ComputeRlcSeriesValues(const Program& p) {
    const float R = p.values.R, L = p.values.L, C = p.values.C, opp = p.ohmsPerPixel;
    RlcSeriesValues v;
    v.fres = 1 / (2 * kPi * std::sqrt(C * L));
    v.Q = std::sqrt(L / C) / R;
    v.b = v.fres / v.Q;
    // Setting the reactance to ∓R gives a quadratic in f whose positive roots are ∓R/(4πL) +
    // second. Their difference R/(2πL) equals b, and their product is fres².
    const float second = (1 / (2 * kPi)) * std::sqrt(R * R / (4 * (L * L)) + 1 / (C * L));
    v.fgu = -R / (4 * kPi * L) + second;
    v.fgo = R / (4 * kPi * L) + second;
    v.Zg = std::sqrt(2.0f) * R;
    // The solutions of 2πfL − 1/(2πfC) = ±X0 for X0 = 220 and 200 pixels.
    const float lc = 1 / (4 * kPi * kPi * L * C);
    // Multiplying by f gives f² ± f·X0/(2πL) − lc = 0, hence the term X0/(4πL). For X0 = 220
    // pixels that is 55·opp/(πL), written as 1.1 · 50, and 55² = 3025 stands under the root; for
    // 200 pixels it is 50 and 2500.
    const float band = (1.1f * 50 * opp) / (kPi * L);
    const float bandRoot = std::sqrt(3025 * (opp * opp) / (kPi * kPi * (L * L)) + lc);
    v.fa = -band + bandRoot;
    v.fb = band + bandRoot;
    const float edge = (50 * opp) / (kPi * L);
    const float edgeRoot = std::sqrt(2500 * (opp * opp) / (kPi * kPi * (L * L)) + lc);
    v.fe1 = -edge + edgeRoot;
    v.fe2 = edge + edgeRoot;

    // Reads the six base values, so it has to follow their computation.
    SetResonanceTexts(v);
    v.faText = FrequencyText(v.fa);
    v.fbText = FrequencyText(v.fb);
    v.fe1Text = FrequencyText(v.fe1);
    v.fe2Text = FrequencyText(v.fe2);
    return v;
}

SweepBand RlcSeriesBand(const RlcSeriesValues& v) {
    return ResonanceBand(v.fa, v.fb, v.fres, v.Q, kStepDivisors, kStepFactors);
}

// Xc carries its minus sign here, so the two are added; the result is subtracted because y grows
// downwards. If ⌊fa⌋ is 0, the first point has y = +infinity and is off the screen.
Point RlcSeriesPoint(const Program& p, float f) {
    const float XL = 2 * kPi * f * p.values.L;
    const float Xc = -1 / (2 * kPi * f * p.values.C);
    return {RlcSeriesX(p), kPlotOriginY - (XL + Xc) / p.ohmsPerPixel};
}

// The side comes from the flag, not from the sign of X. Flooring the magnitude rounds toward the
// axis on both sides: 123.4 pixels give y = 363 below or 117 above.
Point RlcSeriesMarkPoint(const Program& p, float f, bool belowResonance) {
    const float X = std::fabs(2 * kPi * f * p.values.L - 1 / (2 * kPi * f * p.values.C));
    const float offset = std::floor(X / p.ohmsPerPixel);
    return {RlcSeriesX(p), belowResonance ? kPlotOriginY + offset : kPlotOriginY - offset};
}

void DrawRlcSeriesMarkers(Program& p, const RlcSeriesValues& v) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    const float x = RlcSeriesX(p);
    DrawHalfPowerMarks(p, v, true);
    // The circle at resonance is already drawn by DrawHalfPowerMarks; only its text is added, left
    // of the line from column 420 on to leave it room.
    Text(p, x < 420 ? x + 4 : x - 74, 243, c.promptColor, font::kSmall, 0, "fres = " + v.fresText);
    // The frequencies at the frame's lower and upper edge.
    Text(p, x + 4, 437, c.markerColor, font::kSmall, 0, v.fe1Text);
    // The height is fixed: fe1 and fe2 are solved for exactly 200 pixels, which is 240 ± 200.
    m.DrawCircle(x, 440, 2, c.markerColor);
    Text(p, x + 4, 37, c.markerColor, font::kSmall, 0, v.fe2Text);
    m.DrawCircle(x, 40, 2, c.markerColor);
}

void DrawRlcSeriesEndMarkers(Program& p, const RlcSeriesValues& v) {
    if (v.Q >= 2) {
        DrawHalfPowerMarks(p, v, true);
        // The band's ends lie 220 pixels off the axis, beyond these limits as a rule.
        const Point start = RlcSeriesMarkPoint(p, std::floor(v.fa), true);
        if (v.fgu > 0 && start.y <= 450) DrawFrequencyMark(p, start, v.faText);
        // Flooring fb lowers the reactance and pulls this end toward the axis; it is marked once
        // its offset is down to 210 pixels (y = 30). The text still shows the unfloored fb.
        const Point end = RlcSeriesMarkPoint(p, std::floor(v.fb), false);
        if (end.y >= 30) DrawFrequencyMark(p, end, v.fbText);
        return;
    }
    for (const FrequencyMark& mark : kFlatResonanceMarks) {
        // For fres = 1000 Hz this gives 100, 200, 500, 2000, 5000 and 10000 Hz.
        const float f = v.fres / mark.divisor * mark.factor;
        const Point at = RlcSeriesMarkPoint(p, f, mark.belowResonance);
        // The negated comparisons also skip a y that is not a number.
        if (mark.belowResonance ? !(at.y <= 450) : !(at.y >= 30)) continue;
        DrawFrequencyMark(p, at,
                          f < 1000000 ? FormatNumber(f / 1000, "###.##kHz")
                                      : FormatNumber(f / 1000000, "#.##MHz"));
    }
    DrawHalfPowerMarks(p, v, false);
}

namespace {

constexpr ValueLabel kValueLabels[] = {
    {594, 71, 0, "", &ComponentValues::RText},
    {594, 112, 0, "", &ComponentValues::LText},
    {594, 149, 0, "", &ComponentValues::CText},
};

// EndMarkers stands after Sweep so that its marks lie on top of the finished line.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,           LocusStep::Schematic,          LocusStep::Phasors,
    LocusStep::ValueLabels,    LocusStep::Readings,           LocusStep::PlotFrame,
    LocusStep::ResistanceLine, LocusStep::RangeCaption,       LocusStep::Markers,
    LocusStep::SpeedLegend,    LocusStep::RunningLabelIfSlow, LocusStep::Sweep,
    LocusStep::EndMarkers,     LocusStep::ClearReadouts,
};

// Throws std::bad_variant_access unless the values came from this descriptor's own compute.
const RlcSeriesValues& ValuesOf(const LocusValues& v) {
    return std::get<RlcSeriesValues>(v);
}

}  // namespace

constexpr LocusDescriptor kRlcSeriesLocus{
    .circuit = CircuitKind::RlcSeries,
    .title = " >>>>>            Ortskurve einer Reihenschaltung R - L - C           <<<<< ",
    .shape = CurveShape::LineUpwards,
    .axisLabels = AxisLabelSide::AboveAxis,
    .schematicOrigin = {525, 40},
    .drawSchematic = DrawRlcSeriesSchematic,
    .drawPhasors =
        [](Program& p) {
            Text(p, 467, 177, p.colours.markerColor, font::kSmall, 0, "Zeigerbilder:");
            DrawResonancePhasorDiagrams(p, 250);
            DrawFigure(p, kPhasorLabels);
        },
    .valueLabels = kValueLabels,
    .resistanceLabelY = 242,
    .compute = [](const Program& p) { return LocusValues(ComputeRlcSeriesValues(p)); },
    .drawReadings =
        [](Program& p, const LocusValues& v) {
            // At fgu Z = R − jR, at fgo R + jR; the signs are therefore opposite to those of the
            // parallel circuit.
            DrawResonanceValueList(p, 362, ValuesOf(v), "phi(u) = -45°", "phi(o) = +45°");
        },
    .rangeCaptionAt = {60, 25},
    .rangeCaption =
        [](const Program& p, const LocusValues& v) {
            return Tr(p, "Darstellungsbereich: ") + ValuesOf(v).faText + " ....... " +
                   ValuesOf(v).fbText;
        },
    .drawMarkers = [](Program& p, const LocusValues& v) { DrawRlcSeriesMarkers(p, ValuesOf(v)); },
    .drawEndMarkers = [](Program& p,
                         const LocusValues& v) { DrawRlcSeriesEndMarkers(p, ValuesOf(v)); },
    // Below 50 Hz there is no step table: the screen stays as it is, without a sweep.
    .plan =
        [](const LocusValues& v) {
            return ValuesOf(v).fres < 50 ? SweepPlan{} : SweepPlan{RlcSeriesBand(ValuesOf(v))};
        },
    .sweep = SweepLocus<RlcSeriesValues, [](const Program& p, const RlcSeriesValues&,
                                            float f) { return RlcSeriesPoint(p, f); }>,
    // At 0 Hz the capacitor blocks: −j∞.
    .impedance =
        [](const ExactParts& z, double f) {
            return f == 0 ? std::complex<double>(z.R, -std::numeric_limits<double>::infinity())
                          : std::complex<double>(z.R, AngularFrequency(f) * z.L +
                                                          -1.0 / (AngularFrequency(f) * z.C));
        },
    .steps = kSteps,
};
OK_TABLE_CHECK(IsWholeLocusScreen(kRlcSeriesLocus));

}  // namespace ok
