#include "locus/measured_marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "platform/complex_arithmetic.h"
#include "platform/float_text.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/number_text.h"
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

// Whether a note's box at `at` is empty on the screen.
bool EmptyBox(const Program& p, Point at, int width, int height) {
    const int x0 = static_cast<int>(at.x), y0 = static_cast<int>(at.y);
    for (int y = y0 - 1; y <= y0 + height; ++y)
        for (int x = x0 - 1; x <= x0 + width; ++x)
            if (!EmptyPixel(p, x, y)) return false;
    return true;
}

// The first place where the note's box is empty on the screen; the first place if none is.
Point NotePlace(const Program& p, int width, int height) {
    for (const Point at : kNotePlaces)
        if (EmptyBox(p, at, width, height)) return at;
    return kNotePlaces[0];
}

// The box a note of that size takes at `at`, with its margin of a pixel.
Box NoteBox(Point at, int width, int height) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {x - 1, y - 1, x + width, y + height};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// How many pixels of each box of the plane are taken on the screen as the locus left it, each
// answer at once (a table of sums over the rectangles from the plane's corner).
class PlaneOccupancy {
  public:
    explicit PlaneOccupancy(const Program& p) {
        for (int y = kPlaneTop; y <= kPlaneBottom; ++y)
            for (int x = kPlaneLeft; x <= kPlaneRight; ++x)
                At(x + 1, y + 1) =
                    (EmptyPixel(p, x, y) ? 0 : 1) + At(x, y + 1) + At(x + 1, y) - At(x, y);
    }
    // Whether the box, edges included, lies in the plane and nothing in it is taken.
    bool Free(const Box& b) const {
        if (b.left < kPlaneLeft || b.top < kPlaneTop || b.right > kPlaneRight ||
            b.bottom > kPlaneBottom)
            return false;
        return At(b.right + 1, b.bottom + 1) - At(b.left, b.bottom + 1) - At(b.right + 1, b.top) +
                   At(b.left, b.top) ==
               0;
    }

  private:
    static constexpr int kWidth = kPlaneRight - kPlaneLeft + 2;
    static constexpr int kHeight = kPlaneBottom - kPlaneTop + 2;
    // The sum over the pixels left of x and above y.
    int& At(int x, int y) { return sums_[Index(x, y)]; }
    int At(int x, int y) const { return sums_[Index(x, y)]; }
    static size_t Index(int x, int y) {
        return static_cast<size_t>(y - kPlaneTop) * kWidth + static_cast<size_t>(x - kPlaneLeft);
    }
    std::vector<int> sums_ = std::vector<int>(static_cast<size_t>(kWidth) * kHeight);
};

// The fitted values' note: lines as wide as the plane, under it or in one of its corners; else
// one value a line, wherever the plane has room; clear of the count's note. Under the plane if
// no place is free.
constexpr int kFitNoteWidth = kPlaneRight - 4 - (kPlaneLeft + 4);

struct FitNote {
    Point at;
    std::vector<std::string> lines;
};

FitNote PlaceFitNote(const Program& p, const CircuitFit& fit, const Box& countNote, int lineHeight,
                     const std::function<int(const std::string&)>& width) {
    auto size = [&](const std::vector<std::string>& lines) {
        int w = 0;
        for (const std::string& line : lines) w = std::max(w, width(line));
        return std::pair{w, static_cast<int>(lines.size() - 1) * kNotePitch + lineHeight};
    };
    FitNote wide{{44, 443}, FitNoteLines(p, fit, kFitNoteWidth)};
    const auto [w, h] = size(wide.lines);
    const float right = static_cast<float>(kPlaneRight - 4 - w);
    const float bottom = static_cast<float>(kPlaneBottom - 4 - h);
    for (const Point at : {Point{44, 443}, Point{44, 44}, Point{44, bottom}, Point{right, 44},
                           Point{right, bottom}}) {
        if (!Overlap(NoteBox(at, w, h), countNote) && EmptyBox(p, at, w, h)) {
            wide.at = at;
            return wide;
        }
    }
    FitNote narrow{{}, FitNoteLines(p, fit, 0)};
    const auto [nw, nh] = size(narrow.lines);
    const PlaneOccupancy occupancy(p);
    for (int y = kPlaneTop + 4; y + nh <= kPlaneBottom - 4; y += 2) {
        for (int x = kPlaneLeft + 4; x + nw <= kPlaneRight - 4; x += 2) {
            const Point at{static_cast<float>(x), static_cast<float>(y)};
            const Box box = NoteBox(at, nw, nh);
            if (!Overlap(box, countNote) && occupancy.Free(box)) {
                narrow.at = at;
                return narrow;
            }
        }
    }
    return wide;
}

