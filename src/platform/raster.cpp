#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ok {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Turtle lengths and the cursor are held within this bound, so a runaway string can never
// overflow; nothing that far away is ever visible.
constexpr int64_t kTurtleLimit = 1'000'000'000;

// Radii beyond this are never drawn: the coordinates themselves stop at about 1e8.
constexpr double kMaxRadius = 4.0e8;

void Plot(Surface& s, int64_t x, int64_t y, int colour) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
        s.Set(static_cast<int>(x), static_cast<int>(y), colour);
    }
}

// Nearest integer, halves to even; values beyond the limit are held at it.
int64_t RoundClamped(double v, double limit) {
    if (!(v > -limit)) return static_cast<int64_t>(-limit);  // also NaN
    if (v > limit) return static_cast<int64_t>(limit);
    return static_cast<int64_t>(std::nearbyint(v));
}

// --- Lines --------------------------------------------------------------------------------
//
// A line steps one pixel at a time along its major axis; step t (0 at the first end point) has
// the minor offset round(t * minor / major), halves away from the start. Because that offset is a
// closed formula, the visible steps can be found directly, and the style mask is indexed by t, so
// a clipped dotted line keeps the phase it would have on a larger screen.
struct LineWalk {
    int64_t major1, minor1;  // first end point, major and minor coordinate
    int64_t majorStep, minorStep;
    int64_t n;   // number of steps to the second end point
    int64_t dm;  // minor extent

    int64_t Offset(int64_t t) const {
        if (n == 0) return 0;
        // 2*t*dm can exceed 64 bits for ends near the int limits.
        __int128 num = static_cast<__int128>(2 * t) * dm + n;
        return static_cast<int64_t>(num / (2 * static_cast<__int128>(n)));
    }
};

// Smallest t in [lo, hi] with Offset(t) >= target, or hi + 1.
int64_t FirstOffsetAtLeast(const LineWalk& w, int64_t lo, int64_t hi, int64_t target) {
    while (lo <= hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (w.Offset(mid) >= target) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// Values of f for which start + step * f lies in [0, extent - 1] (step is +1 or -1).
void ClipRange(int64_t start, int64_t step, int64_t extent, int64_t& lo, int64_t& hi) {
    lo = step > 0 ? -start : start - (extent - 1);
    hi = step > 0 ? extent - 1 - start : start;
}

}  // namespace

void RasterLine(Surface& s, int x1, int y1, int x2, int y2, int colour, uint16_t style) {
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);

    LineWalk w{};
    w.major1 = xMajor ? x1 : y1;
    w.minor1 = xMajor ? y1 : x1;
    const int64_t dMajor = xMajor ? dx : dy;
    const int64_t dMinor = xMajor ? dy : dx;
    w.majorStep = dMajor < 0 ? -1 : 1;
    w.minorStep = dMinor < 0 ? -1 : 1;
    w.n = std::llabs(dMajor);
    w.dm = std::llabs(dMinor);
    const int64_t majorExtent = xMajor ? kScreenWidth : kScreenHeight;
    const int64_t minorExtent = xMajor ? kScreenHeight : kScreenWidth;

    // Steps whose major coordinate is on the screen.
    int64_t t0, t1;
    ClipRange(w.major1, w.majorStep, majorExtent, t0, t1);
    t0 = std::max<int64_t>(t0, 0);
    t1 = std::min<int64_t>(t1, w.n);
    if (t0 > t1) return;

    // Steps whose minor coordinate is on the screen; the offset never decreases with t.
    int64_t offLo, offHi;
    ClipRange(w.minor1, w.minorStep, minorExtent, offLo, offHi);
    t0 = FirstOffsetAtLeast(w, t0, t1, offLo);
    t1 = FirstOffsetAtLeast(w, t0, t1, offHi + 1) - 1;
    if (t0 > t1) return;

    // Walk the visible steps with an exact remainder instead of the division per pixel.
    const int64_t twoN = 2 * std::max<int64_t>(w.n, 1);
    int64_t offset = w.Offset(t0);
    int64_t rem = w.n == 0 ? 0
                           : static_cast<int64_t>((static_cast<__int128>(2 * t0) * w.dm + w.n) -
                                                  static_cast<__int128>(offset) * twoN);
    for (int64_t t = t0; t <= t1; ++t) {
        if ((style >> (15 - (t & 15))) & 1) {
            const int64_t major = w.major1 + w.majorStep * t;
            const int64_t minor = w.minor1 + w.minorStep * offset;
            if (xMajor) {
                Plot(s, major, minor, colour);
            } else {
                Plot(s, minor, major, colour);
            }
        }
        rem += 2 * w.dm;
        if (rem >= twoN) {
            rem -= twoN;
            ++offset;
        }
    }
}

