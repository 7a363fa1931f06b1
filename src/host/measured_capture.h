// With measured points loaded, a capture on a screen with a sweep also writes them against the
// curve: ortskurven-....-measured.csv beside the capture's picture and table, one row per
// measured point with the value the circuit's formula gives at its frequency.
#pragma once

#include <string>

#include "host/capture.h"
#include "program/measured_points.h"
#include "program/program.h"

namespace ok {

// True when the measured points belong to the swept curve: Z to an impedance locus, U2 to the
// Wien network's locus and pass band.
bool MeasuredMatches(const MeasuredPoints& measured, const SweptPoints& swept);

// The CSV text: f, the measured real and imaginary part, the computed ones at f (what the
// capture's own table gives there), |Δ| = |measured − computed| and |Δ| / |computed| in per cent;
// on the screen of a circuit 1 to 6 also the real and imaginary part of the curve of the values
// fitted to the points (program/circuit_fit.h) and of measured − fitted.
std::string MeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept);

// After a capture `saved` was saved: writes the table beside its picture (same name with
// -measured.csv) if the points match the screen's curve, and adds what it did to the message.
void SaveMeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept,
                       CaptureResult& saved, Language language = Language::German);

}  // namespace ok
