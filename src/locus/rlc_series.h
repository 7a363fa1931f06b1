// R/L/C in series: the values, point formula and markers of its locus screen. Z = R + j(XL − Xc)
// runs up the vertical line at Re = R, crossing the axis at resonance; the sweep covers the band in
// which the reactance stays within 220 pixels of the axis.
#pragma once

#include <string>

#include "locus/rlc_locus.h"
#include "locus/sweep.h"
#include "program/program.h"

namespace ok {

// What the screen works out from R, L, C and the scale, with the texts it shows.
struct RlcSeriesValues : ResonanceValues {
    float fa = 0, fb = 0;    // the band: reactance ∓220 pixels
    float fe1 = 0, fe2 = 0;  // the frame's lower and upper edge: reactance ∓200 pixels
    std::string faText, fbText, fe1Text, fe2Text;
};
RlcSeriesValues ComputeRlcSeriesValues(const Program& p);

// The sweep's one band: ⌊fa⌋ ... ⌊fb⌋ with the step that fits fres and Q.
SweepBand RlcSeriesBand(const RlcSeriesValues& v);

// The point the sweep plots at f: the reactance XL − Xc up from the axis, not floored.
Point RlcSeriesPoint(const Program& p, float f);
// A marked point at f: the floored reactance magnitude, below the axis below resonance
// (`belowResonance`), above it otherwise.
Point RlcSeriesMarkPoint(const Program& p, float f, bool belowResonance);

// Before the sweep: fgu, fgo, fres and the frequencies of the frame's edges.
void DrawRlcSeriesMarkers(Program& p, const RlcSeriesValues& v);
// After the sweep: for Q >= 2 fgu, fgo, fres and the band's ends; for a flatter resonance six
// frequencies from fres/10 to 10·fres, then fgu, fgo and fres.
void DrawRlcSeriesEndMarkers(Program& p, const RlcSeriesValues& v);

}  // namespace ok
