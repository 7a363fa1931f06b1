// R/L in series: the values, point formula, frequency plan and markers of its locus screen.
#pragma once

#include <array>
#include <string>

#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// The values the screen works with, all from R, L and the plot scale.
struct RlSeriesValues {
    float fg = 0;    // R / (2 pi L)
    float XLg = 0;   // reactance at fg
    float Zg = 0;    // series impedance magnitude at fg
    float xR = 0;    // column of the whole curve
    float fend = 0;  // XL = 215 pixels: where the curve leaves, 15 pixels above the frame
    float f200 = 0;  // XL = 200 pixels: the frame's upper edge
    std::string fgText, fendText;
};
RlSeriesValues ComputeRlSeriesValues(const Program& p);

// The screen point of the frequency f: on the column of R, XL above the axis.
Point RlSeriesPoint(const Program& p, float f);

// The five decades 10 Hz ... 1 MHz, each cut off at fend, with steps that keep the visible part
// of the line about equally dense whatever fend is.
SweepPlan RlSeriesSweepPlan(float fend);

// The decade markers 10 Hz, 100 Hz, ... up to fend (a finite list even for an infinite fend).
// Fills `out` and returns the count.
int RlSeriesMarkerFrequencies(float fend, std::array<float, 40>& out);

}  // namespace ok
