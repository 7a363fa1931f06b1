#include "locus/plot_scale.h"

#include <iterator>

namespace ok {

namespace {

// Each band reaches up to and includes its upper bound; the frame is 400 pixels wide, so a
// resistance at the top of its band spans the whole width.
struct ScaleBand {
    int scaleIndex;
    float upperOhms;
    float ohmsPerPixel;
};

// clang-format off
constexpr ScaleBand kBands[] = {
    { 0,       100.0f,     0.25f},
    { 1,       200.0f,      0.5f},
    { 2,       500.0f,     1.25f},
    { 3,      1000.0f,      2.5f},
    { 4,      2000.0f,      5.0f},
    { 5,      5000.0f,     12.5f},
    { 6,     10000.0f,     25.0f},
    { 7,     20000.0f,     50.0f},
    { 8,     50000.0f,    125.0f},
    { 9,    100000.0f,    250.0f},
    {10,    200000.0f,    500.0f},
    {11,    500000.0f,   1250.0f},
    {12,   1000000.0f,   2500.0f},
    {13,   2000000.0f,   5000.0f},
    {14,   5000000.0f,  12500.0f},
    {15,  10000000.0f,  25000.0f},
};
// clang-format on

}  // namespace

void ChoosePlotScale(Program& p) {
    ChoosePlotScaleFor(p, p.values.R);
}

void ChoosePlotScaleFor(Program& p, float R) {
    // The first band has no lower bound: a negative or tiny R takes the finest scale.
    for (const ScaleBand& band : kBands) {
        if (R <= band.upperOhms) {
            p.scaleIndex = band.scaleIndex;
            p.ohmsPerPixel = band.ohmsPerPixel;
            return;
        }
    }
    // Above 10 MΩ (or no number at all) the previous scale stays; without one, the coarsest
    // set, so that no plot ever divides by a zero ohms-per-pixel.
    if (!(p.ohmsPerPixel > 0)) {
        const ScaleBand& coarsest = kBands[std::size(kBands) - 1];
        p.scaleIndex = coarsest.scaleIndex;
        p.ohmsPerPixel = coarsest.ohmsPerPixel;
    }
}

}  // namespace ok
