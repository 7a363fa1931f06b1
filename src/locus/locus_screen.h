// Pieces the locus screens share besides the plot frame and the sweep: the screen head with its
// title, the fg and Zg lines of the two-element screens, the R line on the real axis, the
// decade markers.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "locus/plot_frame.h"
#include "program/program.h"

namespace ok {

// A locus screen from scratch: cleared screen with its outline, lines and VersionTag, F11/F12
// trapping on, the title at (70, 2) in font 31, titleColor.
void DrawLocusScreenHead(Program& p, std::string_view title);

// The cutoff of a two-element parallel screen: fg, the impedance there and fg's text.
struct CutoffValues {
    float fg = 0, Zg = 0;
    std::string fgText;
};

// Zg as the two-element screens show it: in kΩ with a picture fitting its size, from 1 MΩ on
// in MΩ.
std::string ZgText(float Zg);

// "fg = " + fgText and "Zg = " + ZgText(Zg) at (490, 385) and (490, 400), then phiText
// ("bei phi = -45°") at (457, 415), all in the 8 x 14 fixed font, frameColor.
void DrawCutoffLines(Program& p, const std::string& fgText, float Zg, std::string_view phiText);

// The display text of a frequency.
std::string FrequencyText(float f);

// The impedance of R in parallel with a reactance of magnitude X: 1 / √((1/R)² + (1/X)²).
inline float ParallelImpedance(float R, float X) {
    return 1 / std::sqrt((1 / R) * (1 / R) + (1 / X) * (1 / X));
}

// The point of a parallel circuit whose reactance has the magnitude X: its impedance at the angle
// π/2 − atan(X/R) from the imaginary axis, below the real axis for a capacitive circuit, above it
// for an inductive one. Inline, as the sweep points of the parallel circuits come through here.
inline Point ParallelLocusPoint(const Program& p, float X, Reactance side) {
    const float R = p.values.R;
    const float Z = ParallelImpedance(R, X);
    const float phi = kPi / 2 - std::atan(X / R);
    return PlotPoint(p, std::cos(phi) * Z, std::sin(phi) * Z, side);
}

// The resistance R as a line on the real axis from the origin to xR, resistanceColor, with the
// label "R" at its middle, top edge labelY (above the axis for capacitive curves, below for
// inductive ones).
void DrawResistanceLine(Program& p, float labelY);

// A mark on the curve: a circle of radius 2 at `at`, then its label with the top-left at
// labelAt, font 32, spacing 0, both in `colour`.
void DrawMark(Program& p, Point at, int colour, Point labelAt, std::string_view label);

// A marker on the curve at a decade frequency: circle of radius 2 and the label, both
// markerColor, font 32, spacing 0, at (x + dx, y + dy), or at (dx, y + dy) for a label kept at
// the left screen edge.
struct DecadeMarker {
    float f;
    std::string_view label;
    float dx, dy;
    bool atLeftEdge = false;
};
void DrawDecadeMarker(Program& p, const DecadeMarker& marker, Point at);

}  // namespace ok
