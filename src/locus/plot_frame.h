// The impedance plane every impedance locus screen draws into: the 400 x 400 frame on the left
// with its dotted grid, the real axis through the middle and the label set that fits R; the
// mapping of an impedance to a screen point; and the speed legend of the status line.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "program/program.h"

namespace ok {

// The origin of the impedance plane (0 Ω) on the screen.
inline constexpr float kPlotOriginX = 40;
inline constexpr float kPlotOriginY = 240;

// Capacitive points lie below the real axis (-jX), inductive ones above it (+jX).
enum class Reactance { Capacitive, Inductive };

// std::floor, bit for bit, with the usual case first: the ohm values of a curve are at least 0
// and below 2^31, where truncation to an integer is the floor and exact. The rest (-0, whose
// sign the floor keeps, negative and huge values, infinities, no number) goes to std::floor.
inline float FloorOhms(float ohms) {
    if (!std::signbit(ohms) && ohms < 2147483648.0f)
        return static_cast<float>(static_cast<int32_t>(ohms));
    return std::floor(ohms);
}

// Screen point of an impedance with real part re >= 0 and imaginary magnitude im >= 0 (ohms):
// x = 40 + ⌊re⌋ / ohmsPerPixel, y = 240 ± ⌊im⌋ / ohmsPerPixel. The ohm value is floored before
// the division and the result stays a float; the drawing rounds it. Nothing is clipped: a point
// off the screen (or a non-finite one, e.g. before any scale was chosen) is simply not drawn.
// Inline: every sweep point of every impedance screen comes through here.
inline float PlotX(const Program& p, float re) {
    return kPlotOriginX + FloorOhms(re) / p.ohmsPerPixel;
}
inline float PlotY(const Program& p, float im, Reactance side) {
    const float offset = FloorOhms(im) / p.ohmsPerPixel;
    return side == Reactance::Capacitive ? kPlotOriginY + offset : kPlotOriginY - offset;
}
inline Point PlotPoint(const Program& p, float re, float im, Reactance side) {
    return {PlotX(p, re), PlotY(p, im, side)};
}

// A run of real-axis tick labels: `count` values from `first` in steps of `step`, each divided
// by `divisor` and written with the picture `mask` (empty: the plain number text, which starts
// with a blank).
struct TickRun {
    int count = 0;
    float first = 0, step = 0, divisor = 1;
    std::string_view mask;
    float x0 = 0;  // x of the run's first label
};

// Imaginary-axis labels, top to bottom, sharing one left edge x; '|' separates the labels.
struct ImagRun {
    float x = 0;
    std::string_view labels;
};

// The real-axis labels of a label set in font 35, frameColor, with their top edge at `row`,
// after clearing the grid dots under them: label i of a run at x0 + i·dx. With `accumulate`
// the values are counted up by adding the step to a running value label by label (the tenths),
// else value i is first + i·step.
void DrawTickLabels(Program& p, std::span<const TickRun> runs, float dx, bool accumulate,
                    float row);
// The imaginary-axis labels in font 35, frameColor, one every `pitch` pixels from y = 35 down:
// each label's top edge 5 pixels above its grid line.
void DrawImagLabels(Program& p, std::span<const ImagRun> runs, int pitch);

// Where the real axis's labels go: to the side of the axis the curve leaves free.
enum class AxisLabelSide { AboveAxis, BelowAxis };

// Frame, axis, grid, the label set of scaleIndex (tick row above or below the axis) and the
// caption "Imaginärteil".
void DrawPlotFrame(Program& p, AxisLabelSide labels);
// The parts of the frame that do not depend on the scale, for the Wien locus plot, which labels
// its axes in volts: outline, real axis and dotted grid; the vertical caption "Imaginärteil".
void DrawPlotGrid(Program& p);
void DrawImaginaryCaption(Program& p);
// The bottom-line legend: the key to the other speed, and "<┘ = zum Menü"; the summary of a
// sweep being drawn.
void DrawSpeedLegend(Program& p);
// The summary of a finished sweep, before the closing waits.
inline constexpr std::string_view kSweepDoneSummary =
    "Die Ortskurve ist fertig. Zweimal eine beliebige Taste: zurück zum Hauptmenü.";

}  // namespace ok
