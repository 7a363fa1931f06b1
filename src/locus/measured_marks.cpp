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
#include "program/quantities.h"
#include "program/text.h"

namespace ok {

namespace {

constexpr int kLabelFont = 32;
constexpr int kCrossArm = 2;  // pixels from the centre
constexpr int kNotePitch = 10;

struct Box {
    int left, top, right, bottom;  // edges included
};

// Whether a pixel of the screen as the locus left it is empty: the background (colour 0 of a
// cleared screen, or the erased background), or a dot of the plane's grid.
bool EmptyPixel(const Program& p, int x, int y) {
    const int colour = p.m.surface().Get(x, y);
    if (colour == 0 || colour == (p.colours.backgroundColor & 15)) return true;
    const bool inPlane = x > kPlaneLeft && x < kPlaneRight && y > kPlaneTop && y < kPlaneBottom;
    return inPlane && (x % 20 == 0 || y % 20 == 0) && colour == (p.colours.frameColor & 15);
}

// What of the plane is taken: crosses, labels, the note, and whatever the screen drew there
// before (the curve, its marks, tick labels).
class PlaneRoom {
  public:
    explicit PlaneRoom(const Program& p) {
        for (int y = kPlaneTop + 1; y < kPlaneBottom; ++y)
            for (int x = kPlaneLeft + 1; x < kPlaneRight; ++x)
                if (!EmptyPixel(p, x, y)) Take({x, y, x, y});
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
    static constexpr size_t kWidth = kPlaneRight - kPlaneLeft + 1;
    static size_t Index(int x, int y) {
        return static_cast<size_t>(y - kPlaneTop) * kWidth + static_cast<size_t>(x - kPlaneLeft);
    }
    std::vector<bool> taken_ = std::vector<bool>(kWidth * (kPlaneBottom - kPlaneTop + 1));
};

// The places the note may take, best first: right of the "Darstellungsbereich" line above the
// plane, under the plane, and the plane's corners on the left, then on the right.
constexpr Point kNotePlaces[] = {{342, 19}, {44, 443}, {44, 44}, {44, 420}, {340, 44}, {340, 420}};

// The first place where the note's box is empty on the screen; the first place if none is.
Point NotePlace(const Program& p, int width, int height) {
    for (const Point at : kNotePlaces) {
        const int x0 = static_cast<int>(at.x), y0 = static_cast<int>(at.y);
        bool empty = true;
        for (int y = y0 - 1; empty && y <= y0 + height; ++y)
            for (int x = x0 - 1; empty && x <= x0 + width; ++x) empty = EmptyPixel(p, x, y);
        if (empty) return at;
    }
    return kNotePlaces[0];
}

struct Placed {
    int x, y;  // the pixel of the cross's centre
    float f;
};

std::string Count(const Program& p, size_t n) {
    return std::to_string(n) + Tr(p, n == 1 ? " Messpunkt" : " Messpunkte");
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
    // Points of the quantity this one is the inverse of are drawn inverted (Z on the plane of Y).
    const MeasuredPoints measured = [&p, quantity] {
        MeasuredPoints points = p.measured;
        const QuantityRow& row = QuantityOf(quantity);
        if (row.reciprocal && points.quantity == *row.reciprocal) {
            points.quantity = row.measuredAs;
            for (MeasuredPoint& point : points.points) point.value = 1.0 / point.value;
        }
        return points;
    }();
    ReportMeasuredShown(p, measured);
    const int colour = MeasuredColour(p.colours);
    const Font* font = FontForSlot(kLabelFont);
    const int lineHeight = font ? font->lineHeight : 8;
    auto width = [font](const std::string& text) {
        return font ? FontTextWidth(*font, 0, Utf8ToCp437(text)) : 0;
    };
    // The note's two lines, the second empty for none, in the first free place.
    auto notePlace = [&](const std::string& first, const std::string& second) {
        return NotePlace(p, std::max(width(first), width(second)),
                         second.empty() ? lineHeight : kNotePitch + lineHeight);
    };
    auto note = [&](Point at, const std::string& first, const std::string& second) {
        Text(p, at.x, at.y, colour, kLabelFont, 0, first);
        if (!second.empty()) Text(p, at.x, at.y + kNotePitch, colour, kLabelFont, 0, second);
    };
    const std::string count = Count(p, measured.points.size());
    if (QuantityOf(quantity).measuredAs != measured.quantity) {
        const std::string other =
            Tr(p, "passen nicht zu ") + std::string(QuantityOf(quantity).symbol);
        note(notePlace(count, other), count, other);
        return;
    }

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
        placed.push_back({x, y, static_cast<float>(point.f)});
    }
    // The note's place and the room for labels are found on the screen as the curve left it.
    const std::string outsideText =
        outside > 0 ? std::to_string(outside) + Tr(p, " außerhalb") : "";
    const Point noteAt = notePlace(count, outsideText);
    PlaneRoom room(p);
    room.Take({static_cast<int>(noteAt.x) - 1, static_cast<int>(noteAt.y) - 1,
               static_cast<int>(noteAt.x) + std::max(width(count), width(outsideText)),
               static_cast<int>(noteAt.y) + kNotePitch + lineHeight});
    // The crosses first, then the labels, so that no label hides a cross.
    auto at = [](int pixel) { return static_cast<float>(pixel); };
    for (const Placed& c : placed) {
        p.m.DrawLine(at(c.x - kCrossArm), at(c.y), at(c.x + kCrossArm), at(c.y), colour);
        p.m.DrawLine(at(c.x), at(c.y - kCrossArm), at(c.x), at(c.y + kCrossArm), colour);
        room.Take({c.x - kCrossArm, c.y - kCrossArm, c.x + kCrossArm, c.y + kCrossArm});
    }
    for (const Placed& c : placed) {
        const std::string label = FrequencyText(c.f);
        if (label.empty() || !font) continue;
        const int w = width(label);
        const int h = lineHeight;
        // Right of the cross, below or above, else left of it.
        const std::array<Box, 4> tries = {Box{c.x + 4, c.y + 1, c.x + 4 + w, c.y + h},
                                          Box{c.x + 4, c.y - h, c.x + 4 + w, c.y - 1},
                                          Box{c.x - 4 - w, c.y + 1, c.x - 4, c.y + h},
                                          Box{c.x - 4 - w, c.y - h, c.x - 4, c.y - 1}};
        for (const Box& b : tries) {
            if (!room.Free(b)) continue;
            Text(p, at(b.left), at(b.top), colour, kLabelFont, 0, label);
            room.Take(b);
            break;
        }
    }
    note(noteAt, count, outsideText);
}

}  // namespace ok
