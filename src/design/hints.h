// The component-choice hints of the lower panel.
#pragma once

#include <array>
#include <span>
#include <string>

#include "program/program.h"
#include "program/text.h"

namespace ok {

// Draws the lines of a hint: promptColor, font 32, the head line spaced 1, the others 0.
void DrawHint(Program& p, std::span<const TextLine> lines, std::span<const std::string> tails = {});

void ShowCHintCutoff(Program& p);
void ShowLHintCutoff(Program& p);
void ShowRHintParallel(Program& p);
void ShowRHintSeries(Program& p);
void ShowLHintResonance(Program& p);
// Writes C and CText on its way (the two suggested capacitances, the second one last); the C
// entry that follows replaces them.
void ShowCHintResonance(Program& p);

// The cutoff frequencies R gives with each decade of C (100 pF, 1 nF, 10 nF, 100 nF, 1 µF) and of
// L (0.1 mH, 1 mH, 10 mH, 100 mH, 1 H); falling from the first to the last.
std::array<float, 5> CutoffFrequenciesPerCDecade(float R);
std::array<float, 5> CutoffFrequenciesPerLDecade(float R);

// The two resonance frequencies f1 < f2 suggested for L. An L above the top band takes the top
// band's, an L at or below the bottom band's lower bound the bottom band's.
struct ResonanceTargets {
    float f1, f2;
};
ResonanceTargets ResonanceTargetsFor(float L);
// The capacitance that resonates with L at f: 1 / (4·π²·f²·L).
float ResonantCapacitance(float f, float L);

}  // namespace ok
