// Pieces the locus screens share besides the plot frame and the sweep: the screen head with its
// title, the fg and Zg lines of the two-element screens, the R line on the real axis, the
// decade markers and the small drawing tables of the phasor diagrams.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "locus/plot_frame.h"
#include "program/program.h"

namespace ok {

// A locus screen from scratch: cleared screen with its outline, lines and VersionTag, F11/F12
// trapping on, the title at (70, 2) in font 31, titleColor.
void DrawLocusScreenHead(Program& p, std::string_view title);

// Zg as the two-element screens show it: in kΩ with a picture fitting its size, from 1 MΩ on
// in MΩ.
std::string ZgText(float Zg);

// "fg = " + fgText and "Zg = " + ZgText(Zg) at (490, 385) and (490, 400), then phiText
// ("bei phi = -45°") at (457, 415), all in the 8 x 14 fixed font, frameColor.
void DrawCutoffLines(Program& p, const std::string& fgText, float Zg, std::string_view phiText);

// The display text of a frequency.
std::string FrequencyText(float f);

// The impedance of R in parallel with a reactance of magnitude X: 1 / √((1/R)² + (1/X)²).
float ParallelImpedance(float R, float X);

// The point of a parallel circuit whose reactance has the magnitude X: its impedance at the angle
// π/2 − atan(X/R) from the imaginary axis, below the real axis for a capacitive circuit, above it
// for an inductive one.
Point ParallelLocusPoint(const Program& p, float X, Reactance side);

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

// One step of a phasor diagram, in the order of drawing. The colour is a role of the current
// scheme (nullptr: leave the turtle colour alone).
struct PhasorStep {
    enum class Op { Arc, Turtle, Text, Line } op;
    int ColorScheme::*colour;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Arc: centre, start and end angle; Line: end points
    std::string_view text;                 // Turtle: command string; Text: the text (font 32)
    int spacing = 0;                       // Text
    float radius = 14;                     // Arc
};
constexpr PhasorStep PhasorArc(int ColorScheme::*colour, float x, float y, float start, float end) {
    return {PhasorStep::Op::Arc, colour, x, y, start, end, {}, 0};
}
// An arc of another radius than the usual 14.
constexpr PhasorStep PhasorArc(int ColorScheme::*colour, float x, float y, float radius,
                               float start, float end) {
    return {PhasorStep::Op::Arc, colour, x, y, start, end, {}, 0, radius};
}
constexpr PhasorStep PhasorTurtle(int ColorScheme::*colour, std::string_view commands) {
    return {PhasorStep::Op::Turtle, colour, 0, 0, 0, 0, commands, 0};
}
constexpr PhasorStep PhasorText(int ColorScheme::*colour, float x, float y, std::string_view text,
                                int spacing) {
    return {PhasorStep::Op::Text, colour, x, y, 0, 0, text, spacing};
}
constexpr PhasorStep PhasorLine(int ColorScheme::*colour, float x1, float y1, float x2, float y2) {
    return {PhasorStep::Op::Line, colour, x1, y1, x2, y2, {}, 0};
}

void DrawPhasorSteps(Program& p, std::span<const PhasorStep> steps);

}  // namespace ok