// The power of ten of each unit prefix, from pico to giga.
struct UnitPrefix {
    int power;
    std::string_view letter;
};
constexpr UnitPrefix kPrefixes[] = {{-12, "p"}, {-9, "n"}, {-6, "µ"}, {-3, "m"},
                                    {0, ""},    {3, "k"},  {6, "M"},  {9, "G"}};

// "1.02 kΩ": the value in the prefix that puts it between 1 and 1000, its last digit at the
// decade of the uncertainty's first, four digits at most; beyond pico and giga with an exponent.
std::string FittedValueText(double value, double uncertainty, std::string_view unit) {
    // The prefix of the value as it is written, four digits at most: 999.96 Ω is 1.000 kΩ.
    const double decade = std::pow(10.0, std::floor(std::log10(value)) - 3);
    const double written = std::round(value / decade) * decade;
    // Beyond what a float holds, too.
    if (!(written < 1e30)) return ">1E+30 " + std::string(unit);
    if (written < 1e-30) return "<1E-30 " + std::string(unit);
    if (!(written >= 1e-12 && written < 1e12)) {
        // Beyond the prefixes: the number text, with its exponent.
        std::string text = NumberToText(static_cast<float>(value));
        text.erase(0, text.find_first_not_of(' '));
        return text + " " + std::string(unit);
    }
    size_t i = 0;
    while (i + 1 < std::size(kPrefixes) && written >= 1000 * std::pow(10.0, kPrefixes[i].power))
        ++i;
    const UnitPrefix& prefix = kPrefixes[i];
    const double scale = std::pow(10.0, -prefix.power);
    const double scaled = written * scale, scaledUncertainty = uncertainty * scale;
    const int integerDigits = scaled >= 100 ? 3 : scaled >= 10 ? 2 : 1;
    const int most = std::max(0, 4 - integerDigits);
    const int decimals =
        scaledUncertainty > 0
            ? std::clamp(static_cast<int>(-std::floor(std::log10(scaledUncertainty))), 0, most)
            : most;
    const std::string mask = "####" + (decimals > 0 ? "." + std::string(decimals, '#') : "");
    std::string text = FormatNumberScaled(static_cast<float>(value), -prefix.power, mask);
    text.erase(0, text.find_first_not_of(' '));
    return text + " " + std::string(prefix.letter) + std::string(unit);
}

// "1 %", "0.3 %", "0.04 %": the uncertainty relative to the value, to its first digit.
std::string PercentText(double percent) {
    if (percent < 0.01) return "<0.01 %";
    if (percent >= 9999.5) return ">9999 %";
    const int decimals = percent >= 0.95 ? 0 : percent >= 0.095 ? 1 : 2;
    std::string text =
        FormatNumber(static_cast<float>(percent),
                     "####" + (decimals > 0 ? "." + std::string(decimals, '#') : ""));
    text.erase(0, text.find_first_not_of(' '));
    return text + " %";
}

std::string_view ComponentName(Component c) {
    return c == Component::Resistance ? "R" : c == Component::Inductance ? "L" : "C";
}
std::string_view UnitOf(Component c) {
    return c == Component::Resistance ? "Ω" : c == Component::Inductance ? "H" : "F";
}

struct Placed {
    int x, y;  // the pixel of the cross's centre
    double f;
};

