// Points a student measured on the bench, read from a CSV table, to be drawn over the locus and
// tabled against it. The table's header names its columns: the frequency in hertz with either
// the real and imaginary part or the magnitude and the phase in degrees, of Z in ohms (circuits
// 1 to 6) or of the Wien network's U2 in volts peak-to-peak. The capture's own tables read back.
//
//   f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees
//   f in Hz;|U2| in Vpp;phase in degrees      (semicolons: decimal point or decimal comma)
//
// The text comes from a file the program does not trust: whatever is wrong with it is told as
// the line and what is wrong there, and nothing of it is kept.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "program/sweep_observer.h"

namespace ok {

// A table of more points than this is refused: no bench measurement has that many, and each
// point is a mark with its label on the screen.
inline constexpr size_t kMaxMeasuredPoints = 10000;

struct MeasuredPoint {
    double f = 0;                // hertz, above 0
    std::complex<double> value;  // Z in ohms, or U2 in volts peak-to-peak
};

struct MeasuredPoints {
    // Impedance (Z), Admittance (Y) or OutputVoltage (the Wien network's U2); never PassBand.
    SweptQuantity quantity = SweptQuantity::Impedance;
    std::vector<MeasuredPoint> points;  // in the order of the file
    std::string file;                   // the name it was loaded from, for messages

    bool Loaded() const { return !points.empty(); }
};

// What reading a table gave: the points, or the line (from 1) and what is wrong there.
struct MeasuredRead {
    MeasuredPoints points;  // empty unless ok
    bool ok = false;
    bool empty = false;  // nothing but blanks in it (a dropped empty file removes the points)
    int line = 0;
    std::string fault;
};

// Reads the table from its text (UTF-8, with or without byte order mark; CRLF or LF lines).
// Lines with nothing in them are skipped.
MeasuredRead ReadMeasuredPoints(std::string_view text);

// "FILE:LINE: what is wrong", the one line a bad table is told with.
std::string MeasuredFaultLine(std::string_view file, const MeasuredRead& read);

}  // namespace ok