void RasterBox(Surface& s, int x1, int y1, int x2, int y2, int colour) {
    RasterLine(s, x1, y1, x2, y1, colour);
    RasterLine(s, x2, y1, x2, y2, colour);
    RasterLine(s, x2, y2, x1, y2, colour);
    RasterLine(s, x1, y2, x1, y1, colour);
}

void RasterFill(Surface& s, int x1, int y1, int x2, int y2, int colour) {
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) s.Set(x, y, colour);
    }
}

// --- Circles and arcs ---------------------------------------------------------------------

namespace {

// True if the square around the circle misses the screen entirely.
bool CircleOffScreen(int xc, int yc, double r) {
    return xc + r < 0 || xc - r > kScreenWidth - 1 || yc + r < 0 || yc - r > kScreenHeight - 1;
}

void PlotOctants(Surface& s, int64_t xc, int64_t yc, int64_t i, int64_t j, int colour) {
    Plot(s, xc + i, yc - j, colour);
    Plot(s, xc - i, yc - j, colour);
    Plot(s, xc + i, yc + j, colour);
    Plot(s, xc - i, yc + j, colour);
    Plot(s, xc + j, yc - i, colour);
    Plot(s, xc - j, yc - i, colour);
    Plot(s, xc + j, yc + i, colour);
    Plot(s, xc - j, yc + i, colour);
}

}  // namespace

void RasterCircle(Surface& s, int xc, int yc, float r, int colour) {
    if (!std::isfinite(r)) return;
    const double rd = std::fabs(static_cast<double>(r));
    if (rd > kMaxRadius || CircleOffScreen(xc, yc, rd)) return;
    const double rr = rd * rd;
    // One octant, from the top of the circle to the diagonal: there the slope stays below one,
    // so one pixel per column leaves no gap; the other seven are mirror images.
    auto octantPoint = [&](int64_t i) {
        const double d = rr - static_cast<double>(i) * static_cast<double>(i);
        if (d < 0) return;
        const int64_t j = static_cast<int64_t>(std::nearbyint(std::sqrt(d)));
        if (i <= j) PlotOctants(s, xc, yc, i, j, colour);
    };
    const int64_t iMax = static_cast<int64_t>(rd * 0.7071067811865476) + 1;
    if (iMax < kScreenWidth + kScreenHeight) {
        for (int64_t i = 0; i <= iMax; ++i) octantPoint(i);
        return;
    }
    // A huge circle: every visible pixel has i equal to its distance from the centre column or
    // row, so only those few values of i need visiting.
    for (int64_t x = 0; x < kScreenWidth; ++x) {
        const int64_t i = std::llabs(x - xc);
        if (i <= iMax) octantPoint(i);
    }
    for (int64_t y = 0; y < kScreenHeight; ++y) {
        const int64_t i = std::llabs(y - yc);
        if (i <= iMax) octantPoint(i);
    }
}

