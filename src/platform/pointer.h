// The pointer (mouse button, touch) on the picture. A screen offers its choices to it as regions
// of the picture, each giving the key that the choice stands for; a press in a region is that
// key, queued as if typed, and a press elsewhere does nothing. The hosts only find the picture
// point under the pointer.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace ok {

// A point of the picture in screen pixels, (0, 0) the top-left one.
struct PicturePoint {
    int x = 0, y = 0;
};

// One choice of a screen: a box of picture pixels (corners included) and the key a press in it
// gives, as ReadKey returns keys. Keys are literals: a screen's table outlives its regions.
struct PointerRegion {
    int x1, y1, x2, y2;
    std::string_view key;

    constexpr bool Holds(PicturePoint at) const {
        return at.x >= x1 && at.x <= x2 && at.y >= y1 && at.y <= y2;
    }
};

// A key as a literal for a region: the two bytes 0 and the scan code of a key without a character.
template <int kScanCode>
inline constexpr char kScanKeyBytes[2] = {'\0', static_cast<char>(kScanCode)};
template <int kScanCode>
inline constexpr std::string_view kScanKeyView{kScanKeyBytes<kScanCode>, 2};

// The last column and row of the picture.
inline constexpr int kPictureRight = kScreenWidth - 1;
inline constexpr int kPictureBottom = kScreenHeight - 1;

// The regions of the screen shown now. The first region that holds a point decides.
class PointerRegions {
  public:
    void Set(std::span<const PointerRegion> regions) {
        regions_.assign(regions.begin(), regions.end());
    }
    std::span<const PointerRegion> All() const { return regions_; }
    std::optional<std::string_view> KeyAt(PicturePoint at) const {
        for (const PointerRegion& r : regions_)
            if (r.Holds(at)) return r.key;
        return std::nullopt;
    }

  private:
    std::vector<PointerRegion> regions_;
};

}  // namespace ok
