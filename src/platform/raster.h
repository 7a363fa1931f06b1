// Rasterisation on the surface: integer pixel coordinates (already rounded), clipping at the
// screen edge. Coordinates may lie far outside the screen (up to about +-1e8).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace ok {

// Line including both end points; `style` is applied pixel by pixel along the line, most
// significant bit first and repeating (1 draws, 0 leaves the pixel).
void RasterLine(Surface& s, int x1, int y1, int x2, int y2, int colour, uint16_t style = 0xFFFF);
void RasterBox(Surface& s, int x1, int y1, int x2, int y2, int colour);   // outline
void RasterFill(Surface& s, int x1, int y1, int x2, int y2, int colour);  // solid, corners incl.
void RasterCircle(Surface& s, int xc, int yc, float r, int colour);
// Arc counter-clockwise from a0 to a1 (radians, 0 right, pi/2 up); a0 > a1 passes through 0. A
// negative angle: its magnitude, and the radius to that end is drawn too.
void RasterArc(Surface& s, int xc, int yc, float r, int colour, float a0, float a1);
// Fills the region containing (x, y) bounded by `border`; nothing if (x, y) has the border colour.
void RasterFlood(Surface& s, int x, int y, int fill, int border);

// The turtle of TurtleDraw: colour and turn angle persist between calls.
struct TurtleState {
    int colour = 15;
    int angle = 0;  // degrees, counter-clockwise
};
// Runs a turtle command string from the cursor (cx, cy), updating the cursor and the state.
void RunTurtle(Surface& s, TurtleState& turtle, int& cx, int& cy, std::string_view commands);

}  // namespace ok
