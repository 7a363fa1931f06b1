// The frequency sweep of every locus screen, written once.
//
// A screen describes its sweep by two things and hands them to RunSweep:
//   - its frequency plan: one or more bands, each running f := start, start + step, ... while
//     f <= end, by 32-bit float addition with start, end and step fixed before the band begins
//     (so the end value itself is plotted when the additions land on it);
//   - its point formula: the screen point of the frequency f.
// RunSweep does everything else the same way on every screen: the "step" text of each band, and
// at every point the readout box, the running-frequency readout, the pixel, the pause of
// sweepDelaySeconds and the F11/F12 handlers. Slow mode (sweepDelaySeconds ==
// kSlowSweepDelaySeconds) is decided afresh at each band and each point, so F11/F12 pressed during
// the sweep take effect at the next point.
//
// Screens with decades build their plan with DecadePlan (or by hand, when the start or the end
// of a decade moves, as for the series circuits); the R/L/C screens use the single band around
// fres that ResonanceBand makes from their step tables:
//
//   const SweepPlan plan = DecadePlan(1, 5, 1);  // 10 Hz ... 1 MHz, at least 1 Hz per step
//   RunSweep(p, Sweep{plan, [&p](float f) { return LocusPoint(p, f); }, p.colours.curveColor});
//
//   const SweepBand band[] = {ResonanceBand(fstart, fend, fres, Q, kDivisors, kFactors)};
//   RunSweep(p, Sweep{band, pointOf, p.colours.curveColor});
//
// What comes before the sweep ("laufende Frequenz" when slow, markers) and after it (markers,
// ClearSweepReadouts) stays with the screen, since the screens differ there.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "program/program.h"

