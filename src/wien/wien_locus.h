// The locus of the Wien network's output voltage U2 in the complex plane, 10 Hz … 1 MHz.
#pragma once

#include <complex>

#include "program/program.h"

namespace ok {

void ShowWienLocus(Program& p);

// The pixels per volt DrawWienLocusFrame takes for U2o.
float LocusVoltsScale(float U2o);

// The fo mark on the real axis and the six decade points.
void DrawWienLocusMarkers(Program& p);

// The screen point of U2 at the frequency f: x = 40 + scale·Re U2, y = 240 − scale·Im U2
// (+j upwards), scale in pixels per volt.
Point WienLocusPoint(const WienValues& w, float U1, float scale, float f);

// The screen point of a measured U2 (volts peak-to-peak) on the plane of p's Wien locus.
Point WienPlanePoint(const Program& p, std::complex<double> u2);

}  // namespace ok
