// The Touchstone v1.1 one-port file a vector network analyzer writes (.s1p): "!" comments, the
// option line "# <unit> <parameter> <format> R <ohms>" (Hz, kHz, MHz or GHz; S, Y or Z; RI, MA
// or DB; the reference resistance; GHz S MA R 50 where it says nothing) before the data, then a
// line of three numbers for each frequency. S and Y (and Z, normalized to R in version 1) are
// turned into Z in ohms.
#pragma once

#include <string_view>

#include "program/measured_points.h"

namespace ok {

// Whether the first line that is neither blank nor a comment is a Touchstone option line.
bool StartsAsTouchstone(std::string_view text);

// The points of the file's text (decoded, checked to be text).
MeasuredRead ReadTouchstone(std::string_view text);

// The fault of a frequency in hertz outside kLeastMeasuredHz to kMostMeasuredHz (after
// `what`), or empty for one inside.
std::string FrequencyRangeFault(double f, const std::string& what);

}  // namespace ok
