// The 640 x 480 indexed screen memory with the 16-colour palette and the background value that
// colour 0 shows.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace ok {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Rounds a float coordinate to the nearest pixel, halves to the even neighbour. Returns false (and
// leaves `out` alone) for NaN, infinities and values too far off the screen to matter; every
// float-to-int conversion of a coordinate goes through here.
inline bool ToPixel(float v, int& out) {
    if (!(std::fabs(v) <= 1.0e8f)) return false;  // also NaN and the infinities
    // Default rounding mode: halves to even. (rint rounds as nearbyint does and compiles to a
    // few instructions instead of a library call.)
    out = static_cast<int>(std::rint(v));
    return true;
}

// 0xRRGGBB of colour number `colour` (low four bits) when colour 0 shows `backgroundValue`.
uint32_t PaletteRgb(int colour, int backgroundValue);

class Surface {
  public:
    Surface() { Clear(0); }

    void Clear(int colour) { pixels_.fill(static_cast<uint8_t>(colour & 15)); }
    static bool Inside(int x, int y) {
        return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
    }
    void Set(int x, int y, int colour) {
        if (Inside(x, y)) pixels_[y * kScreenWidth + x] = static_cast<uint8_t>(colour & 15);
    }
    // Colour number at (x, y), or -1 off the screen.
    int Get(int x, int y) const { return Inside(x, y) ? pixels_[y * kScreenWidth + x] : -1; }

    int BackgroundValue() const { return backgroundValue_; }
    void SetBackgroundValue(int v) { backgroundValue_ = v & 63; }

    uint32_t Rgb(int x, int y) const { return PaletteRgb(Get(x, y), backgroundValue_); }
    const std::array<uint8_t, kScreenWidth * kScreenHeight>& Pixels() const { return pixels_; }

  private:
    std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_{};
    int backgroundValue_ = 0;
};

}  // namespace ok
