// Delay(0.2) on the window host's real tick clock: four ticks, 219.7 ms, when it starts on a tick
// boundary as one delay after another does. Needs a display (tools/bench_window.sh gives it one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/window/window_host.h"
#include "platform/machine.h"

namespace {

void BM_WindowDelay200ms(benchmark::State& state) {
    ok::WindowHost::OpenError error{};
    std::string why;
    auto host = ok::WindowHost::Open(1, true, ok::Language::German, error, why);
    if (!host) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    ok::Machine m(*host);
    m.Delay(0.03f);  // start on a tick boundary
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        m.Delay(0.2f);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    if (ms.empty()) return;
    state.counters["min_ms"] = *std::min_element(ms.begin(), ms.end());
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}
BENCHMARK(BM_WindowDelay200ms)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
