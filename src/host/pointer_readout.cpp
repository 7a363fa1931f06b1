#include "host/pointer_readout.h"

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
    return std::string(variable.symbol) + " = " + number(hz, std::string(variable.unit)) +
           ", Re = " + number(v.real(), unit) + ", Im = " + number(v.imag(), unit) + ", |" +
           std::string(row.symbol) + "| = " + number(Magnitude(v), unit) +
           ", phi = " + SignificantText(degrees, kDigits) + "°";
}

void PointerReadout::PlaceNew(const Program& p, const SweptPoints& swept) {
    if (swept.screens != screen_) {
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
            if (at) grid_.Add(f_, at->x, at->y);
        }
        if (band_ + 1 == swept.bands.size()) break;  // this band may grow yet
    }
}

std::optional<std::string> PointerReadout::LineAt(const Program& p, const SweptPoints& swept,
                                                  PicturePoint at) {
    if (!swept.OnScreen() || !QuantityOf(swept.quantity).phasor) return std::nullopt;
    PlaceNew(p, swept);
    const std::optional<float> f = grid_.Nearest(at.x, at.y, kReach);
    if (!f) return std::nullopt;
    return PointerLine(swept.quantity, *f, swept.valueAt(AsDecimal(*f)), swept.variable);
}

}  // namespace ok