// A measured point's frequency as its label: the screens' own frequency text where it shows the
// frequency (from 1 Hz on, up to where "###MHz" would overflow to "%"), else a plain exponent:
// "3e-1Hz", "3.5e38Hz" (" 0Hz" and "%∞MHz" would tell nothing).
std::string FrequencyLabel(double f) {
    if (f >= 1 && f < 1e9) {
        std::string text = FrequencyText(static_cast<float>(f));
        if (text.find('%') == std::string::npos) return text;
    }
    return ExponentText(f, 3) + "Hz";
}

std::string Count(const Program& p, size_t n) {
    return std::to_string(n) + Tr(p, n == 1 ? " Messpunkt" : " Messpunkte");
}

}  // namespace

std::vector<std::string> FitNoteLines(const Program& p, const CircuitFit& fit, int maxWidth) {
    const Font* font = FontForSlot(kLabelFont);
    auto fits = [&](const std::string& text) {
        return !font || FontTextWidth(*font, 0, Utf8ToGlyphs(text)) <= maxWidth;
    };
    std::vector<std::string> pieces;
    std::string separator;
    if (fit.Fitted()) {
        for (const FittedComponent& c : fit.components)
            pieces.push_back(std::string(ComponentName(c.component)) + " = " +
                             FittedValueText(c.value, c.uncertainty, UnitOf(c.component)) + " ± " +
                             PercentText(100 * c.uncertainty / c.value));
        pieces.front() = Tr(p, "Messung: ") + pieces.front();
        separator = ",";
    } else {
        pieces = {Tr(p, "keine Werte:"), Tr(p, fit.reason)};
    }
    // Each line takes the pieces that fit after the first; the separator ends a broken line.
    std::vector<std::string> lines = {pieces.front()};
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::string joined = lines.back() + separator + " " + pieces[i];
        if (fits(joined)) {
            lines.back() = joined;
        } else {
            lines.back() += separator;
            lines.push_back(pieces[i]);
        }
    }
    return lines;
}

void DrawFittedCurve(Program& p, const CircuitFit& fit, PlanePoint toScreen, double fromHz,
                     double toHz) {
    if (!fit.Fitted() || !(fromHz > 0) || !(toHz >= fromHz) || !std::isfinite(toHz)) return;
    constexpr int kSteps = 400;
    const int colour = MeasuredColour(p.colours);
    const double ratio = std::pow(toHz / fromHz, 1.0 / kSteps);
    auto inside = [](const Point& at) {
        int x = 0, y = 0;
        return ToPixel(at.x, x) && ToPixel(at.y, y) && x > kPlaneLeft && x < kPlaneRight &&
               y > kPlaneTop && y < kPlaneBottom;
    };
    Point last{};
    bool lastInside = false;
    for (int i = 0; i <= kSteps; ++i) {
        const double f = i == kSteps ? toHz : fromHz * std::pow(ratio, i);
        const std::complex<double> z = FittedImpedance(fit, f);
        // Far beyond any plane (a float would not hold it): outside.
        const bool finite = std::abs(z.real()) < 1e30 && std::abs(z.imag()) < 1e30;
        const Point at = finite ? toScreen(p, z) : Point{};
        const bool in = finite && inside(at);
        if (in && lastInside) p.m.DrawLine(last.x, last.y, at.x, at.y, colour);
        last = at;
        lastInside = in;
    }
}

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

MeasuredPoints MeasuredForScreen(const Program& p, SweptQuantity quantity) {
    const QuantityRow& row = QuantityOf(quantity);
    MeasuredPoints points = p.measured;
    if (points.perU1 && row.measuredAs == SweptQuantity::VoltageRatio) {
        // A gain is what a divider's screen plots itself: U2/U1.
        points.quantity = SweptQuantity::VoltageRatio;
        points.perU1 = false;
        return points;
    }
    points = WithU1(points, AsDecimal(p.values.U1));
    if (row.reciprocal && points.quantity == *row.reciprocal) {
        points.quantity = row.measuredAs;
        for (MeasuredPoint& point : points.points) point.value = Reciprocal(point.value);
    }
    return points;
}

