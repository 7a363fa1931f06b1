// What a sweep screen tells whoever keeps a record of its points (the capture key, attached by
// the host): which quantity its curve shows and how to compute it in double precision, and the
// bands its sweep runs. A screen reports and goes on; it never knows who listens, if anyone.
#pragma once

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "platform/float_text.h"
#include "program/quantities.h"

namespace ok {

struct MeasuredPoints;

// The circuit of the screen (program/program.h), for whoever fits its values to measured points.
enum class CircuitKind : int;

// The quantity at a value of the swept variable (kFrequency: f in hertz), as a student computes
// it from the circuit's formula in double precision (not from the pixels, which are rounded
// twice over).
using SweptValueAt = std::function<std::complex<double>(double f)>;

class SweepObserver {
  public:
    virtual ~SweepObserver() = default;
    // A screen with a sweep starts: its curve shows `quantity` over the swept variable,
    // valueAt(f) at f hertz (or at the value of the component the sweep runs over), of `circuit`
    // (none told: CircuitKind::None).
    virtual void SweepScreenStarts(SweptQuantity quantity, SweptValueAt valueAt,
                                   CircuitKind circuit = CircuitKind{},
                                   const SweptVariable& variable = kFrequency) = 0;
    // The menu: no screen with a sweep is shown any more.
    virtual void SweepScreenEnds() = 0;
    // A band of the sweep starts: frequencies start, start + step, ... by 32-bit float addition.
    // The sweep adds one to the count returned for every point of the band it plots (nullptr:
    // nothing to count). The count stays valid until the next band starts.
    virtual long* BandStarts(float start, float step) = 0;
    // The screen shows these measured points over its curve (the pass band, which has no plane,
    // tables them): what a capture of the screen writes against the curve. Points loaded later
    // are not on this screen, and points removed since still are.
    virtual void MeasuredShown(const MeasuredPoints& shown) = 0;
    // A screen opened from a key wait begins: what is reported from now on is its own, until it
    // ends and what was reported before is the screen's again.
    virtual void InterludeBegins() = 0;
    virtual void InterludeEnds() = 0;
    // An exercise judged an answer (program/exercise.h): the line its screen shows. The lines
    // belong to the exercise until the menu, or the end of the interlude it ran in.
    virtual void ExerciseJudged(std::string_view /*line*/) {}
};

// A value as the student typed or read it: the shortest decimal that is this 32-bit float, in
// double precision (100 nF is 1e-7, not the float's 1.00000001e-7).
inline double AsDecimal(float v) {
    return ShortestDecimal(v);
}

}  // namespace ok
