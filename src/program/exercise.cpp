/*
 * Decides which exercises suit a circuit and grades a numeric answer against the true value, with
 * all comparisons made on the AsDecimal values of the floats.
 */
#include "program/exercise.h"

#include <cmath>

namespace ok {

bool ExerciseFits(ExerciseKind kind, CircuitKind circuit) {
    switch (circuit) {
        case CircuitKind::RcParallel:
        case CircuitKind::RlParallel:
        case CircuitKind::RcSeries:
        case CircuitKind::RlSeries:
            // Resonance needs both L and C, which these two-component circuits lack.
            return kind != ExerciseKind::Resonance;
        case CircuitKind::RlcParallel:
        case CircuitKind::RlcSeries:
            return kind != ExerciseKind::Cutoff;
        case CircuitKind::None:
        case CircuitKind::Wien:
            return false;
    }
    return false;
}

Verdict Judge(float answer, float truth, float tolerance) {
    const double a = AsDecimal(answer), t = AsDecimal(truth), tol = AsDecimal(tolerance);
    // Infinity and NaN end here, before the comparisons, which NaN would all fail.
    if (!std::isfinite(a)) return Verdict::TooLarge;
    // The tolerance is relative: for truth 200 and tolerance 0.05, 192 is right and 180 too small.
    if (std::fabs(a - t) <= tol * std::fabs(t)) return Verdict::Right;
    return a < t ? Verdict::TooSmall : Verdict::TooLarge;
}

// Signed: 190 for 200 gives -5. `truth` must not be 0, as it is the divisor.
double DeviationPercent(float answer, float truth) {
    const double t = AsDecimal(truth);
    return (AsDecimal(answer) - t) / t * 100;
}

}  // namespace ok
