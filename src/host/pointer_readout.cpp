#include "host/pointer_readout.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "locus/divider.h"
#include "locus/measured_marks.h"
#include "program/quantities.h"
#include "wien/wien_locus.h"

namespace ok {

namespace {

// Where the value v stands on the screen's plane; none for the pass band, which has no plane.
std::optional<Point> PlaneAt(const Program& p, SweptQuantity quantity, std::complex<double> v) {
    switch (quantity) {
        case SweptQuantity::Impedance:
            return ImpedancePlanePoint(p, v);
        case SweptQuantity::OutputVoltage:
            return WienPlanePoint(p, v);
        case SweptQuantity::VoltageRatio:
            return DividerPlanePoint(p, v);
        case SweptQuantity::PassBand:
        case SweptQuantity::RatioPassBand:
        case SweptQuantity::Admittance:  // no screen plots it yet
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string PointerLine(SweptQuantity quantity, float f, std::complex<double> v) {
    const double hz = AsDecimal(f);
    // As the capture table writes them: the phase of a vanishing value is +90°.
    const double degrees = v == 0.0 ? 90 : std::arg(v) * 180 / std::numbers::pi;
    const QuantityRow& row = QuantityOf(quantity);
    // A ratio is a bare number.
    const std::string unit = row.screenUnit.empty() ? "" : " " + std::string(row.screenUnit);
    return std::string(kFrequency.symbol) + " = " + DoubleText(hz) + " " +
           std::string(kFrequency.unit) + ", Re = " + DoubleText(v.real()) + unit +
           ", Im = " + DoubleText(v.imag()) + unit + ", |" + std::string(row.symbol) +
           "| = " + DoubleText(std::abs(v)) + unit + ", phi = " + DoubleText(degrees) + "°";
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
    return PointerLine(swept.quantity, *f, swept.valueAt(AsDecimal(*f)));
}

}  // namespace ok
