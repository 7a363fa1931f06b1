// The locus screen of circuit 1, R and C in parallel: the impedance runs on a semicircle below
// the real axis from R (low frequencies) towards the origin (high frequencies).
#include "locus/rc_parallel.h"

#include <cmath>
#include <string>

#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

using CS = ColorScheme;

// The current triangle, the admittance triangle and the impedance diagram below it. The phasor
// angle is 70° (the current leads the voltage), its barbs 85° and 55°; the impedance turns the
// other way, to -70°.
constexpr PhasorStep kPhasors[] = {
    PhasorText(&CS::markerColor, 510, 155, "Zeigerbilder:", 1),
    PhasorText(&CS::currentColor, 470, 179, "Strom-Dreieck", 0),
    PhasorText(&CS::triangleColor, 560, 179, "Leitwert-Dreieck", 0),
    // Current triangle: U, IR, Ic on IR's tip, Iges.
    PhasorArc(&CS::promptColor, 485, 260, 0, kPi / 2.6f),
    PhasorTurtle(&CS::titleColor, "BM485,261TA0R50TA15NL7TA345NL7TA0"),
    PhasorTurtle(&CS::currentColor, "BM485,260R25TA15NL7TA345NL7"),
    PhasorTurtle(&CS::currentColor, "TA90R65TA105NL7TA75NL7"),
    PhasorTurtle(&CS::currentColor, "BM485,260TA=70R70TA=85NL7TA=55NL7"),
    PhasorText(&CS::currentColor, 479, 200, "Iges", 1),
    PhasorText(&CS::currentColor, 500, 265, "IR", 1),
    PhasorText(&CS::currentColor, 515, 200, "Ic", 1),
    PhasorText(&CS::titleColor, 535, 265, "U", 1),
    PhasorText(&CS::promptColor, 475, 272, "-phi", 1),
    PhasorLine(&CS::promptColor, 483, 268, 493, 255),
    // Admittance triangle: G, Bc on G's tip, Y.
    PhasorArc(&CS::promptColor, 580, 260, 0, kPi / 2.6f),
    PhasorTurtle(nullptr, "BM580,260TA0"),
    PhasorTurtle(&CS::resistanceColor, "R25TA15NL7TA345NL7"),
    PhasorTurtle(&CS::triangleColor, "TA90R65TA105NL7TA75NL7"),
    PhasorTurtle(&CS::resultColor, "BM580,259TA=70R69TA=85NL7TA=55NL7TA0"),
    PhasorText(&CS::resultColor, 590, 200, "Y", 1),
    PhasorText(&CS::resistanceColor, 598, 265, "G", 1),
    PhasorText(&CS::triangleColor, 610, 200, "Bc", 1),
    PhasorText(&CS::promptColor, 570, 272, "-phi", 1),
    PhasorLine(&CS::promptColor, 578, 268, 588, 255),
    // Impedance diagram: real part, imaginary part straight down, Z = 1/Y below the axis.
    PhasorArc(&CS::promptColor, 580, 290, 5.1f, 0),
    PhasorTurtle(nullptr, "BM580,290TA0"),
    PhasorTurtle(&CS::resistanceColor, "R25"),
    PhasorTurtle(&CS::triangleColor, "TA0BL25TA270NR65"),
    PhasorTurtle(&CS::resultColor, "TA=-70R69TA=-85NL7TA=-55NL7TA0"),
    PhasorText(&CS::resultColor, 605, 340, "Z=1/Y", 0),
    PhasorLine(&CS::promptColor, 578, 282, 588, 295),
    PhasorText(&CS::markerColor, 473, 305, "Realteil = Z∙cos(phi)", 0),
    PhasorText(&CS::markerColor, 455, 320, "Imaginärteil = Z∙sin(phi)", 0),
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

struct Cutoff {
    float fg, Zg;
    std::string fgText;
};

Cutoff CutoffOf(const Program& p) {
    const float R = p.values.R, C = p.values.C;
    Cutoff c;
    c.fg = 1 / (2 * kPi * R * C);
    c.Zg = ParallelImpedance(R, 1 / (2 * kPi * c.fg * C));
    c.fgText = FrequencyText(c.fg);
    return c;
}

void DrawRcParallelPhasors(Program& p) {
    DrawPhasorSteps(p, kPhasors);
}

void DrawRcParallelMarkers(Program& p, const Cutoff& cut) {
    // At fg the impedance angle is -45°: Re = Im = R/2, the lowest point of the semicircle.
    const Point g = LocusPoint(p, cut.fg);
    DrawMark(p, g, p.colours.currentColor, {g.x - 16, g.y + 5}, "fg = " + cut.fgText);
    for (const DecadeMarker& marker : kDecadeMarkers)
        DrawDecadeMarker(p, marker, LocusPoint(p, marker.f));
}

}  // namespace

void ShowRcParallelLocus(Program& p) {
    const ColorScheme& c = p.colours;
    DrawLocusScreenHead(
        p, " >>>>>             Ortskurve einer Parallelschaltung R - C               <<<<< ");
    p.schematicOrigin = {485, 40};
    DrawRcParallelSchematic(p);
    DrawRcParallelPhasors(p);
    Text(p, 572, 105, c.frameColor, 32, 0, "R = " + p.values.RText);
    Text(p, 572, 115, c.frameColor, 32, 0, "C = " + p.values.CText);

    const Cutoff cut = CutoffOf(p);
    DrawCutoffLines(p, cut.fgText, cut.Zg, "bei phi = -45°");
    DrawPlotFrame(p);
    DrawResistanceLine(p, 228);
    Text(p, 80, 21, c.frameColor, 31, 1, "Darstellungsbereich:  10Hz.........1MHz");
    Erase(p, kStatusLine);
    DrawSpeedLegend(p);
    // A slow sweep shows where it is heading; a fast one shows the markers only at the end.
    const bool slow = IsSlowSweep(p);
    if (slow) DrawRcParallelMarkers(p, cut);
    if (slow) DrawRunningFrequencyLabel(p);

    // 10 Hz ... 1 MHz, decade by decade, at least 1 Hz per step: 1895 points.
    const SweepPlan plan = DecadePlan(1, 5, 1);
    RunSweep(p, {plan, [&p](float f) { return LocusPoint(p, f); }, c.curveColor});

    DrawRcParallelMarkers(p, cut);
    ClearSweepReadouts(p);
}

}  // namespace ok
