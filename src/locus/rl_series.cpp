#include "locus/rl_series.h"

#include <cmath>
#include <string>

#include "entry/format.h"
#include "locus/plot_frame.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "platform/number_text.h"
#include "shell/common.h"

namespace ok {

namespace {

using Role = int ColorScheme::*;

// The screen's state: the values and the texts made once before the sweep.
struct RlSeriesScreen {
    RlSeriesValues v;
    std::string fgText, fendText;
};

// Step of a decade: the first rule whose bound fend reaches, else the last rule's step.
struct StepRule {
    float minFend;
    float step;
};
struct DecadeSteps {
    float start;
    std::array<StepRule, 3> rules;
    int ruleCount;
};

// A low fend means only the first decades are visible; they get finer steps so that the visible
// part of the line stays as dense as it would be with a wide range.
constexpr DecadeSteps kDecadeSteps[] = {
    {10.0f, {{{1000.0f, 2.0f}, {0, 1.0f}}}, 2},
    {100.0f, {{{10000.0f, 20.0f}, {1000.0f, 5.0f}, {0, 2.0f}}}, 3},
    {1000.0f, {{{100000.0f, 50.0f}, {0, 20.0f}}}, 2},
    {10000.0f, {{{1000000.0f, 200.0f}, {0, 100.0f}}}, 2},
    {100000.0f, {{{0, 500.0f}}}, 1},
};

struct DecadeMarker {
    float f;
    const char* label;
    float dy;  // label top edge relative to the marker's row
};

constexpr DecadeMarker kDecadeLabels[] = {
    {10.0f, "10Hz", 2},      {100.0f, "100Hz", -2},     {1000.0f, "1kHz", -4},
    {10000.0f, "10kHz", -2}, {100000.0f, "100kHz", -3},
};

struct PhasorText {
    float x, y;
    Role colour;
    const char* text;
};

struct TurtleStep {
    Role colour;
    const char* commands;
};

constexpr PhasorText kPhasorHeadings[] = {
    {470, 160, &ColorScheme::titleColor, "Spannungs-"},
    {482, 170, &ColorScheme::titleColor, "Dreieck"},
    {560, 160, &ColorScheme::triangleColor, "Widerstands-"},
    {570, 170, &ColorScheme::triangleColor, "Dreieck"},
};

// The voltage leads the current by 70 degrees: phasors at 70 degrees, barbs at 85 and 55.
constexpr TurtleStep kVoltageTriangle[] = {
    {&ColorScheme::currentColor, "BM485,261TA0R50TA15NL7TA345NL7TA0"},  // I, the reference
    {&ColorScheme::titleColor, "BM485,260R25TA15NL7TA345NL7"},          // UR
    {&ColorScheme::titleColor, "TA90R65TA105NL7TA75NL7"},               // UL, up from UR's tip
    {&ColorScheme::titleColor, "BM485,260TA70R70TA85NL7TA55NL7"},       // Uges
};

constexpr PhasorText kVoltageTexts[] = {
    {479, 200, &ColorScheme::titleColor, "Uges"},  {500, 265, &ColorScheme::titleColor, "UR"},
    {515, 200, &ColorScheme::titleColor, "UL"},    {535, 265, &ColorScheme::currentColor, "I"},
    {475, 272, &ColorScheme::promptColor, "+phi"},
};

constexpr TurtleStep kResistanceTriangle[] = {
    {&ColorScheme::resistanceColor, "BM580,260TA0R25TA15NL7TA345NL7"},  // R
    {&ColorScheme::curveColor, "TA90R65TA105NL7TA75NL7"},               // XL, straight up
    {&ColorScheme::resultColor, "BM580,259TA70R69TA85NL7TA55NL7TA0"},   // Z
};

constexpr PhasorText kResistanceTexts[] = {
    {590, 200, &ColorScheme::resultColor, "Z"},
    {598, 265, &ColorScheme::resistanceColor, "R"},
    {610, 200, &ColorScheme::curveColor, "XL"},
    {570, 272, &ColorScheme::promptColor, "+phi"},
};

void DrawTexts(Program& p, const PhasorText* begin, const PhasorText* end, int spacing) {
    for (const PhasorText* t = begin; t != end; ++t)
        Text(p, t->x, t->y, p.colors.*t->colour, 32, spacing, t->text);
}

void RunTurtleSteps(Program& p, const TurtleStep* begin, const TurtleStep* end) {
    for (const TurtleStep* s = begin; s != end; ++s) {
        p.m.SetTurtleColor(p.colors.*s->colour);
        p.m.TurtleDraw(s->commands);
    }
}

std::string ZgText(float Zg) {
    if (Zg < 10000) return FormatNumber(Zg / 1000, "#.##kΩ");
    if (Zg < 100000) return FormatNumber(Zg / 1000, "##.#kΩ");
    if (Zg < 1000000) return FormatNumber(Zg / 1000, "###kΩ");
    return FormatNumber(Zg / 1000000, "#.##MΩ");
}

void DrawMarkers(Program& p, const RlSeriesScreen& s) {
    Machine& m = p.m;
    const ColorScheme& c = p.colors;
    const float xR = s.v.xR;

    m.DrawLine(40, 240, xR, 240, c.resistanceColor);
    Text(p, 40 + (xR - 40) / 2, 229, c.resistanceColor, 35, 0, "R");

    const float yg = PlotY(p, s.v.XLg, Reactance::Inductive);
    m.DrawCircle(xR, yg, 2, c.currentColor);
    Text(p, xR + 6, yg - 3, c.currentColor, 32, 0, "fg = " + s.fgText);

    std::array<float, 40> freqs{};
    const int n = RlSeriesMarkerFrequencies(s.v.fend, freqs);
    for (int i = 0; i < n; ++i) {
        const float y = RlSeriesPoint(p, freqs[i]).y;
        if (y < 20) continue;  // above the top line of the screen
        m.DrawCircle(xR, y, 2, c.markerColor);
        // From 1 MHz on the marks sit close under the exit point and stay unlabelled.
        for (const DecadeMarker& label : kDecadeLabels)
            if (label.f == freqs[i])
                Text(p, xR + 6, y + label.dy, c.markerColor, 32, 0, label.label);
    }

    m.DrawCircle(xR, 25, 2, c.markerColor);
    Text(p, xR + 9, 22, c.markerColor, 32, 0, s.fendText);

    const std::string f200Text = FormatFrequency(s.v.f200).value_or("");
    m.DrawCircle(xR, 40, 2, c.markerColor);
    Text(p, xR + 9, 37, c.markerColor, 32, 0, f200Text);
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
    SweepPlan plan(std::size(kDecadeSteps));
    for (size_t i = 0; i < plan.size(); ++i) {
        const DecadeSteps& rows = kDecadeSteps[i];
        float end = 10 * rows.start;
        if (fend < end) end = fend;
        float step = rows.rules[rows.ruleCount - 1].step;
        for (int r = 0; r + 1 < rows.ruleCount; ++r) {
            if (fend >= rows.rules[r].minFend) {
                step = rows.rules[r].step;
                break;
            }
        }
        plan[i] = {rows.start, end, step, "#####Hz"};
    }
    return plan;
}

int RlSeriesMarkerFrequencies(float fend, std::array<float, 40>& out) {
    int n = 0;
    // Powers of ten as floats overflow to infinity after 1e38, which ends the list.
    for (float f = 10; f <= fend && std::isfinite(f) && n < static_cast<int>(out.size()); f *= 10)
        out[n++] = f;
    return n;
}

void DrawRlSeriesPhasors(Program& p) {
    const ColorScheme& c = p.colors;
    DrawTexts(p, std::begin(kPhasorHeadings), std::end(kPhasorHeadings), 0);

    p.m.DrawArc(485, 260, 14, c.promptColor, 0, kPi / 2.6f);
    RunTurtleSteps(p, std::begin(kVoltageTriangle), std::end(kVoltageTriangle));
    DrawTexts(p, std::begin(kVoltageTexts), std::end(kVoltageTexts), 1);
    p.m.DrawLine(483, 268, 493, 255, c.promptColor);

    p.m.DrawArc(580, 260, 14, c.promptColor, 0, kPi / 2.6f);
    RunTurtleSteps(p, std::begin(kResistanceTriangle), std::end(kResistanceTriangle));
    DrawTexts(p, std::begin(kResistanceTexts), std::end(kResistanceTexts), 1);
    p.m.DrawLine(578, 268, 588, 255, c.promptColor);
}

void ShowRlSeriesLocus(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colors;
    const ComponentValues& val = p.values;

    DrawScreenFrame(p);
    m.SetKeyTrap(trap::F11, true);
    m.SetKeyTrap(trap::F12, true);
    Text(p, 70, 2, c.titleColor, 31, 1,
         " >>>>>              Ortskurve einer Reihenschaltung R - L               <<<<< ");

    p.schematicOrigin = {525, 35};
    DrawRlSeriesSchematic(p);
    DrawRlSeriesPhasors(p);
    Text(p, 593, 64, c.frameColor, 32, 1, val.RText);
    Text(p, 593, 105, c.frameColor, 32, 1, val.LText);

    RlSeriesScreen s;
    s.v = ComputeRlSeriesValues(p);
    s.fgText = FormatFrequency(s.v.fg).value_or("");
    Text(p, 490, 385, c.frameColor, 2, 14, "fg = " + s.fgText);
    Text(p, 490, 400, c.frameColor, 2, 14, "Zg = " + ZgText(s.v.Zg));
    Text(p, 457, 415, c.frameColor, 2, 14, "bei phi = +45°");

    s.fendText = FormatFrequency(s.v.fend).value_or("");
    Text(p, 80, 25, c.frameColor, 31, 1, "Darstellungsbereich:  10Hz........" + s.fendText);

    DrawPlotFrame(p);
    // XL grows with the frequency: the arrow points up the line.
    Text(p, s.v.xR - 15, 165, c.curveColor, 35, 0, "XL");
    Text(p, s.v.xR - 14, 186, c.curveColor, 31, 0, "\x15");
    DrawMarkers(p, s);
    m.FillBox(1, 464, 550, 478, c.backgroundColor);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) DrawRunningFrequencyLabel(p);

    const SweepPlan plan = RlSeriesSweepPlan(s.v.fend);
    RunSweep(p, {plan, [&p](float f) { return RlSeriesPoint(p, f); }, c.curveColor});

    DrawMarkers(p, s);
    ClearSweepReadouts(p);
}

}  // namespace ok
