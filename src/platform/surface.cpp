/*
 * Turns colour numbers into 0xRRGGBB and finds the smallest box around the pixels that changed
 * between two screens.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace ok {

namespace {
constexpr uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Six bits: 0 blue 2/3, 1 green 2/3, 2 red 2/3, 3 blue 1/3, 4 green 1/3, 5 red 1/3.
uint32_t BackgroundRgb(int v) {
    // Each channel sums its two bits to 0, 0x55, 0xAA or 0xFF: v = 20 sets bits 2 and 4, giving
    // 0xAA5500.
    auto level = [v](int high, int low) -> uint32_t {
        return ((v >> high) & 1) * 0xAA + ((v >> low) & 1) * 0x55;
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}
}  // namespace

uint32_t PaletteRgb(int colour, int backgroundValue) {
    // The mask turns the -1 that Get returns off the screen into 15, white.
    colour &= 15;
    return colour == 0 ? BackgroundRgb(backgroundValue & 63) : kPalette[colour];
}

PixelBox DifferingBox(const Surface& now, const std::array<uint8_t, kScreenPixels>& was) {
    int x0 = kScreenWidth, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* a = now.Pixels().data() + static_cast<std::size_t>(y) * kScreenWidth;
        const uint8_t* b = was.data() + static_cast<std::size_t>(y) * kScreenWidth;
        if (std::memcmp(a, b, kScreenWidth) == 0) continue;
        if (y0 < 0) y0 = y;
        y1 = y;
        // Neither scan needs a bounds check: memcmp has shown that this row holds a differing
        // byte.
        int l = 0, r = kScreenWidth - 1;
        while (a[l] == b[l]) ++l;
        while (a[r] == b[r]) --r;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
    }
    // With no differing row the width below would come out as -640.
    if (y0 < 0) return PixelBox{};
    return PixelBox{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace ok
