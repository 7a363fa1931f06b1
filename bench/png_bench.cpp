// Writing the screenshot: our PNG encoder on the pictures the program shows (a flat menu, a
// locus screen) and on the worst case, noise in all 16 colours.
#include <benchmark/benchmark.h>

#include <random>

#include "host/headless/headless_run.h"
#include "host/png_encode.h"

namespace {

void EncodeScreen(benchmark::State& state, const ok::Surface& screen) {
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string png = ok::EncodePng(screen);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void EncodePngMenu(benchmark::State& state) {
    EncodeScreen(state, ok::RunHeadless("").screen);
}
void EncodePngLocus(benchmark::State& state) {
    // Circuit 5 with the worked example: R = 1 kΩ, L = 10 mH, C = 1 µF, fast sweep.
    EncodeScreen(state,
                 ok::RunHeadless("51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js").screen);
}
void EncodePngNoise(benchmark::State& state) {
    ok::Surface s;
    std::mt19937 random(1);
    for (int y = 0; y < ok::kScreenHeight; ++y)
        for (int x = 0; x < ok::kScreenWidth; ++x) s.Set(x, y, static_cast<int>(random() % 16));
    EncodeScreen(state, s);
}
BENCHMARK(EncodePngMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodePngLocus)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodePngNoise)->Unit(benchmark::kMicrosecond);

}  // namespace
