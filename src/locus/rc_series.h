// R/C in series: the values, point formula, frequency plan and markers of its locus screen.
#pragma once

#include <array>
#include <string>

#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// The values the screen works with, all from R, C and the plot scale.
struct RcSeriesValues {
    float fg = 0;      // 1 / (2 pi R C)
    float Xg = 0;      // reactance at fg
    float Zg = 0;      // series impedance magnitude at fg
    float xR = 0;      // column of the whole curve
    float fstart = 0;  // Xc = 215 pixels: where the curve enters, 15 pixels below the frame
    float f200 = 0;    // Xc = 200 pixels: the frame's lower edge
    std::string fgText, fstartText;
};
RcSeriesValues ComputeRcSeriesValues(const Program& p);

// The screen point of the frequency f: on the column of R, Xc below the axis.
Point RcSeriesPoint(const Program& p, float f);

// The four decades 100 Hz ... 1 MHz; the first begins at fstart instead of its decade start,
// every later one at the end of the one before.
SweepPlan RcSeriesSweepPlan(float fstart);

// The decade markers drawn for a given fstart: the powers of ten from the first one at or above
// fstart (1e-38 Hz at the least) up to 1 MHz; none when fstart lies above 1 MHz. Fills `out`
// (in rising order) and returns the count.
inline constexpr int kRcSeriesMaxMarkers = 45;
int RcSeriesMarkerFrequencies(float fstart, std::array<float, kRcSeriesMaxMarkers>& out);

}  // namespace ok
