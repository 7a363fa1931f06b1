// What the sweep on the screen has plotted so far, for the capture key: the frequencies in the
// order they were plotted and, for each, the quantity as a student computes it from the circuit's
// formula in double precision (not from the pixels, which are rounded twice over).
#pragma once

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "platform/float_text.h"

namespace ok {

// What the curve of the screen shows.
enum class SweptQuantity {
    Impedance,      // Z in ohms (circuits 1 to 6)
    OutputVoltage,  // the Wien network's U2 in volts peak-to-peak, as a phasor (its locus)
    PassBand,       // the same U2 over the frequency (its Bode diagram)
};

// One band of the sweep as far as it has come: `points` frequencies start, start + step, ... by
// 32-bit float addition, as the sweep plotted them. Kept so rather than point by point, a sweep
// of millions of points costs nothing to remember.
struct SweptBand {
    float start = 0;
    float step = 0;
    long points = 0;
};

struct SweptPoints {
    SweptQuantity quantity = SweptQuantity::Impedance;
    // The quantity at a frequency in hertz; empty while the screen has no sweep.
    std::function<std::complex<double>(double f)> valueAt;
    std::vector<SweptBand> bands;  // plotted so far

    bool OnScreen() const { return static_cast<bool>(valueAt); }
    long Points() const {
        long n = 0;
        for (const SweptBand& band : bands) n += band.points;
        return n;
    }
    // Calls fn(f) for every frequency plotted so far, in order.
    template <class Fn>
    void ForEachFrequency(Fn&& fn) const {
        for (const SweptBand& band : bands) {
            float f = band.start;
            for (long i = 0; i < band.points; ++i, f = f + band.step) fn(f);
        }
    }
};

// A value as the student typed or read it: the shortest decimal that is this 32-bit float, in
// double precision (100 nF is 1e-7, not the float's 1.00000001e-7).
inline double AsDecimal(float v) {
    return ShortestDecimal(v);
}

}  // namespace ok
