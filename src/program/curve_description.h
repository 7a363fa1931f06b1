// One sentence that says what the curve of a finished sweep looks like, for a reader who cannot
// see the picture: its shape and side, the swept range, and its characteristic point with the
// value there. It is not drawn; the hosts give it to assistive technology beside the picture.
#pragma once

#include <string>
#include <string_view>

#include "program/program.h"

namespace ok {

enum class CurveShape {
    HalfCircleBelow,  // R and C in parallel
    HalfCircleAbove,  // R and L in parallel
    LineBelow,        // R and C in series: a half-line at R below the real axis
    LineAbove,        // R and L in series
    CircleDownwards,  // R, L and C in parallel: from above the real axis through R to below it
    LineUpwards,      // R, L and C in series: the line at R from below the real axis to above it
    VoltageCircle,    // the Wien network's U2: a circle through the origin
    PassBand,         // the Wien network's U2 over the frequency
    // The admittance Y = 1/Z of circuits 1 to 6.
    AdmittanceLineAbove,        // R and C in parallel: the half-line at G = 1/R, upwards
    AdmittanceLineBelow,        // R and L in parallel: the half-line at G from below, to the axis
    AdmittanceLineUpwards,      // R, L and C in parallel: the line at G from below to above
    AdmittanceHalfCircleAbove,  // R and C in series: through the origin, diameter 1/R
    AdmittanceHalfCircleBelow,  // R and L in series
    AdmittanceCircle,           // R, L and C in series: the whole circle through the origin
    // The loci over a component at a fixed frequency, and their inversions:
    LineAlongRealAxis,       // Z of a series circuit over R, Y of a parallel one
    LineAlongImaginaryAxis,  // Z of a series circuit over L or C, Y of a parallel one
    ArcThroughOrigin,        // the inversion of a line along the real axis
    ArcOnRealAxis,           // the inversion of a line along the imaginary axis
    // A voltage divider's U2/U1: a half circle of diameter 1 (low pass: from 1 to 0 below the
    // real axis; high pass: from 0 to 1 above it), and its magnitude over the frequency.
    RatioHalfCircleBelow,
    RatioHalfCircleAbove,
    RatioLowPassBand,
    RatioHighPassBand,
};

struct CurveFacts {
    CurveShape shape;
    std::string from, to;        // the swept range, as the screen writes frequencies
    std::string_view markName;   // "fg", "fres", "fo"
    std::string markFrequency;   // its text
    std::string_view valueName;  // the quantity's symbol: "Z", "U2"
    std::string value;           // the value there, as the screen writes it
    bool markSwept = true;       // whether the mark's frequency lies in the swept range
};

// E.g. "Half circle below the real axis from 10 Hz to 1 MHz; at fg = 1.59 kHz, Z = 0.71 kΩ". A
// mark outside the range is named as such ("...; fg = 1.59 kHz lies outside the range"): the
// sentence tells only of what was plotted.
// The screen's texts get a blank between number and unit, as a reader speaks them.
std::string DescribeCurve(const CurveFacts& facts, Language language);

// Whether f lies between the sweep's first and last frequency (in either order), both included.
bool InSweptRange(float f, float first, float last);

// "1.59kHz" -> "1.59 kHz": a blank before the unit that follows a number.
std::string WithBlankBeforeUnit(std::string_view text);

}  // namespace ok