void DrawMeasuredPoints(Program& p, SweptQuantity quantity, PlanePoint toScreen,
                        CircuitKind circuit) {
    if (!p.measured.Loaded()) return;
    // A copy: a file dropped while the marks are drawn replaces the program's points, not these.
    // A gain U2/U1 is drawn as U2 for the entered U1; points of the quantity this one is the
    // inverse of are drawn inverted (Z on the plane of Y).
    const MeasuredPoints measured = MeasuredForScreen(p, quantity);
    ReportMeasuredShown(p, measured);
    const int colour = MeasuredColour(p.colours);
    const Font* font = FontForSlot(kLabelFont);
    const int lineHeight = font ? font->lineHeight : 8;
    const std::function<int(const std::string&)> width = [font](const std::string& text) {
        return font ? FontTextWidth(*font, 0, Utf8ToGlyphs(text)) : 0;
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
        // A value beyond every float lies far off the plane (and has no float to map).
        const double most = std::numeric_limits<float>::max();
        if (!(std::fabs(point.value.real()) <= most && std::fabs(point.value.imag()) <= most)) {
            ++outside;
            continue;
        }
        const Point at = toScreen(p, point.value);
        int x = 0, y = 0;
        if (!ToPixel(at.x, x) || !ToPixel(at.y, y) || x < kPlaneLeft || x > kPlaneRight ||
            y < kPlaneTop || y > kPlaneBottom) {
            ++outside;
            continue;
        }
        placed.push_back({x, y, point.f});
    }
    // The note's place and the room for labels are found on the screen as the curve left it.
    const std::string outsideText =
        outside > 0 ? std::to_string(outside) + Tr(p, " außerhalb") : "";
    const Point noteAt = notePlace(count, outsideText);
    const Box countNote =
        NoteBox(noteAt, std::max(width(count), width(outsideText)), kNotePitch + lineHeight);
    // The fitted values, on the screen of a circuit 1 to 6.
    FitNote fit;
    const bool fits = quantity == SweptQuantity::Impedance && HasFitModel(circuit);
    const CircuitFit circuitFit = fits ? FitCircuit(circuit, measured.points) : CircuitFit{};
    if (fits) fit = PlaceFitNote(p, circuitFit, countNote, lineHeight, width);
    // The curve of the fitted values across the points' frequencies, when the extras menu asked
    // for it; the labels then keep clear of it.
    if (fits && p.showFittedCurve && !measured.points.empty()) {
        double lowest = measured.points.front().f, highest = lowest;
        for (const MeasuredPoint& point : measured.points) {
            lowest = std::min(lowest, point.f);
            highest = std::max(highest, point.f);
        }
        DrawFittedCurve(p, circuitFit, toScreen, lowest, highest);
    }
    PlaneRoom room(p);
    room.Take(countNote);
    for (size_t i = 0; i < fit.lines.size(); ++i) {
        const float y = fit.at.y + static_cast<float>(i * kNotePitch);
        room.Take(NoteBox({fit.at.x, y}, width(fit.lines[i]), lineHeight));
    }
    // The crosses first, then the labels, so that no label hides a cross.
    auto at = [](int pixel) { return static_cast<float>(pixel); };
    for (const Placed& c : placed) {
        p.m.DrawLine(at(c.x - kCrossArm), at(c.y), at(c.x + kCrossArm), at(c.y), colour);
        p.m.DrawLine(at(c.x), at(c.y - kCrossArm), at(c.x), at(c.y + kCrossArm), colour);
        room.Take({c.x - kCrossArm, c.y - kCrossArm, c.x + kCrossArm, c.y + kCrossArm});
    }
    for (const Placed& c : placed) {
        const std::string label = FrequencyLabel(c.f);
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
    for (size_t i = 0; i < fit.lines.size(); ++i)
        Text(p, fit.at.x, fit.at.y + static_cast<float>(i * kNotePitch), colour, kLabelFont, 0,
             fit.lines[i]);
}

}  // namespace ok
