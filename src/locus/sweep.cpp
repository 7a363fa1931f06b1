/*
 * Builds frequency plans and draws the texts around a sweep, while the point loop itself is the
 * RunSweep template in the header. That loop calls StartBand once per band and, when slow,
 * ShowFrequency at a point unless the sweep brings its own readout. Both the plans and the count
 * rest on the same 32-bit additions as the loop.
 */
#include "locus/sweep.h"

#include <cmath>
#include <string>

#include "locus/plot_frame.h"
#include "locus/sweep_speed.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

// At most one loop runs. Negative powers divide by 10, which a float holds exactly, unlike 0.1.
float PowerOfTen(int k) {
    float v = 1;
    for (int i = 0; i < k; ++i) v *= 10;
    for (int i = 0; i > k; --i) v /= 10;
    return v;
}

SweepPlan DecadePlan(int firstK, int lastK, float minStep) {
    SweepPlan plan;
    for (int k = firstK; k <= lastK; ++k) {
        const float f0 = PowerOfTen(k);
        float step = f0 / 50;
        // With minStep = 1 the decade from 10 Hz would step by 0.2 and is raised to 1 Hz; the one
        // from 100 Hz keeps its 2 Hz.
        if (step < minStep) step = minStep;
        plan.push_back({f0, 10 * f0, step});
    }
    return plan;
}

float StepTableValue(std::span<const StepRow> rows, float x) {
    float value = rows.empty() ? 0 : rows.front().value;
    // No early exit: the last match wins, so the rows must ascend by `from`.
    for (const StepRow& row : rows)
        if (row.from <= x) value = row.value;
    return value;
}

SweepBand ResonanceBand(float start, float end, float fres, float Q,
                        std::span<const StepRow> divisors, std::span<const StepRow> factors) {
    const float divisor = StepTableValue(divisors, fres) * StepTableValue(factors, Q);
    const float step = std::floor(fres / divisor);
    // fres = 500 Hz with a divisor of 1050 floors to 0, which would stop the band after one point.
    if (step < 1) return {std::floor(start), std::floor(end), 0.1f, "#.#Hz"};
    return {std::floor(start), std::floor(end), step, "#####Hz"};
}

long CountSweepPoints(std::span<const SweepBand> plan) {
    long n = 0;
    // Counted by running the additions, since rounding can make a division give another number.
    for (const SweepBand& band : plan) ForEachFrequency(band, [&n](float) { ++n; });
    return n;
}

namespace sweep_detail {

long* StartBand(Program& p, const SweepBand& band, float boxTop) {
    const ColorScheme& c = p.colours;
    // Cleared in fast mode too, which removes the step text of an earlier slow band.
    p.m.FillBox(241, boxTop, 294, 478, c.backgroundColor);
    if (IsSlowSweep(p))
        Text(p, 241, 466, c.promptColor, font::kNotes, 0,
             "step" + (band.stepPowerOfTen == 0
                           ? FormatNumber(band.step, band.stepMask)
                           : FormatNumberScaled(band.step, band.stepPowerOfTen, band.stepMask)));
    return p.sweepObserver ? p.sweepObserver->BandStarts(band.start, band.step) : nullptr;
}

void ShowFrequency(Program& p, float f) {
    Text(p, 155, 466, p.colours.promptColor, font::kScreen, 1,
         FormatNumber(f / 1000, "####.###kHz"));
}

// The pointer must be the Program* that RunSweep attaches, and the program must outlive the
// attachment.
void SlowKey(void* p) {
    SlowSweepKey(*static_cast<Program*>(p));
}

void FastKey(void* p) {
    FastSweepKey(*static_cast<Program*>(p));
}

}  // namespace sweep_detail

void DrawRunningFrequencyLabel(Program& p) {
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 1, "laufende Frequenz");
    Text(p, 135, 469, p.colours.promptColor, font::kScreen, 1, "\x06\x06");
}

void DrawSweepStatusLine(Program& p) {
    // Comes first, or it would wipe the legend.
    Erase(p, kStatusLine);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) DrawRunningFrequencyLabel(p);
}

void ClearSweepReadouts(Program& p) {
    p.m.FillBox(4, 464, 446, 478, p.colours.backgroundColor);
}

}  // namespace ok
