#include <benchmark/benchmark.h>

#include "platform/raster.h"

namespace ok {
namespace {

// Clearing the whole screen to the background, as every new screen does.
void BM_FillBoxFullScreen(benchmark::State& state) {
    Surface s;
    int colour = 0;
    for (auto _ : state) {
        RasterFill(s, 0, 0, 639, 479, colour++);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FillBoxFullScreen);

// A dotted grid line across the screen whose ends lie far outside it.
void BM_StyledLongLine(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        RasterLine(s, -100000000, -30000000, 100000000, 30000000, 7, 0xAAAA);
        RasterLine(s, 0, 0, 639, 479, 7, 0xEEEE);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StyledLongLine);

// Filling the plot frame area inside an outline.
void BM_FloodFillLargeRegion(benchmark::State& state) {
    Surface s;
    RasterBox(s, 10, 10, 629, 469, 4);
    int colour = 1;
    for (auto _ : state) {
        RasterFlood(s, 320, 240, colour, 4);
        colour = colour == 1 ? 2 : 1;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FloodFillLargeRegion);

// The R/C parallel schematic of the mini sketches, then a phasor with its turned arrow head.
void BM_SchematicTurtle(benchmark::State& state) {
    Surface s;
    TurtleState turtle;
    for (auto _ : state) {
        int cx = 330, cy = 240;
        RunTurtle(s, turtle, cx, cy, "TA0BR2R10U12R15U5R20D10L20U5BR20R15D12R10");
        RunTurtle(s, turtle, cx, cy, "BL60D12R21U8R1D16R1NU16L2U8BR5U8R1D16R1NU16L2U8R24");
        RunTurtle(s, turtle, cx, cy, "BM485,260TA70R70TA85NL7TA55NL7TA0");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SchematicTurtle);

void BM_ArcAndCircle(benchmark::State& state) {
    Surface s;
    for (auto _ : state) {
        RasterArc(s, 575, 240, 45.0f, 3, 3.14f, 0.0f);
        RasterCircle(s, 320, 240, 41.0f, 3);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ArcAndCircle);

}  // namespace
}  // namespace ok
