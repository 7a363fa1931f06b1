#include "locus/rc_series.h"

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

// The screen's running state: fstart is advanced by the sweep, its text is made once before.
struct RcSeriesScreen {
    RcSeriesValues v;
    float fstart = 0;
    std::string fgText, fstartText;
};

struct DecadeMarker {
    float f;
    const char* label;
    float dy;  // label top edge relative to the marker's row
};

// 1 Hz and 10 Hz only come into view for a very large C, when the curve enters the picture
// below 10 Hz; they carry their labels the same way as the decades above.
constexpr DecadeMarker kDecadeMarkers[] = {
    {1.0f, "1Hz", -4},        {10.0f, "10Hz", -4},     {100.0f, "100Hz", -4},
    {1000.0f, "1kHz", -4},    {10000.0f, "10kHz", -2}, {100000.0f, "100kHz", -3},
    {1000000.0f, "1MHz", -8},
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
    {467, 149, &ColorScheme::markerColor, "Zeigerbilder für I/U und R/Xc/Z:"},
    {470, 160, &ColorScheme::titleColor, "Spannungs-"},
    {482, 170, &ColorScheme::titleColor, "Dreieck"},
    {560, 160, &ColorScheme::triangleColor, "Widerstands-"},
    {570, 170, &ColorScheme::triangleColor, "Dreieck"},
};

// The voltage lags the current by 70 degrees: phasors at 290 degrees, barbs at 305 and 275.
constexpr TurtleStep kVoltageTriangle[] = {
    {&ColorScheme::currentColor, "BM485,194TA0R50TA15NL7TA345NL7TA0"},  // I, the reference
    {&ColorScheme::titleColor, "BM485,195R25TA15NL7TA345NL7"},          // UR
    {&ColorScheme::titleColor, "TA270R65TA285NL7TA255NL7"},             // Uc, down from UR's tip
    {&ColorScheme::titleColor, "BM485,195TA290R70TA305NL7TA275NL7"},    // Uges
};

constexpr PhasorText kVoltageTexts[] = {
    {480, 247, &ColorScheme::titleColor, "Uges"},  {500, 185, &ColorScheme::titleColor, "UR"},
    {515, 247, &ColorScheme::titleColor, "Uc"},    {535, 200, &ColorScheme::currentColor, "I"},
    {464, 206, &ColorScheme::promptColor, "-phi"},
};

constexpr TurtleStep kResistanceTriangle[] = {
    {&ColorScheme::resistanceColor, "BM580,195TA0R25TA15NL7TA345NL7"},    // R
    {&ColorScheme::curveColor, "TA0D65TA285NL7TA255NL7"},                 // Xc, straight down
    {&ColorScheme::resultColor, "BM580,195TA290R69TA305NL7TA275NL7TA0"},  // Z
};

constexpr PhasorText kResistanceTexts[] = {
    {590, 247, &ColorScheme::resultColor, "Z"},
    {596, 185, &ColorScheme::resistanceColor, "R"},
    {610, 247, &ColorScheme::curveColor, "Xc"},
    {560, 207, &ColorScheme::promptColor, "-phi"},
};

