// The capture table of the largest sweep: circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF, all its
// 6,039,210 points (about 507 MB of text), as the capture key writes it after the screen has
// swept them: made in memory alone, and saved with its picture into the temporary folder, synced
// (target: 100 MB/s and more; the window writes it beside the program, the headless run while
// it waits).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "host/capture.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "platform/machine.h"
#include "program/program.h"

namespace {

struct Circuit5Table {
    ok::HeadlessHost host{{}};
    ok::Machine machine{host};
    ok::Program p{machine};
    ok::SweptPoints swept;

    // The screen swept once, fast, with the table's observer attached: its formula and its bands
    // are the ones the program hands the capture.
    Circuit5Table() {
        p.values.R = 100;
        p.values.L = 1;
        p.values.C = 100e-12f;
        p.sweepDelaySeconds = 0;
        p.sweepObserver = &swept;
        ok::ShowLocus<ok::CircuitKind::RlcParallel>(p);
    }
};

void Bytes(benchmark::State& state, long long bytes) {
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

// On state.range(0) threads (0: as many as the capture takes).
void TableInMemory(benchmark::State& state) {
    Circuit5Table c;
    if (c.swept.Points() != 6039210) state.SkipWithError("the sweep did not plot its points");
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : ok::TableThreads();
    long long bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        ok::WriteSweptTable(
            c.swept,
            [&bytes](std::string_view piece) {
                benchmark::DoNotOptimize(piece.data());
                bytes += static_cast<long long>(piece.size());
            },
            threads);
    }
    state.counters["threads"] = threads;
    state.counters["points"] = static_cast<double>(c.swept.Points());
    Bytes(state, bytes);
}

void TableSaved(benchmark::State& state) {
    Circuit5Table c;
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("ok_capture_bench_" + std::to_string(::getpid()));
    long long bytes = 0;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const ok::CaptureResult r = ok::SaveCapture(c.machine.surface(), c.swept, dir.string(), 0);
        if (!r.saved) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        bytes = static_cast<long long>(fs::file_size(r.csv));
    }
    fs::remove_all(dir);
    Bytes(state, bytes);
}

BENCHMARK(TableInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0);
BENCHMARK(TableSaved)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
