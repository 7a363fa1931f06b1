// The admittance plane: the impedance plane's frame and grid (origin at the left of the real axis,
// 400 pixels wide, 200 up and down) with its axes in siemens. Its scale is siemensPerPixel in the
// program, chosen so that the curve fills the plane; its labels carry their prefixes (mS, µS).
#pragma once

#include <complex>

#include "program/program.h"

namespace ok {

// The siemens per pixel of the plane whose width holds `siemens`: a full width of 1, 2.5 or 5
// times a power of ten, the smallest that holds it (none for a value that is not a positive
// number: 1 µS per pixel).
float AdmittanceScaleFor(float siemens);

// The screen point of the admittance y (in S), conductance to the right, susceptance up.
Point ComponentAdmittancePoint(const Program& p, std::complex<double> y);

// Frame, grid, the tick labels of p.siemensPerPixel (the real axis's below it or above it) and the
// axis names "Re Y" and "Im Y".
void DrawAdmittancePlane(Program& p, bool labelsBelowAxis);

}  // namespace ok
