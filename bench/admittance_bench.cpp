// The admittance sweep beside the classic one, on the same band of the same circuit: circuit 5
// with R = 100 Ω, L = 1 H, C = 100 pF (6,039,210 points), Z as the classic screen plots it and
// Y = 1/Z as the admittance screen does. Per point they should cost the same, within a tenth.
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"
#include "locus/admittance.h"
#include "locus/quantity_plane.h"
#include "locus/rlc_parallel.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"

namespace {

struct Circuit5 {
    ok::HeadlessHost host{{}};
    ok::Machine machine{host};
    ok::Program p{machine};
    ok::RlcParallelValues values;
    ok::AdmittanceValues y;
    ok::SweepBand band;

    Circuit5() {
        p.values.R = 100;
        p.values.L = 1;
        p.values.C = 100e-12f;
        p.ohmsPerPixel = 0.25f;
        p.sweepDelaySeconds = 0;
        values = ok::ComputeRlcParallelValues(p);
        band = ok::RlcParallelBand(values);
        y.G = 1 / p.values.R;
        y.scale = ok::ChoosePlaneScale(2.2 / 100);
    }
};

void PerPoint(benchmark::State& state, long points) {
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(points),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ClassicSweepZ(benchmark::State& state) {
    Circuit5 c;
    const float fres = c.values.fres;
    for (auto _ : state)
        ok::RunSweep(c.p,
                     ok::Sweep{std::span(&c.band, 1),
                               [&c, fres](float f) { return ok::RlcParallelPoint(c.p, fres, f); },
                               c.p.colours.curveColor});
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

void AdmittanceSweepY(benchmark::State& state) {
    Circuit5 c;
    for (auto _ : state)
        ok::RunSweep(c.p,
                     ok::Sweep{std::span(&c.band, 1),
                               [&c](float f) {
                                   return ok::AdmittanceSweepPoint<ok::CircuitKind::RlcParallel>(
                                       c.p, c.y, f);
                               },
                               c.p.colours.curveColor});
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

BENCHMARK(ClassicSweepZ)->Unit(benchmark::kMillisecond);
BENCHMARK(AdmittanceSweepY)->Unit(benchmark::kMillisecond);

}  // namespace
