// The fast sweep of circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF (a flat resonance, 6,039,210
// points) on the headless host: its formula alone, the whole sweep, and the sweep with a point
// that costs nothing, which is what the sweep itself costs a point (target: at most 10 ns).
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/headless/headless_host.h"
#include "locus/bode_diagram.h"
#include "locus/divider.h"
#include "locus/rlc_parallel.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "program/program.h"
#include "wien/pass_band.h"
#include "wien/wien_network.h"

namespace {

struct Circuit5 {
    ok::HeadlessHost host{{}};
    ok::Machine machine{host};
    ok::Program p{machine};
    ok::RlcParallelValues values;
    ok::SweepBand band;

    Circuit5() {
        p.values.R = 100;
        p.values.L = 1;
        p.values.C = 100e-12f;
        p.ohmsPerPixel = 0.25f;  // 0 ... 100 Ω across the plot
        p.sweepDelaySeconds = 0;
        values = ok::ComputeRlcParallelValues(p);
        band = ok::RlcParallelBand(values);
    }
};

void PerPoint(benchmark::State& state, long points) {
    state.counters["points"] = static_cast<double>(points);
    state.counters["per_point"] = benchmark::Counter(
        static_cast<double>(points),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SweepFormulaAlone(benchmark::State& state) {
    Circuit5 c;
    long points = 0;
    for (auto _ : state) {
        points = 0;
        ok::ForEachFrequency(c.band, [&](float f) {
            benchmark::DoNotOptimize(ok::RlcParallelPoint(c.p, c.values.fres, f));
            ++points;
        });
    }
    PerPoint(state, points);
}

void SweepWithFormula(benchmark::State& state) {
    Circuit5 c;
    const float fres = c.values.fres;
    for (auto _ : state) {
        ok::RunSweep(c.p,
                     ok::Sweep{std::span(&c.band, 1),
                               [&c, fres](float f) { return ok::RlcParallelPoint(c.p, fres, f); },
                               c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

// The sweep's own work: readout box, pixel, pause, F11/F12 handlers, poll points. The points
// move on by a pixel every 4096 points, as those of a flat resonance do (six million points on a
// curve a few hundred pixels long).
void SweepOverhead(benchmark::State& state) {
    Circuit5 c;
    for (auto _ : state) {
        unsigned n = 0;
        ok::RunSweep(c.p, ok::Sweep{std::span(&c.band, 1),
                                    [&n](float) {
                                        const float step = static_cast<float>(++n >> 12 & 255);
                                        return ok::Point{100 + step, 100 + step};
                                    },
                                    c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

BENCHMARK(SweepFormulaAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepWithFormula)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepOverhead)->Unit(benchmark::kMillisecond);

// The sweeps beyond the classic ones side by side with it, each over circuit 5's six million
// frequencies: what they cost a point against SweepWithFormula (the locus) and against the
// Wien network's pass band (the Bode diagram, two curves a point).
void DividerLocusSweep(benchmark::State& state) {
    Circuit5 c;
    const float fg = c.values.fres;  // a cutoff in the middle of the band
    for (auto _ : state) {
        ok::RunSweep(c.p, ok::Sweep{std::span(&c.band, 1),
                                    [fg](float f) {
                                        const ok::RatioParts r = ok::DividerRatio(true, fg, f);
                                        return ok::DividerPlaneAt(r.re, r.im);
                                    },
                                    c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

void WienPassBandSweep(benchmark::State& state) {
    Circuit5 c;
    c.p.wien.R1 = c.p.wien.R2 = 1000;
    c.p.wien.C1 = c.p.wien.C2 = 100e-9f;
    c.p.wien.U2o = 3.33f;
    const float U1 = 10;
    const auto voltsAt = [&c, U1](float f) {
        return ok::Point{ok::BodeX(f),
                         451 - ok::BodeVoltsScale(c.p.wien.U2o) * ok::WienAt(c.p.wien, U1, f).U2};
    };
    const auto phaseAt = [&c, U1](float f) {
        return ok::Point{ok::BodeX(f),
                         ok::BodePhaseY(ok::WienAt(c.p.wien, U1, f).psi / ok::kPi * 180)};
    };
    for (auto _ : state) {
        ok::RunSweep(c.p, ok::Sweep{std::span(&c.band, 1), voltsAt, c.p.colours.titleColor, 466,
                                    phaseAt, c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

void DividerBodeSweep(benchmark::State& state) {
    Circuit5 c;
    const float fg = c.values.fres, start = 10;
    const auto magnitudeAt = [fg, start](float f) {
        const float x = f / fg;
        return ok::Point{ok::BodeX(f, start), ok::kBodeBottom - 120 / std::sqrt(1 + x * x)};
    };
    const auto phaseAt = [fg, start](float f) {
        return ok::Point{ok::BodeX(f, start), ok::BodePhaseY(-std::atan(f / fg) / ok::kPi * 180)};
    };
    for (auto _ : state) {
        ok::RunSweep(c.p, ok::Sweep{std::span(&c.band, 1), magnitudeAt, c.p.colours.titleColor, 466,
                                    phaseAt, c.p.colours.curveColor});
    }
    PerPoint(state, ok::CountSweepPoints(std::span(&c.band, 1)));
}

BENCHMARK(DividerLocusSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(WienPassBandSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(DividerBodeSweep)->Unit(benchmark::kMillisecond);

}  // namespace
