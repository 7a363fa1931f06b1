// The locus over a component beside the classic sweep (sweep_bench.cpp): circuit 5 with
// L = 1 H, C = 100 pF at 15.9 kHz swept over R, its impedance (the inversion of its admittance,
// the costliest form) and its admittance, with as many points as the classic flat resonance.
// Compare per_point with SweepWithFormula's: the sweep over R costs no more a point.
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"
#include "locus/component_locus.h"
#include "locus/plot_scale.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"

namespace {

struct Circuit5OverR {
    ok::HeadlessHost host{{}};
    ok::Machine machine{host};
    ok::Program p{machine};
    ok::ComponentLocusValues values;
    // 1 kΩ ... 7 kΩ in steps of 1 mΩ: six million points.
    ok::SweepBand band{1000, 7000, 0.001f};

    explicit Circuit5OverR(ok::SweptQuantity quantity) {
        p.circuit = ok::CircuitKind::RlcParallel;
        p.values.L = 1;
        p.values.C = 100e-12f;
        p.componentSweep = {ok::Component::Resistance, 15900, 1000, 7000, "", "", "", {}, {}};
        p.sweepDelaySeconds = 0;
        ok::ChooseComponentLocusScale(p, quantity);
        values = ok::ComputeComponentLocusValues(p, quantity);
    }
};

void PerPoint(benchmark::State& state, long points) {
    state.counters["points"] = static_cast<double>(points);
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(points),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ComponentFormulaAlone(benchmark::State& state) {
    Circuit5OverR c(ok::SweptQuantity::Impedance);
    long points = 0;
    for (auto _ : state) {
        points = 0;
        ok::ForEachFrequency(c.band, [&](float x) {
            benchmark::DoNotOptimize(ok::ComponentLocusPoint(c.p, c.values, x));
            ++points;
        });
    }
    PerPoint(state, points);
}

void ComponentSweep(benchmark::State& state, ok::SweptQuantity quantity) {
    Circuit5OverR c(quantity);
    for (auto _ : state) {
        auto pointOf = [&c](float x) { return ok::ComponentLocusPoint(c.p, c.values, x); };
        ok::RunSweep(c.p, ok::Sweep{std::span(&c.band, 1), pointOf, c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

BENCHMARK(ComponentFormulaAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComponentSweep, Z, ok::SweptQuantity::Impedance)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComponentSweep, Y, ok::SweptQuantity::Admittance)->Unit(benchmark::kMillisecond);

}  // namespace
