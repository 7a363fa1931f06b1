/*
 * Gives the values of swept points as text, for the point nearest to a pointer position and for
 * stops walked to by key. Both classes here follow a sweep while it is still growing: a call first
 * takes in the points added since the last one, going on from a kept band, point and frequency,
 * and starts over when the sweep's screen number has changed. They keep frequencies, not values; a
 * value is asked from the sweep's valueAt again when a text is made. One class puts the
 * frequencies into a grid searched by position, the other into a list where an index is a place on
 * the curve.
 */
#include "host/pointer_readout.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "locus/divider.h"
#include "locus/measured_marks.h"
#include "platform/complex_arithmetic.h"
#include "platform/float_text.h"
#include "program/quantities.h"
#include "wien/wien_locus.h"

namespace ok {

namespace {

// Holds for PointerLine; inside CurveWalk's methods the class's own kDigits, 3, hides this one.
constexpr int kDigits = 4;  // significant digits of the line's numbers

// Where the value v stands on the screen's plane; none for the pass band, which has no plane.
std::optional<Point> PlaneAt(const Program& p, SweptQuantity quantity, std::complex<double> v) {
    // The plane the screen drew, when it says so (the planes of the extras' loci).
    if (p.planeOf && QuantityOf(quantity).phasor) return p.planeOf(p, v);
    switch (quantity) {
        case SweptQuantity::Impedance:
            return ImpedancePlanePoint(p, v);
        case SweptQuantity::OutputVoltage:
            return WienPlanePoint(p, v);
        // These have a plane only through planeOf above. There is no default label, so a compiler
        // that checks enum switches can point out a quantity added later.
        case SweptQuantity::Admittance:
        case SweptQuantity::VoltageRatio:
        case SweptQuantity::PassBand:
        case SweptQuantity::RatioPassBand:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string PointerLine(SweptQuantity quantity, float f, std::complex<double> v,
                        const SweptVariable& variable) {
    // The callers here ask valueAt at this same converted frequency, so the frequency printed is
    // the one the value belongs to.
    const double hz = AsDecimal(f);
    // As the capture table writes them: the phase of a vanishing value is +90°.
    const double degrees = v == 0.0 ? 90 : Argument(v) * 180 / std::numbers::pi;
    const QuantityRow& row = QuantityOf(quantity);
    const std::string unit(row.screenUnit);
    // A person reads 4 digits with the unit's prefix (a ratio: a bare number); the capture table
    // keeps every digit.
    auto number = [](double value, const std::string& u) {
        return u.empty() ? SignificantText(value, kDigits)
                         : PrefixedText(value, kDigits, u.c_str());
    };
    // With v = 500 - 500i in ohms this reads Re 500.0, Im -500.0, magnitude 707.1 and phi -45.00°.
    return std::string(variable.symbol) + " = " + number(hz, std::string(variable.unit)) +
           ", Re = " + number(v.real(), unit) + ", Im = " + number(v.imag(), unit) + ", |" +
           std::string(row.symbol) + "| = " + number(Magnitude(v), unit) +
           ", phi = " + SignificantText(degrees, kDigits) + "°";
}

void CurveWalk::Update(const SweptPoints& swept) {
    // Another screen number means another curve, so the kept place in the old bands is worthless.
    if (swept.screens != screen_) {
        f_.clear();
        screen_ = swept.screens;
        band_ = 0;
        point_ = 0;
    }
    // Moving to the next band also sets point_ back to 0. Leaving by the break below does not, so
    // the next call resumes inside the last band: if it had 5 points and now has 8, just the three
    // new ones are added.
    for (; band_ < swept.bands.size(); ++band_, point_ = 0) {
        const SweptBand& band = swept.bands[band_];
        if (point_ == 0) next_ = band.start;
        // next_ is summed in float step by step; start + n * step could round differently and miss
        // the frequencies the sweep used.
        for (; point_ < band.points; ++point_, next_ = next_ + band.step) f_.push_back(next_);
        if (band_ + 1 == swept.bands.size()) break;  // this band may grow yet
    }
}

// Also brings f_ up to date, which Step and StopAt rely on before they index it. When it returns
// 0, f_ may still hold an older curve, so they must return before reading it.
long CurveWalk::Points(const SweptPoints& swept) {
    if (!swept.OnScreen() || !QuantityOf(swept.quantity).phasor) return 0;
    Update(swept);
    return static_cast<long>(f_.size());
}

long CurveWalk::Step(const SweptPoints& swept, long from, CurveStep step) {
    const long n = Points(swept);
    if (n == 0) return 0;
    // The clamp needs n of at least 1, hence the return above.
    const long at = std::clamp(from, 0L, n - 1);
    const float f = f_[static_cast<size_t>(at)];
    switch (step) {
        case CurveStep::Next:
            return std::min(at + 1, n - 1);
        case CurveStep::Previous:
            return std::max(at - 1, 0L);
        case CurveStep::First:
            return 0;
        case CurveStep::Last:
            return n - 1;
        // Goes to the first later point at or above ten times f, or to the last point if none is
        // that high. From 100 in 100, 400, 900, 1600 it reaches 1600.
        case CurveStep::DecadeUp: {
            long k = at;
            while (k + 1 < n && f_[static_cast<size_t>(k)] < f * 10) ++k;
            return k;
        }
        // The mirror image: from 1600 the limit is 160, so 900 and 400 are passed and 100 is the
        // stop.
        case CurveStep::DecadeDown: {
            long k = at;
            while (k > 0 && f_[static_cast<size_t>(k)] > f / 10) --k;
            return k;
        }
    }
    return at;
}

std::optional<CurveStop> CurveWalk::StopAt(const Program& p, const SweptPoints& swept, long index) {
    if (index < 0 || index >= Points(swept)) return std::nullopt;
    CurveStop stop;
    stop.index = index;
    stop.f = f_[static_cast<size_t>(index)];
    const std::complex<double> v = swept.valueAt(AsDecimal(stop.f));
    const double degrees = v == 0.0 ? 90 : Argument(v) * 180 / std::numbers::pi;
    const QuantityRow& row = QuantityOf(swept.quantity);
    const std::string unit(row.screenUnit);
    // The digits are CurveWalk's 3 here, not the 4 of the pointer's line. The order of the cells
    // matters, as the text below picks them by index.
    stop.cells = {PrefixedText(AsDecimal(stop.f), kDigits, std::string(kFrequency.unit).c_str()),
                  PrefixedText(v.real(), kDigits, unit.c_str()),
                  PrefixedText(v.imag(), kDigits, unit.c_str()),
                  PrefixedText(Magnitude(v), kDigits, unit.c_str()),
                  SignificantText(degrees, kDigits) + "°"};
    stop.text = stop.cells[0] + ": Re " + stop.cells[1] + ", Im " + stop.cells[2] + ", |" +
                std::string(row.symbol) + "| " + stop.cells[3] + ", phi " + stop.cells[4];
    if (const std::optional<Point> on = PlaneAt(p, swept.quantity, v)) {
        const int x = static_cast<int>(std::lround(on->x)),
                  y = static_cast<int>(std::lround(on->y));
        // Tested after rounding, so x = -0.4 becomes column 0 and counts as inside. A stop off the
        // picture keeps its text and merely has no mark.
        if (Surface::Inside(x, y)) stop.at = PicturePoint{x, y};
    }
    return stop;
}

void PointerReadout::PlaceNew(const Program& p, const SweptPoints& swept) {
    if (swept.screens != screen_) {
        // Without a fresh grid the pointer would still find points of the curve before.
        grid_ = PointGrid{};
        screen_ = swept.screens;
        band_ = 0;
        point_ = 0;
    }
    for (; band_ < swept.bands.size(); ++band_, point_ = 0) {
        const SweptBand& band = swept.bands[band_];
        if (point_ == 0) f_ = band.start;
        for (; point_ < band.points; ++point_, f_ = f_ + band.step) {
            const std::optional<Point> at =
                PlaneAt(p, swept.quantity, swept.valueAt(AsDecimal(f_)));
            // A point without a place on the plane is left out of the grid but still counted in
            // point_, so it is not tried again.
            if (at) grid_.Add(f_, at->x, at->y);
        }
        if (band_ + 1 == swept.bands.size()) break;  // this band may grow yet
    }
}

std::optional<std::string> PointerReadout::LineAt(const Program& p, const SweptPoints& swept,
                                                  PicturePoint at) {
    if (!swept.OnScreen() || !QuantityOf(swept.quantity).phasor) return std::nullopt;
    // Must come before the search, or points swept since the last call could not be found.
    PlaceNew(p, swept);
    const std::optional<float> f = grid_.Nearest(at.x, at.y, kReach);
    if (!f) return std::nullopt;
    return PointerLine(swept.quantity, *f, swept.valueAt(AsDecimal(*f)), swept.variable);
}

}  // namespace ok
