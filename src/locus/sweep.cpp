#include "locus/sweep.h"

#include <cmath>
#include <string>

#include "locus/plot_frame.h"
#include "locus/sweep_speed.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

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
        if (step < minStep) step = minStep;
        plan.push_back({f0, 10 * f0, step});
    }
    return plan;
}

float StepTableValue(std::span<const StepRow> rows, float x) {
    float value = rows.empty() ? 0 : rows.front().value;
    for (const StepRow& row : rows)
        if (row.from <= x) value = row.value;
    return value;
}

SweepBand ResonanceBand(float start, float end, float fres, float Q,
                        std::span<const StepRow> divisors, std::span<const StepRow> factors) {
    const float divisor = StepTableValue(divisors, fres) * StepTableValue(factors, Q);
    const float step = std::floor(fres / divisor);
    if (step < 1) return {std::floor(start), std::floor(end), 0.1f, "#.#Hz"};
    return {std::floor(start), std::floor(end), step, "#####Hz"};
}

long CountSweepPoints(std::span<const SweepBand> plan) {
    long n = 0;
    for (const SweepBand& band : plan) ForEachFrequency(band, [&n](float) { ++n; });
    return n;
}

namespace {
// The F11/F12 handlers as plain functions: attaching them again at every point costs nothing.
void SlowKey(void* p) {
    SlowSweepKey(*static_cast<Program*>(p));
}
void FastKey(void* p) {
    FastSweepKey(*static_cast<Program*>(p));
}
}  // namespace

void RunSweep(Program& p, const Sweep& sweep) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    for (const SweepBand& band : sweep.plan) {
        m.FillBox(241, sweep.boxTop, 294, 478, c.backgroundColor);
        if (IsSlowSweep(p))
            Text(p, 241, 466, c.promptColor, 35, 0,
                 "step" + FormatNumber(band.step, band.stepMask));
        if (p.swept.OnScreen()) p.swept.bands.push_back({band.start, band.step, 0});
        ForEachFrequency(band, [&](float f) {
            m.FillBox(155, sweep.boxTop, 240, 478, c.backgroundColor);
            if (IsSlowSweep(p))
                Text(p, 155, 466, c.promptColor, 31, 1, FormatNumber(f / 1000, "####.###kHz"));
            const Point at = sweep.pointOf(f);
            m.SetPixel(at.x, at.y, sweep.curveColour);
            if (sweep.secondPointOf) {
                const Point second = sweep.secondPointOf(f);
                m.SetPixel(second.x, second.y, sweep.secondColour);
            }
            if (p.swept.OnScreen() && !p.swept.bands.empty()) ++p.swept.bands.back().points;
            m.Delay(p.sweepDelay);
            m.SetKeyTrap(trap::F11, true);
            m.SetKeyTrap(trap::F12, true);
            m.SetKeyHandler(trap::F11, SlowKey, &p);
            m.SetKeyHandler(trap::F12, FastKey, &p);
        });
    }
}

void DrawRunningFrequencyLabel(Program& p) {
    Text(p, 4, 466, p.colours.promptColor, 31, 1, "laufende Frequenz");
    Text(p, 135, 469, p.colours.promptColor, 31, 1, "\x06\x06");
}

void DrawSweepStatusLine(Program& p) {
    Erase(p, kStatusLine);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) DrawRunningFrequencyLabel(p);
}

void ClearSweepReadouts(Program& p) {
    p.m.FillBox(4, 464, 446, 478, p.colours.backgroundColor);
}

}  // namespace ok
