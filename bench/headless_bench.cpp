// The whole program through the headless host: start, the main menu, Enter, "j", the end.
#include <benchmark/benchmark.h>

#include "host/headless/headless_run.h"

namespace {

void BM_HeadlessStartThenExit(benchmark::State& state) {
    for (auto _ : state) {
        ok::HeadlessResult r = ok::RunHeadless("{Enter}j");
        if (r.status != 0) {
            state.SkipWithError("the run did not end with status 0");
            break;
        }
        benchmark::DoNotOptimize(r.screen);
    }
}
BENCHMARK(BM_HeadlessStartThenExit)->Unit(benchmark::kMillisecond);

}  // namespace
