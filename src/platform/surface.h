// The 640 x 480 indexed screen memory with the 16-colour palette and the background value that
// colour 0 shows.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace ok {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr std::size_t kScreenPixels = std::size_t{kScreenWidth} * kScreenHeight;

// Rounds a float coordinate to the nearest pixel, halves to the even neighbour. Returns false (and
// leaves `out` alone) for NaN, infinities and values too far off the screen to matter; every
// float-to-int conversion of a coordinate goes through here.
inline bool ToPixel(float v, int& out) {
    if (!(std::fabs(v) <= 1.0e8f)) return false;  // also NaN and the infinities
        // Default rounding mode: halves to even. On x86 that is the one conversion instruction
        // (cvtss2si rounds as rint does); elsewhere rint, exact on the integral value it returns.
#if defined(__SSE__)
    out = _mm_cvtss_si32(_mm_set_ss(v));
#else
    out = static_cast<int>(std::rint(v));
#endif
    return true;
}

// 0xRRGGBB of colour number `colour` (low four bits) when colour 0 shows `backgroundValue`.
uint32_t PaletteRgb(int colour, int backgroundValue);

class Surface {
  public:
    Surface() { Clear(0); }

    void Clear(int colour) { pixels_.fill(static_cast<uint8_t>(colour & 15)); }
    static bool Inside(int x, int y) {
        // One unsigned comparison per axis: a negative value wraps to a large one.
        return static_cast<unsigned>(x) < unsigned{kScreenWidth} &&
               static_cast<unsigned>(y) < unsigned{kScreenHeight};
    }
    void Set(int x, int y, int colour) {
        if (Inside(x, y)) pixels_[y * kScreenWidth + x] = static_cast<uint8_t>(colour & 15);
    }
    // Colour number at (x, y), or -1 off the screen.
    int Get(int x, int y) const { return Inside(x, y) ? pixels_[y * kScreenWidth + x] : -1; }

    int BackgroundValue() const { return backgroundValue_; }
    void SetBackgroundValue(int v) { backgroundValue_ = v & 63; }

    uint32_t Rgb(int x, int y) const { return PaletteRgb(Get(x, y), backgroundValue_); }
    const std::array<uint8_t, kScreenPixels>& Pixels() const { return pixels_; }

  private:
    std::array<uint8_t, kScreenPixels> pixels_{};
    int backgroundValue_ = 0;
};

// A box of screen pixels; w 0 for none.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The box around the pixels of `now` that differ from `was` (w 0 when none): the rows that
// differ, and in them from the first to the last differing pixel. What a host presents again.
PixelBox DifferingBox(const Surface& now, const std::array<uint8_t, kScreenPixels>& was);

}  // namespace ok