void DrawTexts(Program& p, const PhasorText* begin, const PhasorText* end) {
    for (const PhasorText* t = begin; t != end; ++t)
        Text(p, t->x, t->y, p.colors.*t->colour, 32, 0, t->text);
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

void DrawMarkers(Program& p, const RcSeriesScreen& s) {
    Machine& m = p.m;
    const ColorScheme& c = p.colors;
    const float xR = s.v.xR;

    m.DrawLine(40, 240, xR, 240, c.resistanceColor);
    Text(p, 40 + (xR - 40) / 2, 242, c.resistanceColor, 35, 0, "R");

    const float yg = PlotY(p, s.v.Xg, Reactance::Capacitive);
    m.DrawCircle(xR, yg, 2, c.currentColor);
    Text(p, xR + 6, yg - 3, c.currentColor, 32, 0, "fg = " + s.fgText);

    std::array<float, 7> freqs{};
    const int n = RcSeriesMarkerFrequencies(s.fstart, freqs);
    for (int i = 0; i < n; ++i) {
        for (const DecadeMarker& mark : kDecadeMarkers) {
            if (mark.f != freqs[i]) continue;
            const float y = RcSeriesPoint(p, mark.f).y;
            if (y > 480) break;  // the curve is far below the screen there
            m.DrawCircle(xR, y, 2, c.markerColor);
            Text(p, xR + 6, y + mark.dy, c.markerColor, 32, 0, mark.label);
            if (mark.f == 10000.0f) {
                // The arrow says which way Xc shrinks as the frequency rises.
                Text(p, xR + 4, y + 35, c.curveColor, 35, 0, "Xc");
                Text(p, xR + 5, y + 50, c.curveColor, 31, 0, "\x16");
            }
        }
    }

    m.DrawCircle(xR, 455, 2, c.markerColor);
    Text(p, xR + 9, 452, c.markerColor, 32, 0, s.fstartText);

    const std::string f200Text = FormatFrequency(s.v.f200).value_or("");
    m.DrawCircle(xR, 440, 2, c.markerColor);
    Text(p, xR + 9, 437, c.markerColor, 32, 0, f200Text);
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

int RcSeriesMarkerFrequencies(float fstart, std::array<float, 7>& out) {
    int n = 0;
    for (const DecadeMarker& mark : kDecadeMarkers)
        if (mark.f >= fstart) out[n++] = mark.f;
    return n;
}

void DrawRcSeriesPhasors(Program& p) {
    const ColorScheme& c = p.colors;
    DrawTexts(p, std::begin(kPhasorHeadings), std::end(kPhasorHeadings));

    p.m.DrawArc(485, 195, 14, c.promptColor, 1.61f * kPi, 0);
    RunTurtleSteps(p, std::begin(kVoltageTriangle), std::end(kVoltageTriangle));
    DrawTexts(p, std::begin(kVoltageTexts), std::end(kVoltageTexts));
    p.m.DrawLine(481, 202, 493, 199, c.promptColor);

    p.m.DrawArc(580, 195, 14, c.promptColor, 1.61f * kPi, 0);
    RunTurtleSteps(p, std::begin(kResistanceTriangle), std::end(kResistanceTriangle));
    DrawTexts(p, std::begin(kResistanceTexts), std::end(kResistanceTexts));
    p.m.DrawLine(578, 204, 588, 199, c.promptColor);
}

void ShowRcSeriesLocus(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colors;
    const ComponentValues& val = p.values;

    DrawScreenFrame(p);
    m.SetKeyTrap(trap::F11, true);
    m.SetKeyTrap(trap::F12, true);
    Text(p, 70, 2, c.titleColor, 31, 1,
         " >>>>>              Ortskurve einer Reihenschaltung R - C               <<<<< ");

    p.schematicOrigin = {525, 40};
    DrawRcSeriesSchematic(p);
    DrawRcSeriesPhasors(p);
    Text(p, 594, 73, c.frameColor, 32, 0, val.RText);
    Text(p, 594, 116, c.frameColor, 32, 0, val.CText);

    RcSeriesScreen s;
    s.v = ComputeRcSeriesValues(p);
    s.fstart = s.v.fstart;
    s.fgText = FormatFrequency(s.v.fg).value_or("");
    Text(p, 490, 385, c.frameColor, 2, 14, "fg = " + s.fgText);
    Text(p, 490, 400, c.frameColor, 2, 14, "Zg = " + ZgText(s.v.Zg));
    Text(p, 457, 415, c.frameColor, 2, 14, "bei phi = -45°");

    s.fstartText = FormatFrequency(s.fstart).value_or("");
    Text(p, 80, 25, c.frameColor, 31, 1, "Darstellungsbereich:  " + s.fstartText + "........1MHz");

    DrawPlotFrame(p);
    DrawMarkers(p, s);
    m.FillBox(1, 464, 550, 478, c.backgroundColor);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) DrawRunningFrequencyLabel(p);

    const SweepPlan plan = RcSeriesSweepPlan(s.fstart);
    RunSweep(p, {plan, [&p](float f) { return RcSeriesPoint(p, f); }, c.curveColor});
    // Each decade hands its end on as the next start; after the last one fstart is 1 MHz, so the
    // second marker pass only adds the 1 MHz mark over the curve.
    s.fstart = plan.back().end;

    DrawMarkers(p, s);
    ClearSweepReadouts(p);
}

}  // namespace ok
