// The whole circuit-1 locus screen in fast mode, as the student sees it after "s": it has to
// be done well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"

namespace {

template <void (*Show)(ok::Program&)>
void LocusScreen(benchmark::State& state, int circuit) {
    ok::HeadlessHost host({});
    ok::Machine m(host);
    m.SetScreenMode();
    ok::Program p(m);
    p.circuit = static_cast<ok::CircuitKind>(circuit);
    p.values.R = 1000;
    p.values.C = 100e-9f;
    p.values.L = 0.1f;
    p.values.RText = "1kΩ";
    p.values.CText = "100nF";
    p.values.LText = "100mH";
    p.scaleIndex = 3;
    p.ohmsPerPixel = 2.5f;
    for (auto _ : state) {
        Show(p);
        benchmark::DoNotOptimize(m.surface().Pixels().data());
    }
}

void RcParallelScreenFast(benchmark::State& state) {
    LocusScreen<ok::ShowLocus<ok::CircuitKind::RcParallel>>(state, 1);
}
void RlParallelScreenFast(benchmark::State& state) {
    LocusScreen<ok::ShowLocus<ok::CircuitKind::RlParallel>>(state, 2);
}
BENCHMARK(RcParallelScreenFast)->Unit(benchmark::kMillisecond);
BENCHMARK(RlParallelScreenFast)->Unit(benchmark::kMillisecond);

}  // namespace
