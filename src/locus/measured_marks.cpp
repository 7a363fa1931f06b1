#include "locus/measured_marks.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "program/text.h"

namespace ok {

namespace {

constexpr int kLabelFont = 32;
constexpr int kCrossArm = 2;  // pixels from the centre

struct Box {
    int left, top, right, bottom;  // edges included
};

// What of the plane is taken: crosses, labels, and whatever the screen drew there before that
// is not the empty plane (the curve, its marks, tick labels). The dotted grid counts as empty.
class PlaneRoom {
  public:
    PlaneRoom(const Program& p) {
        const Surface& s = p.m.surface();
        const int background = p.colours.backgroundColor & 15, frame = p.colours.frameColor & 15;
        for (int y = kPlaneTop + 1; y < kPlaneBottom; ++y) {
            for (int x = kPlaneLeft + 1; x < kPlaneRight; ++x) {
                const int colour = s.Get(x, y);
                const bool onGrid = (x % 20 == 0 || y % 20 == 0) && colour == frame;
                if (colour != 0 && colour != background && !onGrid) Take({x, y, x, y});
            }
        }
    }
    bool Free(const Box& b) const {
        if (b.left <= kPlaneLeft || b.top <= kPlaneTop || b.right >= kPlaneRight ||
            b.bottom >= kPlaneBottom)
            return false;
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x)
                if (taken_[Index(x, y)]) return false;
        return true;
    }
    void Take(const Box& b) {
        for (int y = std::max(b.top, kPlaneTop); y <= std::min(b.bottom, kPlaneBottom); ++y)
            for (int x = std::max(b.left, kPlaneLeft); x <= std::min(b.right, kPlaneRight); ++x)
                taken_[Index(x, y)] = true;
    }

  private:
    static constexpr int kWidth = kPlaneRight - kPlaneLeft + 1;
    static size_t Index(int x, int y) {
        return static_cast<size_t>((y - kPlaneTop) * kWidth + (x - kPlaneLeft));
    }
    std::vector<bool> taken_ =
        std::vector<bool>(static_cast<size_t>(kWidth * (kPlaneBottom - kPlaneTop + 1)));
};

struct Placed {
    int x, y;  // the pixel of the cross's centre
    float f;
};

std::string Count(size_t n) {
    return std::to_string(n) + (n == 1 ? " Messpunkt" : " Messpunkte");
}

}  // namespace

Point ImpedancePlanePoint(const Program& p, std::complex<double> z) {
    const float re = static_cast<float>(z.real()), im = static_cast<float>(z.imag());
    return PlotPoint(p, re, std::fabs(im), im < 0 ? Reactance::Capacitive : Reactance::Inductive);
}

int MeasuredColour(const ColorScheme& c) {
    const std::array<int, 7> used = {c.backgroundColor, c.curveColor,   c.titleColor,
                                     c.markerColor,     c.currentColor, c.promptColor,
                                     c.resistanceColor};
    for (int candidate : {c.resultColor, c.boxColor, c.arcColor, c.triangleColor, c.legendColor}) {
        bool free = true;
        for (int u : used) free = free && (u & 15) != (candidate & 15);
        if (free) return candidate;
    }
    return c.frameColor;
}

void DrawMeasuredPoints(Program& p, SweptQuantity quantity, PlanePoint toScreen) {
    if (!p.measured.Loaded()) return;
    // A copy: a file dropped while the marks are drawn replaces the program's points, not these.
    const MeasuredPoints measured = p.measured;
    const int colour = MeasuredColour(p.colours);
    auto note = [&](std::string_view second) {
        Text(p, kMeasuredNoteX, kMeasuredNoteY, colour, kLabelFont, 0,
             Count(measured.points.size()));
        if (!second.empty())
            Text(p, kMeasuredNoteX, kMeasuredNoteY + kMeasuredNotePitch, colour, kLabelFont, 0,
                 second);
    };
    if (measured.quantity != quantity) {
        note(measured.quantity == SweptQuantity::Impedance ? "passen nicht zu U2"
                                                           : "passen nicht zu Z");
        return;
    }

    PlaneRoom room(p);
    std::vector<Placed> placed;
    size_t outside = 0;
    for (const MeasuredPoint& point : measured.points) {
        const Point at = toScreen(p, point.value);
        int x = 0, y = 0;
        if (!ToPixel(at.x, x) || !ToPixel(at.y, y) || x < kPlaneLeft || x > kPlaneRight ||
            y < kPlaneTop || y > kPlaneBottom) {
            ++outside;
            continue;
        }
        p.m.DrawLine(x - kCrossArm, y, x + kCrossArm, y, colour);
        p.m.DrawLine(x, y - kCrossArm, x, y + kCrossArm, colour);
        placed.push_back({x, y, static_cast<float>(point.f)});
    }
    // The crosses first, then the labels, so that no label hides a cross.
    for (const Placed& c : placed)
        room.Take({c.x - kCrossArm, c.y - kCrossArm, c.x + kCrossArm, c.y + kCrossArm});
    const Font* font = FontForSlot(kLabelFont);
    for (const Placed& c : placed) {
        const std::string label = FrequencyText(c.f);
        if (label.empty() || !font) continue;
        const int w = FontTextWidth(*font, 0, Utf8ToCp437(label));
        const int h = font->lineHeight;
        // Right of the cross, below or above, else left of it.
        const std::array<Box, 4> tries = {Box{c.x + 4, c.y + 1, c.x + 4 + w, c.y + h},
                                          Box{c.x + 4, c.y - h, c.x + 4 + w, c.y - 1},
                                          Box{c.x - 4 - w, c.y + 1, c.x - 4, c.y + h},
                                          Box{c.x - 4 - w, c.y - h, c.x - 4, c.y - 1}};
        for (const Box& b : tries) {
            if (!room.Free(b)) continue;
            Text(p, b.left, b.top, colour, kLabelFont, 0, label);
            room.Take(b);
            break;
        }
    }
    note(outside > 0 ? std::to_string(outside) + " außerhalb" : "");
}

}  // namespace ok
