/*
 * Turns frequencies and phases into points of one fixed box on the screen and draws the parts that
 * its diagrams share. The grid, the labels and the marks rest on the same edges and zero line, so
 * BodeX and BodePhaseY must keep the scale that DrawBodeGrid draws with. No state is held here;
 * colours come from the program's scheme.
 */
#include "locus/bode_diagram.h"

#include <cmath>

#include "program/text.h"

namespace ok {

namespace {

constexpr TextLine kPhaseLabels[] = {
    {618, 302, "+90"}, {618, 314, "φ/°"}, {618, 326, "+60"}, {618, 350, "+30"},
    {624, 374, "0"},   {618, 398, "-30"}, {618, 422, "-60"}, {618, 446, "-90"},
};

constexpr float kMagnitudeLabelY[] = {304, 328, 352, 376, 400, 424, 446};

}  // namespace

// f and start must be positive, since the logarithm of their ratio is taken: 100 over a start of
// 10 gives 17 + 65 · 2.303, about x 167.
float BodeX(float f, float start) {
    return kBodeLeft + 65.0f * std::log(f / start);
}

// +90° gives 379 − 72 = 307, the box's top.
float BodePhaseY(float degrees) {
    return kBodeZeroPhase - 12 * degrees / 15;
}

void DrawBodeGrid(Program& p) {
    Machine& m = p.m;
    const int frame = p.colours.frameColor;
    m.DrawBox(kBodeLeft, kBodeTop, kBodeRight, kBodeBottom, frame);
    m.DrawLine(kBodeLeft, kBodeZeroPhase, kBodeRight, kBodeZeroPhase, frame);
    for (float y = 319; y <= 439; y += 12) m.DrawLine(kBodeLeft, y, kBodeRight, y, frame, 0xAAAA);
    // 1 … 10 times each decade's start; each decade's first line repeats the last one before.
    for (int decade = 1; decade <= 1000; decade *= 10)
        for (int i = 1; i <= 10; ++i) {
            // The largest product, 10 · 1000, lands at 17 + 65 · 9.21 = 615.7, just inside the
            // right edge at 616.
            const float x = kBodeLeft + 65 * std::log(static_cast<float>(i * decade));
            m.DrawLine(x, 308, x, kBodeBottom, frame, 0xAAAA);
        }
}

void DrawBodePhaseLabels(Program& p) {
    DrawTextLines(p, kPhaseLabels, {32, 1, role::kCurve});
}

void DrawBodeMagnitudeAxis(Program& p, const BodeMagnitudeAxis& axis,
                           std::span<const TextLine> title) {
    const int colour = p.colours.titleColor;
    for (size_t i = 0; i < axis.labels.size(); ++i) {
        const std::string_view label = axis.labels[i];
        Text(p, label.size() == 1 ? 9 : 4, kMagnitudeLabelY[i], colour, font::kSmall, 1, label);
    }
    DrawTextLines(p, title, {32, 1, role::kTitle});
}

void DrawBodeMark(Program& p, float x, float y, std::string_view lineLabel,
                  std::string_view valueLabel) {
    const ColorScheme& c = p.colours;
    p.m.DrawLine(x, 303, x, 454, c.promptColor, 0xFAFA);
    Text(p, x - 12, 296, c.promptColor, font::kSmall, 0, lineLabel);
    // Above a high maximum the label would run into the frame's top: it goes below the mark.
    if (y >= 315)
        Text(p, x - 14, y - 10, c.titleColor, font::kSmall, 0, valueLabel);
    else
        Text(p, x - 20, y + 5, c.titleColor, font::kSmall, 0, valueLabel);
    p.m.DrawCircle(x, y, 2, c.markerColor);
}

}  // namespace ok
