// Which plotted point lies nearest to a place of the picture: the pixels of the plane, each
// remembering the frequency last plotted on it, so that the point under the pointer is found
// by looking around the pointer instead of going through every point of the sweep.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "platform/surface.h"

namespace ok {

class PointGrid {
  public:
    PointGrid() : frequencies_(kScreenPixels, kNone) {}

    // A point plotted at (x, y) for the frequency f; points off the picture are not kept.
    void Add(float f, float x, float y) {
        const float px = std::nearbyint(x), py = std::nearbyint(y);
        if (!(px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight)) return;
        frequencies_[static_cast<std::size_t>(py) * kScreenWidth + static_cast<std::size_t>(px)] =
            f;
        any_ = true;
    }

    // The frequency of the point nearest to pixel (x, y), within `radius` pixels; none if no
    // point lies that close. Of points at the same distance, the one above, then to the left.
    std::optional<float> Nearest(int x, int y, int radius) const {
        if (!any_) return std::nullopt;
        std::optional<float> best;
        long bestDistance = static_cast<long>(radius) * radius + 1;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || px >= kScreenWidth || py < 0 || py >= kScreenHeight) continue;
                const float f = frequencies_[static_cast<std::size_t>(py) * kScreenWidth +
                                             static_cast<std::size_t>(px)];
                const long d = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
                if (!std::isnan(f) && d < bestDistance) {
                    best = f;
                    bestDistance = d;
                }
            }
        }
        return best;
    }

  private:
    static constexpr float kNone = NAN;
    std::vector<float> frequencies_;
    bool any_ = false;
};

}  // namespace ok
