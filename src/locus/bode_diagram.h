// The Bode diagram every pass band is drawn in: magnitude and phase over four decades on a
// logarithmic axis, in the box (17, 307)-(616, 451) with the zero phase across its middle. The
// Wien network's pass band and the voltage dividers' draw it with these pieces, each with its
// own magnitude axis, frequency labels and mark.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "program/program.h"
#include "program/text.h"

namespace ok {

inline constexpr float kBodeLeft = 17, kBodeRight = 616, kBodeTop = 307, kBodeBottom = 451;
inline constexpr float kBodeZeroPhase = 379;

// Screen points of the diagram: x of the frequency f on the axis that starts at `start` hertz
// (65 pixels per factor e, a decade 150 pixels), y of a phase in degrees (±90° at the edges).
float BodeX(float f, float start = 10);
float BodePhaseY(float degrees);

// The frame, the zero-phase line, the dotted phase lines every 15° and the dotted lines at 1 …
// 10 times each decade's start.
void DrawBodeGrid(Program& p);
// The phase labels at the right edge, "+90" … "-90" and "φ/°", curveColor.
void DrawBodePhaseLabels(Program& p);

// A magnitude axis: pixels per unit of the magnitude (its full height of 144 pixels is the
// axis's maximum) and the seven labels from the top down.
struct BodeMagnitudeAxis {
    float scale;
    std::array<std::string_view, 7> labels;
};
// The labels of `axis` down the left edge, and `title` (the quantity and its unit), titleColor.
void DrawBodeMagnitudeAxis(Program& p, const BodeMagnitudeAxis& axis,
                           std::span<const TextLine> title);
// y of a magnitude on that axis.
inline float BodeMagnitudeY(const BodeMagnitudeAxis& axis, float magnitude) {
    return kBodeBottom - axis.scale * magnitude;
}

// The characteristic frequency's mark: the dashed line at x with `lineLabel` over the frame,
// promptColor, and the circle at y on the magnitude curve with `valueLabel` above it (below it
// when above is too near the frame's top), markerColor and titleColor.
void DrawBodeMark(Program& p, float x, float y, std::string_view lineLabel,
                  std::string_view valueLabel);

}  // namespace ok
