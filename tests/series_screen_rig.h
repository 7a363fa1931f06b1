// The rig of the series locus screens: R = 1 kΩ on its scale (set 3, 2.5 Ω per pixel), and the
// fixture that draws a screen and reads its pixels.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "host/headless/headless_host.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "program/program.h"
#include "screen_rig.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace series_screen_rig {

constexpr float kInf = std::numeric_limits<float>::infinity();

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The frequencies a band plots, as the sweep runs them.
inline std::vector<float> Frequencies(const SweepBand& band) {
    std::vector<float> out;
    ForEachFrequency(band, [&out](float f) { out.push_back(f); });
    return out;
}

// A program on a headless machine with R = 1 kΩ on its scale (set 3, 2.5 Ω per pixel).
struct SeriesBench : test::ScreenRig {
    SeriesBench() {
        p.scaleIndex = 3;
        p.ohmsPerPixel = 2.5f;
        p.values.R = 1000;
        p.values.RText = "1kΩ";
    }
};

// --- the screens on a headless machine --------------------------------------------------------

class SeriesLocusScreen : public ::testing::Test {
  protected:
    SeriesBench bench;
    HeadlessHost& host = bench.host;
    Machine& m = bench.m;
    Program& p = bench.p;

    test::Run Result() const { return bench.AsRun(); }
    int At(int x, int y) const { return bench.Pixel(x, y); }
    // Rows of column x in [y0, y1] that hold colour c.
    std::vector<int> RowsWith(int x, int y0, int y1, int c) const {
        std::vector<int> rows;
        for (int y = y0; y <= y1; ++y)
            if (At(x, y) == c) rows.push_back(y);
        return rows;
    }
    // Pixels of curveColor in the box, column `column` left out.
    int CurvePixelsOffColumn(int column, int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                n += x != column && At(x, y) == (p.colours.curveColor & 15);
        return n;
    }
    int Rounded(float v) const {
        int out = 0;
        EXPECT_TRUE(ToPixel(v, out));
        return out;
    }
};

}  // namespace series_screen_rig
}  // namespace ok
