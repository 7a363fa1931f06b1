// A plane for a quantity other than the impedance (the admittance Y in siemens, and any other
// phasor a screen plots): the same 400 x 400 frame, grid and origin as the impedance plane, its
// scale chosen from the curve's extent in the same 1-2-5 steps as the impedance screens choose
// theirs from R, its axes labelled in the unit with the prefix that fits (mS, µS).
#pragma once

#include <complex>
#include <string>
#include <string_view>

#include "locus/plot_frame.h"
#include "program/program.h"

namespace ok {

// The scale on which a curve reaching `extent` (in the quantity's unit) along the real axis
// spans the plane's width: the smallest 1-2-5 step of 400 pixels at or above it, written in the
// prefix of that step. No number, zero or a negative extent: 1 unit across.
PlaneScale ChoosePlaneScale(double extent);

// The prefix of a power of ten as the labels write it: "m" for -3, "µ" for -6, "" for 0.
std::string_view PrefixOf(int power);

// A value with its unit and the prefix that fits its magnitude, three digits: "1.41mS".
std::string PrefixedText(double value, std::string_view unit);

// The screen point of a value on the plane: x = 40 + Re / unitsPerPixel, y = 240 − Im /
// unitsPerPixel (the positive imaginary part above the axis). Not clipped.
inline Point ScaledPlanePoint(const PlaneScale& scale, float re, float im) {
    return {kPlotOriginX + re / scale.unitsPerPixel, kPlotOriginY - im / scale.unitsPerPixel};
}

// Whether a point lies in the plane's frame, edges included.
inline bool InPlane(Point at) {
    return at.x >= 40 && at.x <= 440 && at.y >= 40 && at.y <= 440;
}

// Frame, real axis, grid, the tick labels of `scale` on the side `labels` (ten along the real
// axis, eleven up the imaginary one), the captions "<real> in <prefix><unit>" (`real` the real
// axis's name as German writes it, "Realteil G", looked up whole) and "+j<imag>" / "-j<imag>"
// with the unit, and "Imaginärteil" down the left edge.
void DrawQuantityPlane(Program& p, const PlaneScale& scale, std::string_view unit,
                       std::string_view real, std::string_view imag, AxisLabelSide labels);

}  // namespace ok
