// The point under the pointer: the values of the swept point nearest to it, as a line beside the
// picture (the window's title, a line of the page). The points are placed from their
// double-precision values on the screen's plane, the same values the capture table writes.
#pragma once

#include <optional>
#include <string>

#include "host/capture.h"
#include "platform/pointer.h"
#include "program/point_grid.h"
#include "program/program.h"

namespace ok {

class PointerReadout {
  public:
    // How far from the pointer a point still counts, in picture pixels.
    static constexpr int kReach = 8;

    // The line for the pointer at `at` over the screen `p` shows, whose sweep `swept` has plotted
    // what it has so far: "f = 1.592 kHz, Re = 500.0 Ω, ..."; none off the plane's points, on a
    // screen without a sweep, or on the pass band (no plane).
    std::optional<std::string> LineAt(const Program& p, const SweptPoints& swept, PicturePoint at);

  private:
    // Places the points swept since the last call.
    void PlaceNew(const Program& p, const SweptPoints& swept);

    PointGrid grid_;
    int screen_ = -1;  // SweptPoints::screens when the grid was begun
    size_t band_ = 0;  // where placing goes on: band, point in it, its frequency
    long point_ = 0;
    float f_ = 0;
};

// The values of the swept point at f hertz (or f of the variable the sweep runs over) with its
// value v, as the line says them: each rounded to 4 significant digits with its unit's prefix
// ("|Z| = 1.592 kΩ", "phi = -45.00°"; "R = 470.0 Ω, Re = ...").
std::string PointerLine(SweptQuantity quantity, float f, std::complex<double> v,
                        const SweptVariable& variable = kFrequency);

}  // namespace ok