namespace {

struct ArcPoint {
    int64_t x, y;
};

ArcPoint PointAt(int xc, int yc, float r, float a) {
    const float px = r * std::cos(a);
    const float py = r * std::sin(a);
    return {xc + RoundClamped(px, kMaxRadius), yc - RoundClamped(py, kMaxRadius)};
}

// Chebyshev distance of a point from the screen, 0 on it.
int64_t DistanceFromScreen(const ArcPoint& p) {
    const int64_t dx = std::max<int64_t>({0, -p.x, p.x - (kScreenWidth - 1)});
    const int64_t dy = std::max<int64_t>({0, -p.y, p.y - (kScreenHeight - 1)});
    return std::max(dx, dy);
}

// Reduces an arc angle to its magnitude within one turn; returns whether it was negative.
bool ArcAngle(float& a) {
    const bool radius = a < 0;
    a = std::fabs(a);
    if (a > kTwoPi) a = std::fmod(a, kTwoPi);
    return radius;
}

void RadiusLine(Surface& s, int xc, int yc, const ArcPoint& p, int colour) {
    // Ends of a radius lie within kMaxRadius of an int centre, so they fit an int once the
    // circle touches the screen at all; clamping only guards the arithmetic.
    auto toInt = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, -kTurtleLimit, kTurtleLimit));
    };
    RasterLine(s, xc, yc, toInt(p.x), toInt(p.y), colour);
}

}  // namespace

void RasterArc(Surface& s, int xc, int yc, float r, int colour, float a0, float a1) {
    if (!std::isfinite(r) || !std::isfinite(a0) || !std::isfinite(a1)) return;
    r = std::fabs(r);
    if (r > kMaxRadius || CircleOffScreen(xc, yc, r)) return;
    const bool radius0 = ArcAngle(a0);
    const bool radius1 = ArcAngle(a1);

    const double start = a0;
    const double end = a0 > a1 ? static_cast<double>(a1) + kTwoPi : a1;
    // Half a pixel along the circle per step keeps the arc free of gaps; far from the screen
    // the step grows with the distance, since the point cannot move faster than r per radian.
    const double baseStep = 0.5 / std::max(1.0, static_cast<double>(r));
    for (double t = start; t < end;) {
        const ArcPoint p = PointAt(xc, yc, r, static_cast<float>(t));
        Plot(s, p.x, p.y, colour);
        const int64_t d = DistanceFromScreen(p);
        t += d > 2 ? std::max(baseStep, static_cast<double>(d - 2) / r) : baseStep;
    }
    const ArcPoint last = PointAt(xc, yc, r, a1);
    Plot(s, last.x, last.y, colour);

    if (radius0) RadiusLine(s, xc, yc, PointAt(xc, yc, r, a0), colour);
    if (radius1) RadiusLine(s, xc, yc, last, colour);
}

// --- Flood fill ---------------------------------------------------------------------------

void RasterFlood(Surface& s, int x, int y, int fill, int border) {
    if (!Surface::Inside(x, y)) return;
    border &= 15;
    if (s.Get(x, y) == border) return;

    // The region is every pixel not of the border colour that connects to the start through
    // its four neighbours. A separate mark keeps pixels that already have the fill colour from
    // stopping the spread, and lets the fill colour equal the border colour.
    std::vector<uint8_t> done(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    const auto& pixels = s.Pixels();
    auto open = [&](int px, int py) {
        const size_t i = static_cast<size_t>(py) * kScreenWidth + px;
        return !done[i] && pixels[i] != border;
    };
    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack{{x, y}};
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x;
        while (left > 0 && open(left - 1, seed.y)) --left;
        int right = seed.x;
        while (right < kScreenWidth - 1 && open(right + 1, seed.y)) ++right;
        for (int px = left; px <= right; ++px) {
            done[static_cast<size_t>(seed.y) * kScreenWidth + px] = 1;
            s.Set(px, seed.y, fill);
        }
        // One seed per run of open pixels in the rows above and below.
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= kScreenHeight) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) stack.push_back({px, ny});
                inRun = o;
            }
        }
    }
}

