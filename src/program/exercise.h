// "Predict, then check": an exercise hides what the student should work out on the current
// circuit, asks for it, then shows it and judges the answer. The kinds and their tolerance are
// here, below every screen, so that the extras menu and a lesson start the same exercise.
#pragma once

#include <string_view>

#include "program/program.h"

namespace ok {

enum class ExerciseKind {
    Shape,      // the shape of the locus, chosen from the six elementary ones before the sweep
    Cutoff,     // fg of circuits 1 to 4, asked before the design screen shows its formula
    Resonance,  // fres, Q and b of circuits 5 and 6, the same way
    Mystery,    // the values hidden: R and C (or L) typed until they give the curve shown
};

inline constexpr float kDefaultTolerance = 0.05f;  // 5 %

struct Exercise {
    ExerciseKind kind = ExerciseKind::Shape;
    // How far an answer may lie from the true value, as a fraction of it (0.05: 5 %).
    float tolerance = kDefaultTolerance;
};

// Whether the kind can be asked on `circuit`: the shape and the hidden values on circuits 1 to
// 6, the cutoff on the two-element ones, the resonance on the R/L/C ones.
bool ExerciseFits(ExerciseKind kind, CircuitKind circuit);

// How an answer stands against the true value: within the tolerance, or too small or too large.
enum class Verdict { Right, TooSmall, TooLarge };

// The answer against the true value, both as the student reads them (their shortest decimals,
// AsDecimal), in double precision: right when |answer - truth| <= tolerance * |truth|, so that
// 105 against 100 is right at 5 % and 105.01 is too large. A nan or infinite answer is wrong.
Verdict Judge(float answer, float truth, float tolerance);

// The deviation of the answer from the truth in per cent, (answer - truth) / truth * 100.
double DeviationPercent(float answer, float truth);

// A judgement the screen shows, for whoever keeps a record of the screen (the capture).
inline void ReportExerciseJudged(Program& p, std::string_view line) {
    if (p.sweepObserver) p.sweepObserver->ExerciseJudged(line);
}

}  // namespace ok
