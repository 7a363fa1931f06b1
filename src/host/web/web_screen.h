// The canvas side of the screen, without the browser: a 640 x 480 RGBA picture (the canvas's
// backing store) brought up to the indexed surface one changed box at a time, and the wait to
// the next tick of the browser's clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace ok {

class CanvasPicture {
  public:
    CanvasPicture();

    // Paints what differs from `screen` (palette and background value applied, opaque) and
    // returns the box around it; w 0 when nothing changed. The first call paints everything.
    PixelBox Update(const Surface& screen);
    // Row after row, four bytes a pixel: red, green, blue, 255.
    const uint8_t* Rgba() const { return rgba_.data(); }

  private:
    std::array<uint8_t, kScreenPixels> shown_{};
    int shownBackground_ = -1;  // -1: nothing painted yet
    std::vector<uint8_t> rgba_;
};

// Milliseconds from `nowMicros` to the first moment of tick `tick` (0 once it has begun), rounded
// up: waking a moment after the tick is right, before it would only wait again.
int MillisUntilTick(int64_t nowMicros, uint64_t tick);

}  // namespace ok