// --- Turtle -------------------------------------------------------------------------------

namespace {

class TurtleReader {
  public:
    explicit TurtleReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Next() { return Upper(text_[pos_++]); }
    bool Accept(char c) {
        SkipBlanks();
        if (!AtEnd() && Upper(text_[pos_]) == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // A decimal integer with an optional sign (and the "=" of the variable forms, whose value
    // the caller writes as digits). Long digit runs saturate instead of overflowing. Returns
    // false, having consumed nothing but blanks, sign and "=", if no digit follows.
    bool Number(int64_t& out) {
        Accept('=');
        SkipBlanks();
        bool negative = false;
        if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        if (AtEnd() || !IsDigit(text_[pos_])) return false;
        int64_t v = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            v = std::min<int64_t>(v * 10 + (text_[pos_] - '0'), kTurtleLimit);
            ++pos_;
        }
        out = negative ? -v : v;
        return true;
    }

  private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
    void SkipBlanks() {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Unit moves of the direction letters, in screen coordinates (y down).
struct Direction {
    char letter;
    int dx, dy;
};
constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

int64_t ClampTurtle(int64_t v) {
    return std::clamp(v, -kTurtleLimit, kTurtleLimit);
}

// The move (dx, dy) turned counter-clockwise on the screen by the turtle's angle.
void Rotate(int angle, int64_t& dx, int64_t& dy) {
    if (angle % 360 == 0) return;
    const float a = kPi * static_cast<float>(angle) / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float fx = static_cast<float>(dx);
    const float fy = static_cast<float>(dy);
    const float rx = fx * c + fy * s;
    const float ry = fy * c - fx * s;
    const double limit = static_cast<double>(kTurtleLimit);
    dx = RoundClamped(rx, limit);
    dy = RoundClamped(ry, limit);
}

}  // namespace

void RunTurtle(Surface& s, TurtleState& turtle, int& cx, int& cy, std::string_view commands) {
    TurtleReader in(commands);
    bool moveOnly = false;  // B prefix
    bool stay = false;      // N prefix

    // Ends one movement command at (nx, ny): draws unless B was given, moves unless N was given.
    auto finishMove = [&](int64_t nx, int64_t ny) {
        const int tx = static_cast<int>(ClampTurtle(nx));
        const int ty = static_cast<int>(ClampTurtle(ny));
        if (!moveOnly) RasterLine(s, cx, cy, tx, ty, turtle.colour);
        if (!stay) {
            cx = tx;
            cy = ty;
        }
        moveOnly = false;
        stay = false;
    };

    while (!in.AtEnd()) {
        const char c = in.Next();
        if (c == 'B') {
            moveOnly = true;
            continue;
        }
        if (c == 'N') {
            stay = true;
            continue;
        }
        if (c == 'T') {
            int64_t n;
            if (in.Accept('A') && in.Number(n)) turtle.angle = static_cast<int>(n);
            continue;
        }
        if (c == 'C') {
            int64_t n;
            if (in.Number(n)) turtle.colour = static_cast<int>(n & 15);
            continue;
        }
        if (c == 'M') {
            // Absolute target: not turned by the angle.
            int64_t x, y;
            if (in.Number(x) && in.Accept(',') && in.Number(y)) finishMove(x, y);
            continue;
        }
        const Direction* dir = nullptr;
        for (const auto& d : kDirections) {
            if (d.letter == c) dir = &d;
        }
        if (dir == nullptr) continue;  // anything else is passed over
        int64_t n = 1;
        in.Number(n);
        int64_t dx = dir->dx * n;
        int64_t dy = dir->dy * n;
        Rotate(turtle.angle, dx, dy);
        finishMove(static_cast<int64_t>(cx) + dx, static_cast<int64_t>(cy) + dy);
    }
}

}  // namespace ok
