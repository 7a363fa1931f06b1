/*
 * Draws what stands around and on a locus curve: head, cutoff texts, R line, marks and labels.
 * Marks arrive as finished screen points, while DrawResistanceLine still has to map its ohms
 * through PlotX, so the scale must be set by then. DrawLocusScreenHead starts the screen afresh
 * and therefore comes before the rest.
 */
#include "locus/locus_screen.h"

#include <cmath>

#include "locus/plot_frame.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

void DrawLocusScreenHead(Program& p, std::string_view title) {
    DrawScreenFrame(p);
    p.m.SetKeyTrap(trap::F11, true);
    p.m.SetKeyTrap(trap::F12, true);
    Text(p, 70, 2, p.colours.titleColor, 31, 1, title);
}

// The limits are compared in ohms, the number is scaled afterwards: 47000 misses the first test,
// passes the second and is formatted as 47 with one decimal.
std::string ZgText(float Zg) {
    if (Zg < 10000) return FormatNumber(Zg / 1000, "#.##kΩ");
    if (Zg < 100000) return FormatNumber(Zg / 1000, "##.#kΩ");
    if (Zg < 1000000) return FormatNumber(Zg / 1000, "###kΩ");
    return FormatNumber(Zg / 1000000, "#.##MΩ");
}

std::string FrequencyText(float f) {
    // A frequency without a text becomes an empty string, which DrawMeasuredPoints takes as "no
    // label".
    return FormatFrequency(f).value_or("");
}

void DrawCutoffLines(Program& p, const std::string& fgText, float Zg, std::string_view phiText) {
    const int frame = p.colours.frameColor;
    Text(p, 490, 385, frame, 2, 14, "fg = " + fgText);
    Text(p, 490, 400, frame, 2, 14, "Zg = " + ZgText(Zg));
    Text(p, 457, 415, frame, 2, 14, phiText);
}

void DrawResistanceLine(Program& p, float labelY) {
    const float xR = PlotX(p, p.values.R);
    const int colour = p.colours.resistanceColor;
    p.m.DrawLine(kPlotOriginX, kPlotOriginY, xR, kPlotOriginY, colour);
    Text(p, kPlotOriginX + (xR - kPlotOriginX) / 2, labelY, colour, 35, 0, "R");
}

void DrawMark(Program& p, Point at, int colour, Point labelAt, std::string_view label) {
    p.m.DrawCircle(at.x, at.y, 2, colour);
    Text(p, labelAt.x, labelAt.y, colour, 32, 0, label);
}

void DrawDecadeMarker(Program& p, const DecadeMarker& marker, Point at) {
    const float x = marker.atLeftEdge ? marker.dx : at.x + marker.dx;
    DrawMark(p, at, p.colours.markerColor, {x, at.y + marker.dy}, marker.label);
}

}  // namespace ok
