// Points a student measured on the bench, read from the file an instrument or a spreadsheet
// wrote, to be drawn over the locus and tabled against it.
//
// A CSV table (commas, semicolons or tabs) names its columns in its first line: the frequency
// with the real and imaginary part, the magnitude and the phase, or the series resistance with
// the capacitance or inductance (an LCR meter) of Z (circuits 1 to 6); or of the Wien network's
// U2 in volts peak-to-peak, or its gain U2/U1 in dB with the phase. Units stand after "in", in
// brackets or parentheses, or after a slash, with their prefixes; "Trace" and "Channel N" before
// a name are an instrument's. The capture's own tables read back.
//
//   f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees
//   f in Hz;|U2| in Vpp;phase in degrees      (semicolons: decimal point or decimal comma)
//   Frequency (Hz),Trace θ (deg),Trace |Z| (Ohm),Trace Rs (Ohm),Trace Xs (Ohm)
//   Frequency (Hz), Channel 1 Magnitude (dB), Channel 2 Magnitude (dB), Channel 2 Phase (deg)
//   f [kHz],Cs [nF],Rs [Ω]
//
// A Touchstone v1.1 one-port file (.s1p, "# <unit> <S|Y|Z> <RI|MA|DB> R <ohms>") gives Z.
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

// A table of more points than this is refused (the capture's own tables are thinned to it): no
// bench measurement has that many, and each point is a mark with its label on the screen.
inline constexpr size_t kMaxMeasuredPoints = 10000;

// The frequencies read, in hertz: the circuits' formulas carry every entered value over them
// without overflow (and a bench's instruments measure well inside).
inline constexpr double kLeastMeasuredHz = 1e-6, kMostMeasuredHz = 1e15;

struct MeasuredPoint {
    double f = 0;                // hertz, from kLeastMeasuredHz to kMostMeasuredHz
    std::complex<double> value;  // Z in ohms, U2 in volts peak-to-peak, or the gain U2/U1
};

struct MeasuredPoints {
    // Impedance (Z), Admittance (Y) or OutputVoltage (the Wien network's U2); never PassBand.
    SweptQuantity quantity = SweptQuantity::Impedance;
    // The values are the gain U2/U1 (OutputVoltage only): U2 is each times the entered U1.
    bool perU1 = false;
    std::vector<MeasuredPoint> points;  // in the order of the file
    std::string file;                   // the name it was loaded from, for messages

    bool Loaded() const { return !points.empty(); }
};

// The points with U2 in volts for the entered `U1` (volts peak-to-peak) where they are a gain.
MeasuredPoints WithU1(const MeasuredPoints& measured, double U1);

// What reading a table gave: the points, or the line (from 1) and what is wrong there.
struct MeasuredRead {
    MeasuredPoints points;  // empty unless ok
    bool ok = false;
    bool empty = false;      // nothing but blanks in it (a dropped empty file removes the points)
    size_t thinnedFrom = 0;  // a capture's table of more points: how many it had
    int line = 0;
    std::string fault;
};

// Reads the table from its text (UTF-8 with or without byte order mark, or UTF-16 with it; LF,
// CRLF or CR lines). `name` is the file's name: one ending in ".s1p" is a Touchstone file
// (as is a text whose first line that is no "!" comment is a Touchstone option line).
MeasuredRead ReadMeasuredPoints(std::string_view text, std::string_view name = {});

// "FILE:LINE: what is wrong", the one line a bad table is told with (no control byte in it).
std::string MeasuredFaultLine(std::string_view file, const MeasuredRead& read);

// What the readers read, said when a file's first lines are none of it.
extern const char* const kMeasuredFormsRead;

}  // namespace ok