namespace ok {

// One run of the sweep. The "step" text shows `step` × 10^stepPowerOfTen with the picture
// `stepMask` (a sweep over a capacitance shows its step in nF: "####nF" and 9).
struct SweepBand {
    float start = 0;
    float end = 0;
    float step = 0;
    std::string_view stepMask = "#####Hz";
    int stepPowerOfTen = 0;
};

using SweepPlan = std::vector<SweepBand>;

// The decades k = firstK..lastK: start 10^k, end 10·start, step start/50 but at least minStep
// (0: no lower limit).
SweepPlan DecadePlan(int firstK, int lastK, float minStep = 0);

// 10^k as a 32-bit float (exact for the decades the screens use).
float PowerOfTen(int k);

// Calls fn(f) for every frequency of the band, in order. A step that no longer moves f forward
// (0, negative, NaN, or too small for f's magnitude) ends the band after the current point
// instead of running for ever.
// NextFrequency moves f from one frequency of the band to the next, false at the band's end.
inline bool NextFrequency(const SweepBand& band, float& f) {
    const float next = f + band.step;
    if (!(next > f)) return false;
    f = next;
    return f <= band.end;
}
template <class Fn>
void ForEachFrequency(const SweepBand& band, Fn&& fn) {
    if (!(band.start <= band.end)) return;
    float f = band.start;
    do fn(f);
    while (NextFrequency(band, f));
}

// A row of a step table: `value` applies from `from` (included) up to the next row's `from`.
struct StepRow {
    float from;
    float value;
};

// The value of the row that holds x: the last row whose `from` is at most x; the first row for
// an x below them all or no number.
float StepTableValue(std::span<const StepRow> rows, float x);

// The one band of the resonance screens: ⌊start⌋ ... ⌊end⌋ in steps of
// ⌊fres / (divisor · factor)⌋ hertz, the divisor looked up by fres and the factor by Q; a step
// below 1 Hz becomes 0.1 Hz, shown with "#.#Hz" instead of "#####Hz".
SweepBand ResonanceBand(float start, float end, float fres, float Q,
                        std::span<const StepRow> divisors, std::span<const StepRow> factors);

// Number of points the plan plots.
long CountSweepPoints(std::span<const SweepBand> plan);

// The second curve of a sweep that has none.
struct NoSecondCurve {};

// What a screen hands to RunSweep: its plan and point formula, written as
// RunSweep(p, Sweep{plan, pointOf, colour}). The formula is a template argument, so that the
// loop calls it directly.
template <class PointOf, class SecondPointOf = NoSecondCurve>
struct Sweep {
    std::span<const SweepBand> plan;
    PointOf pointOf;  // the screen point of frequency f: Point pointOf(float f)
    int curveColour = 0;
    // Top edge of the readout and "step" boxes that are cleared (the Wien screen clears from 464).
    float boxTop = 466;
    // A second curve over the same frequencies (the pass band's phase beside its voltage):
    // its point is set right after the first, in secondColour. NoSecondCurve: one curve.
    SecondPointOf secondPointOf = {};
    int secondColour = 0;
    // The slow sweep's readout of the swept value (none: the frequency in kHz).
    void (*showValue)(Program&, float) = nullptr;
};
// Spelled out for the compilers that deduce no aggregate's arguments themselves.
template <class PointOf>
Sweep(std::span<const SweepBand>, PointOf, int) -> Sweep<PointOf>;
template <class PointOf>
Sweep(std::span<const SweepBand>, PointOf, int, float) -> Sweep<PointOf>;
template <class PointOf, class SecondPointOf>
Sweep(std::span<const SweepBand>, PointOf, int, float, SecondPointOf, int)
    -> Sweep<PointOf, SecondPointOf>;

// True when the sweep runs slow (readouts shown, one tick of pause per point).
inline bool IsSlowSweep(const Program& p) {
    return p.sweepDelaySeconds == kSlowSweepDelaySeconds;
}

// Runs the sweep. For each band: the "step" box (241, boxTop)–(294, 478) is cleared and, when
// slow, "step" + the step text is written at (241, 466), font 35, promptColor. Then for each
// point, in this order:
//   1. the readout box (155, boxTop)–(240, 478) is cleared (also when fast);
//   2. when slow, f/1000 with "####.###kHz" at (155, 466), font 31, spacing 1, promptColor
//      (or the sweep's own showValue);
//   3. the pixel of pointOf(f) in curveColour (a point off the screen is skipped), then that
//      of secondPointOf(f) in secondColour, if given;
//   4. Delay(sweepDelaySeconds);
//   5. F11/F12 trapping on and SlowSweepKey/FastSweepKey attached.
// A press of F11/F12 runs its handler at the next poll point, so it is honoured from the first
// point on. A point after a fast one, while no poll point would do anything (Machine::QuietAllowed)
// and the readout box is untouched, is only its pixels: the steps would leave nothing else.
template <class PointOf, class SecondPointOf>
void RunSweep(Program& p, const Sweep<PointOf, SecondPointOf>& sweep);

// "laufende Frequenz" and the double triangle in front of the readout, drawn by the screens
// that start slow.
void DrawRunningFrequencyLabel(Program& p);

// The status line as a sweep screen starts its sweep: cleared, the speed legend, and when slow
// DrawRunningFrequencyLabel.
void DrawSweepStatusLine(Program& p);

// The end of a sweep screen: clears the readouts and the speed legend text, keeping the
// "zum Menü" box and the VersionTag.
void ClearSweepReadouts(Program& p);

// ---------------------------------------------------------------------------------------------
// RunSweep's loop. What is not done at every point stays out of line.

namespace sweep_detail {
// The "step" box and text of a band, and the band told to the observer: returns the count of
// plotted points to raise (nullptr: none).
long* StartBand(Program& p, const SweepBand& band, float boxTop);
// The running-frequency readout of a slow sweep.
void ShowFrequency(Program& p, float f);
// The F11/F12 handlers as plain functions: attaching them again at every point costs nothing.
void SlowKey(void* program);
void FastKey(void* program);
}  // namespace sweep_detail

template <class PointOf, class SecondPointOf>
void RunSweep(Program& p, const Sweep<PointOf, SecondPointOf>& sweep) {
    Machine& m = p.m;
    long* counted = nullptr;  // the observer's count of the band's points
    // Step 3, with the poll point of each pixel, or without them when they are idle
    // (std::true_type: decided when compiled, the loop tests nothing for it).
    auto plot = [&](float f, auto idle) {
        auto set = [&](Point at, int colour) {
            m.SetPixelQuietly(at.x, at.y, colour);
            if constexpr (!decltype(idle)::value) m.Poll();
        };
        set(sweep.pointOf(f), sweep.curveColour);
        if constexpr (!std::is_same_v<SecondPointOf, NoSecondCurve>)
            set(sweep.secondPointOf(f), sweep.secondColour);
        if (counted) ++*counted;
    };
    for (const SweepBand& band : sweep.plan) {
        counted = sweep_detail::StartBand(p, band, sweep.boxTop);
        // The last point ran fast and left the readout box filled and F11/F12 attached. As long
        // as its box stays untouched and no poll point would do anything, the next point's
        // steps come down to the pixels: the box needs no filling, the readout is not shown,
        // Delay(0) and the poll points find nothing, the handlers are attached already.
        bool repeatable = false;
        // The band's loop written out rather than through ForEachFrequency: its body is what a
        // fast sweep runs millions of times, and a loop body in a function of its own may be
        // left a call.
        if (!(band.start <= band.end)) continue;
        float f = band.start;
        do {
            if (repeatable && m.LastFillIntact() && m.QuietAllowed()) {
                m.RefillQuietly();
                plot(f, std::true_type{});
                continue;
            }
            m.FillBox(155, sweep.boxTop, 240, 478, p.colours.backgroundColor);
            if (IsSlowSweep(p)) {
                if (sweep.showValue)
                    sweep.showValue(p, f);
                else
                    sweep_detail::ShowFrequency(p, f);
            }
            plot(f, std::false_type{});
            m.Delay(p.sweepDelaySeconds);
            m.SetKeyTrap(trap::F11, true);
            m.SetKeyTrap(trap::F12, true);
            m.SetKeyHandler(trap::F11, sweep_detail::SlowKey, &p);
            m.SetKeyHandler(trap::F12, sweep_detail::FastKey, &p);
            repeatable = !(p.sweepDelaySeconds > 0) &&
                         m.LastFillIntact(155, sweep.boxTop, 240, 478, p.colours.backgroundColor);
        } while (NextFrequency(band, f));
    }
}

}  // namespace ok
