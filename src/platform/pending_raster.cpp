// Placeholder until the rasteriser lands.
#include "platform/raster.h"
namespace ok {
void RasterLine(Surface&, int, int, int, int, int, uint16_t) {}
void RasterBox(Surface&, int, int, int, int, int) {}
void RasterFill(Surface& s, int x1, int y1, int x2, int y2, int c) {
    // Clips by starting at 0 and stopping at the screen edge, both corners included: x1 = -5, x2 =
    // 3 fills columns 0 to 3.
    for (int y = y1 < 0 ? 0 : y1; y <= y2 && y < kScreenHeight; ++y)
        for (int x = x1 < 0 ? 0 : x1; x <= x2 && x < kScreenWidth; ++x) s.Set(x, y, c);
}
void RasterCircle(Surface&, int, int, float, int) {}
void RasterArc(Surface&, int, int, float, int, float, float) {}
void RasterFlood(Surface&, int, int, int, int) {}
// Cursor and turtle state stay as passed in.
void RunTurtle(Surface&, TurtleState&, int&, int&, std::string_view) {}
}  // namespace ok
