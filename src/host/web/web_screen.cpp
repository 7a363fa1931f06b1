#include "host/web/web_screen.h"

#include <algorithm>
#include <cstring>

#include "host/headless_host.h"  // TickStartMicros: the one tick arithmetic

namespace ok {

CanvasPicture::CanvasPicture() : rgba_(size_t{kScreenWidth} * kScreenHeight * 4, 0) {}

ScreenBox CanvasPicture::Update(const Surface& screen) {
    const uint8_t* now = screen.Pixels().data();
    ScreenBox box{0, 0, kScreenWidth, kScreenHeight};
    if (screen.BackgroundValue() == shownBackground_) {
        // Only the rows that differ, and in them from the first to the last differing pixel.
        int x0 = kScreenWidth, x1 = -1, y0 = -1, y1 = -1;
        for (int y = 0; y < kScreenHeight; ++y) {
            const uint8_t* a = now + y * kScreenWidth;
            const uint8_t* b = shown_.data() + y * kScreenWidth;
            if (std::memcmp(a, b, kScreenWidth) == 0) continue;
            if (y0 < 0) y0 = y;
            y1 = y;
            int l = 0, r = kScreenWidth - 1;
            while (a[l] == b[l]) ++l;
            while (a[r] == b[r]) --r;
            x0 = std::min(x0, l);
            x1 = std::max(x1, r);
        }
        if (y0 < 0) return ScreenBox{};
        box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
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
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

}  // namespace ok
