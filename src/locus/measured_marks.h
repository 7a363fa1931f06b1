// The student's measured points over a locus: each a small cross at the point of the plane where
// the curve's own mapping puts its value, labelled with its frequency where there is room, all
// in a colour of the scheme that the curve and its marks do not use. Drawn after the curve and
// its marks, so the curve is drawn as before; without measured points nothing is drawn.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "program/circuit_fit.h"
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

// On the screen of a circuit 1 to 6, the values the points say the circuit has stand in a note
// of their own beside them, "R = 1.02 kΩ ± 1 %, C = 98 nF ± 2 %" (or why there are none), in
// the first free place under the plane or in one of its corners; where none is free, one value
// a line wherever the plane has room.

// The measured points as a screen of `quantity` takes them: a gain U2/U1 as U2 for the entered
// U1 (the Wien network) or as the ratio itself (a voltage divider), and the points of the
// quantity this one is the inverse of inverted (Z on the plane of Y).
MeasuredPoints MeasuredForScreen(const Program& p, SweptQuantity quantity);

// Draws p.measured over the plane of a screen that shows `quantity` (Impedance or
// OutputVoltage, Admittance), with `toScreen` its mapping, and the notes. Points of the quantity
// it is the inverse of (Z on the plane of Y) are drawn inverted; points of another quantity are
// not drawn, the note says so. `circuit` is the screen's (None: no values fitted).
void DrawMeasuredPoints(Program& p, SweptQuantity quantity, PlanePoint toScreen,
                        CircuitKind circuit = CircuitKind::None);

// The note's text of a fit: "R = 1.02 kΩ ± 1 %, C = 98 nF ± 2 %" after the language's lead, each
// value to the decade of its uncertainty (four digits at most), the uncertainty in per cent; or
// why there are no values. Broken after a comma into lines no wider than `maxWidth` pixels of
// the note's font.
std::vector<std::string> FitNoteLines(const Program& p, const CircuitFit& fit, int maxWidth);

// The curve of the fitted values over the plane, from `fromHz` to `toHz` in steps of equal ratio,
// in the colour of the measured points; only what lies inside the plane. Nothing for a fit
// without values.
void DrawFittedCurve(Program& p, const CircuitFit& fit, PlanePoint toScreen, double fromHz,
                     double toHz);

}  // namespace ok
