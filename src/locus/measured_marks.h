// The student's measured points over a locus: each a small cross at the point of the plane where
// the curve's own mapping puts its value, labelled with its frequency where there is room, all
// in a colour of the scheme that the curve and its marks do not use. Drawn after the curve and
// its marks, so the curve is drawn as before; without measured points nothing is drawn.
#pragma once

#include <complex>

#include "program/program.h"

namespace ok {

// Where a screen's plane puts a value (Z in ohms, or U2 in volts peak-to-peak).
using PlanePoint = Point (*)(const Program& p, std::complex<double> value);

// The impedance plane of circuits 1 to 6 (PlotPoint): below the real axis when capacitive.
Point ImpedancePlanePoint(const Program& p, std::complex<double> z);

// The colour of the measured points: the first of resultColor, boxColor, arcColor,
// triangleColor and legendColor that is none of the background, the curves and their marks
// (curveColor, titleColor, markerColor, currentColor, promptColor, resistanceColor); frameColor
// in a scheme that has no such colour.
int MeasuredColour(const ColorScheme& c);

// The box of the plane in screen pixels, edges included: a point outside is counted, not drawn.
inline constexpr int kPlaneLeft = 40, kPlaneTop = 40, kPlaneRight = 440, kPlaneBottom = 440;

// The note of two lines, in font 32, that says how many points there are and how many lie
// outside the plane (or that they belong to another quantity) stands in the first place of
// the screen that is free: right of the "Darstellungsbereich" line above the plane, under the
// plane, or in one of the plane's corners.

// Draws p.measured over the plane of a screen that shows `quantity` (Impedance or
// OutputVoltage, Admittance), with `toScreen` its mapping, and the note. Points of the quantity
// it is the inverse of (Z on the plane of Y) are drawn inverted; points of another quantity are
// not drawn, the note says so.
void DrawMeasuredPoints(Program& p, SweptQuantity quantity, PlanePoint toScreen);

}  // namespace ok
