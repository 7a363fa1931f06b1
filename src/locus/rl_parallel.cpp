// The locus screen of circuit 2, R and L in parallel: the impedance runs on a semicircle above
// the real axis from the origin (low frequencies) towards R (high frequencies). The sweep runs a
// decade higher than for the R/C circuit.
#include "locus/rl_parallel.h"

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

// The current and admittance triangles lag at -70° (290°, barbs 305° and 275°); the impedance
// diagram below them leads at +70°.
constexpr PhasorStep kPhasors[] = {
    PhasorText(&CS::markerColor, 467, 149, "Zeigerbilder für I/U und G/BL/Y:", 0),
    PhasorText(&CS::currentColor, 470, 160, "Strom-Dreieck", 0),
    PhasorText(&CS::triangleColor, 560, 160, "Leitwert-Dreieck", 0),
    // Current triangle: U, IR, IL down from IR's tip, Iges.
    PhasorArc(&CS::promptColor, 485, 180, 1.61f * kPi, 0),
    PhasorTurtle(&CS::titleColor, "BM485,179TA0R50TA15NL7TA345NL7TA0"),
    PhasorTurtle(&CS::currentColor, "BM485,180R25TA15NL7TA345NL7"),
    PhasorTurtle(&CS::currentColor, "TA270R65TA285NL7TA255NL7"),
    PhasorTurtle(&CS::currentColor, "BM485,180TA=290R70TA=305NL7TA=275NL7"),
    PhasorText(&CS::currentColor, 480, 232, "Iges", 1),
    PhasorText(&CS::currentColor, 500, 185, "IR", 1),
    PhasorText(&CS::currentColor, 515, 232, "IL", 1),
    PhasorText(&CS::titleColor, 535, 185, "U", 1),
    PhasorText(&CS::promptColor, 464, 191, "+phi", 1),
    PhasorLine(&CS::promptColor, 481, 187, 493, 184),
    // Admittance triangle: G, BL down from G's tip, Y.
    PhasorArc(&CS::promptColor, 580, 180, 1.61f * kPi, 0),
    PhasorTurtle(nullptr, "BM580,180TA0"),
    PhasorTurtle(&CS::resistanceColor, "R25TA15NL7TA345NL7"),
    PhasorTurtle(&CS::curveColor, "TA0D65TA285NL7TA255NL7"),
    PhasorTurtle(&CS::resultColor, "BM580,180TA=290R69TA=305NL7TA=275NL7TA0"),
    PhasorText(&CS::resultColor, 590, 232, "Y", 1),
    PhasorText(&CS::resistanceColor, 596, 170, "G", 1),
    PhasorText(&CS::curveColor, 610, 232, "BL", 1),
    PhasorText(&CS::promptColor, 560, 192, "+phi", 1),
    PhasorLine(&CS::promptColor, 578, 189, 588, 184),
    // Impedance diagram: real part, imaginary part straight up, Z = 1/Y above the axis.
    PhasorArc(&CS::promptColor, 580, 330, 0, kPi / 2.6f),
    PhasorTurtle(nullptr, "BM580,330TA0"),
    PhasorTurtle(&CS::resistanceColor, "NR25"),
    PhasorTurtle(&CS::triangleColor, "TA90NR65"),
    PhasorTurtle(&CS::resultColor, "TA=-290R69TA=-305NL7TA=-275NL7TA0"),
    PhasorText(&CS::resultColor, 604, 275, "Z=1/Y", 0),
    PhasorText(&CS::promptColor, 570, 340, "+phi", 1),
    PhasorLine(&CS::promptColor, 578, 338, 588, 325),
    PhasorText(&CS::markerColor, 473, 285, "Realteil = Z∙cos(phi)", 0),
    PhasorText(&CS::markerColor, 455, 300, "Imaginärteil = Z∙sin(phi)", 0),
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

struct Cutoff {
    float fg, Zg;
    std::string fgText;
};

Cutoff CutoffOf(const Program& p) {
    const float R = p.values.R, L = p.values.L;
    Cutoff c;
    c.fg = R / (2 * kPi * L);
    c.Zg = ParallelImpedance(R, 2 * kPi * c.fg * L);
    c.fgText = FrequencyText(c.fg);
    return c;
}

void DrawRlParallelPhasors(Program& p) {
    DrawPhasorSteps(p, kPhasors);
}

void DrawRlParallelMarkers(Program& p, const Cutoff& cut) {
    // At fg the impedance angle is +45°: the highest point of the semicircle, labelled above.
    const Point g = LocusPoint(p, cut.fg);
    DrawMark(p, g, p.colours.currentColor, {g.x - 16, g.y - 11}, "fg = " + cut.fgText);
    for (const DecadeMarker& marker : kDecadeMarkers)
        DrawDecadeMarker(p, marker, LocusPoint(p, marker.f));
}

}  // namespace

void ShowRlParallelLocus(Program& p) {
    const ColorScheme& c = p.colours;
    DrawLocusScreenHead(
        p, " >>>>>             Ortskurve einer Parallelschaltung R - L               <<<<< ");
    p.schematicOrigin = {485, 40};
    DrawRlParallelSchematic(p);
    DrawRlParallelPhasors(p);
    Text(p, 572, 105, c.frameColor, 32, 0, "R = " + p.values.RText);
    Text(p, 572, 115, c.frameColor, 32, 0, "L = " + p.values.LText);

    const Cutoff cut = CutoffOf(p);
    DrawCutoffLines(p, cut.fgText, cut.Zg, "bei phi = +45°");
    // Below the frame: the curve keeps to the upper half.
    Text(p, 100, 447, c.frameColor, 31, 1, "Darstellungsbereich:  100Hz........10MHz");
    DrawPlotFrame(p);
    DrawResistanceLine(p, 241);
    Erase(p, kStatusLine);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) {
        DrawRunningFrequencyLabel(p);
        DrawRlParallelMarkers(p, cut);
    }

    // 100 Hz ... 10 MHz, decade by decade, fifty steps per decade start: 2255 points.
    const SweepPlan plan = DecadePlan(2, 6);
    RunSweep(p, {plan, [&p](float f) { return LocusPoint(p, f); }, c.curveColor});

    DrawRlParallelMarkers(p, cut);
    ClearSweepReadouts(p);
}

}  // namespace ok
