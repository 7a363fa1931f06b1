/*
 * Turns the indexed surface into RGBA bytes, repainting only the box that differs from a kept copy
 * of the last pixels, and turns a tick's start into a wait in whole milliseconds.
 */
#include "host/web/web_screen.h"

#include "platform/tick_clock.h"

namespace ok {

CanvasPicture::CanvasPicture() : rgba_(size_t{kScreenWidth} * kScreenHeight * 4, 0) {}

PixelBox CanvasPicture::Update(const Surface& screen) {
    const uint8_t* now = screen.Pixels().data();
    PixelBox box{0, 0, kScreenWidth, kScreenHeight};
    // Another background value can recolour pixels whose index stayed the same, which a comparison
    // of indices would miss; the box then stays the whole picture.
    if (screen.BackgroundValue() == shownBackground_) {
        box = DifferingBox(screen, shown_);
        if (box.w == 0) return box;
    }
    uint32_t palette[16];
    for (int c = 0; c < 16; ++c) palette[c] = PaletteRgb(c, screen.BackgroundValue());
    for (int y = box.y; y < box.y + box.h; ++y) {
        uint8_t* out = rgba_.data() + (size_t{static_cast<size_t>(y)} * kScreenWidth + box.x) * 4;
        for (int x = box.x; x < box.x + box.w; ++x) {
            const uint32_t rgb = palette[now[y * kScreenWidth + x] & 15];
            *out++ = static_cast<uint8_t>(rgb >> 16);
            *out++ = static_cast<uint8_t>(rgb >> 8);
            *out++ = static_cast<uint8_t>(rgb);
            *out++ = 255;
        }
    }
    shown_ = screen.Pixels();
    shownBackground_ = screen.BackgroundValue();
    return box;
}

int MillisUntilTick(int64_t nowMicros, uint64_t tick) {
    const int64_t left = TickStartMicros(tick) - nowMicros;
    // With 1 microsecond left this gives 1, with 1001 it gives 2.
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

}  // namespace ok
