// The sweep plans of the parallel circuits: their decades and the bands that cannot advance; the
// points of a fast sweep, whose repetitions leave out their poll points while none has anything
// to do.
#include "locus/sweep.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/capture.h"
#include "host/headless/headless_host.h"
#include "locus/plot_frame.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- frequency plans ---------------------------------------------------------------------------

TEST(SweepPlan, DecadesOfTheParallelCircuits) {
    const SweepPlan rc = DecadePlan(1, 5, 1);
    ASSERT_EQ(rc.size(), 5u);
    const float rcSteps[] = {1, 2, 20, 200, 2000};
    for (size_t i = 0; i < rc.size(); ++i) EXPECT_EQ(rc[i].step, rcSteps[i]);
    EXPECT_EQ(CountSweepPoints(rc), 1895);

    const SweepPlan rl = DecadePlan(2, 6);
    ASSERT_EQ(rl.size(), 5u);
    EXPECT_EQ(rl.front().start, 100);
    EXPECT_EQ(rl.back().end, 10e6f);
    EXPECT_EQ(rl.back().step, 20000);
    EXPECT_EQ(CountSweepPoints(rl), 2255);

    // Each decade ends on its end value, which the next decade plots once more.
    for (const SweepPlan* plan : {&rc, &rl}) {
        for (const SweepBand& band : *plan) {
            float last = NAN;
            int n = 0;
            ForEachFrequency(band, [&](float f) {
                last = f;
                ++n;
            });
            EXPECT_EQ(last, band.end) << band.start;
            EXPECT_EQ(n, band.start == 10 ? 91 : 451) << band.start;
        }
    }
}

TEST(SweepPlan, BandsThatCannotAdvanceEnd) {
    struct Case {
        SweepBand band;
        long points;
    };
    const Case cases[] = {
        {{10, 20, 0}, 1},           // no step
        {{10, 20, -1}, 1},          // backwards
        {{10, 20, NAN}, 1},         // no number
        {{NAN, 20, 1}, 0},          // no start
        {{10, NAN, 1}, 0},          // no end
        {{3e7f, 3.1e7f, 0.1f}, 1},  // too small a step for so high a frequency
        {{INFINITY, INFINITY, 1}, 1},
        {{20, 10, 1}, 0},          // end below start
        {{0.5f, 1.5f, 0.1f}, 10},  // the tenth float addition overshoots 1.5: the end is missed
    };
    for (const Case& c : cases) {
        const SweepBand bands[] = {c.band};
        EXPECT_EQ(CountSweepPoints(bands), c.points) << c.band.start << " " << c.band.step;
    }
}

// --- the points of a fast sweep -----------------------------------------------------------------

// A headless host that wants every poll point, as a host with keys coming at any moment would:
// the sweep then runs every step of every point in full.
class EveryPollHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    std::optional<KeyString> PollKey() override {
        std::optional<KeyString> key = HeadlessHost::PollKey();
        WantPoll(true);
        return key;
    }
};

// A headless host to which a key can arrive from outside, as the window's events do: it wants
// the next poll point only from then on.
class ArrivingKeyHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void Arrive(KeyString key) {
        arrived_ = std::move(key);
        WantPoll(true);
    }
    std::optional<KeyString> PollKey() override {
        if (!arrived_.empty()) return std::exchange(arrived_, KeyString{});
        return HeadlessHost::PollKey();
    }

  private:
    KeyString arrived_;
};

// What a fast sweep leaves: picture, trace, cursor and the points the capture table counts.
struct SweepOutcome {
    std::vector<uint8_t> pixels;
    std::vector<std::string> trace;
    int cursorX, cursorY;
    long points;
};

template <class Host, class Points>
SweepOutcome RunFastSweep(std::span<const SweepBand> plan, Points points, bool secondCurve) {
    test::BasicScreenRig<Host> run;
    Program& p = run.p;
    p.sweepDelaySeconds = 0;
    SweptPoints swept;
    swept.SweepScreenStarts(SweptQuantity::Impedance,
                            [](double) { return std::complex<double>(); });
    p.sweepObserver = &swept;
    auto pointOf = [&points](float f) { return points(f); };
    auto secondOf = [&points](float f) { return points(f + 1000); };
    run.Show([&](Program& p) {
        if (secondCurve)
            RunSweep(p, Sweep{plan, pointOf, 12, 466, secondOf, 13});
        else
            RunSweep(p, Sweep{plan, pointOf, 12});
    });
    const auto& pixels = run.m.surface().Pixels();
    return {{pixels.begin(), pixels.end()},
            run.Trace(),
            run.m.CursorX(),
            run.m.CursorY(),
            swept.Points()};
}

// Skipping the steps of a repetition draws what the steps would: pixels in and beside the
// readout box (cleared at the next point), off the screen, no number, two curves, two bands.
TEST(FastSweep, RepetitionsLeaveWhatEveryStepInFullLeaves) {
    using PointOf = Point (*)(float);
    struct Case {
        const char* name;
        PointOf pointOf;
    };
    const Case cases[] = {
        {"in the readout box",
         [](float f) {
             return Point{155 + f, 470};
         }},
        {"every third in the box",
         [](float f) {
             return static_cast<int>(f) % 3 == 0 ? Point{160, 470 + f / 8} : Point{f * 4, 100};
         }},
        {"on its edges",
         [](float f) {
             return Point{f < 30 ? 154.6f : 240.4f, 465.5f + f / 64};
         }},
        {"off the screen and no number",
         [](float f) {
             return f < 20 ? Point{-5, f} : f < 40 ? Point{NAN, 3} : Point{f, 1e9f};
         }},
        {"beside the box",
         [](float f) {
             return Point{300 + f, 200 - f};
         }},
    };
    const SweepBand plan[] = {{0, 47, 1}, {50, 60, 0.5f}};
    for (const Case& c : cases) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (second ? ", two curves" : ""));
            const SweepOutcome full = RunFastSweep<EveryPollHost>(plan, c.pointOf, second);
            const SweepOutcome fast = RunFastSweep<HeadlessHost>(plan, c.pointOf, second);
            EXPECT_EQ(fast.pixels, full.pixels);
            EXPECT_EQ(fast.trace, full.trace);
            EXPECT_EQ(fast.cursorX, full.cursorX);
            EXPECT_EQ(fast.cursorY, full.cursorY);
            EXPECT_EQ(fast.points, full.points);
            EXPECT_EQ(full.points, 69);
        }
    }
    // The readout box is cleared at every point: of the points in it only the last is left.
    const SweepBand line[] = {{0, 9, 1}};
    const SweepOutcome inBox = RunFastSweep<HeadlessHost>(
        line,
        [](float f) {
            return Point{160 + f, 470};
        },
        false);
    for (int x = 160; x < 169; ++x) EXPECT_NE(inBox.pixels[470 * 640 + x], 12) << x;
    EXPECT_EQ(inBox.pixels[470 * 640 + 169], 12);
}

// A key that arrives while a fast sweep skips the steps of its points is taken in and acted on
// at the next point: F11 makes that point the first with a readout.
TEST(FastSweep, AKeyArrivingInTheMiddleActsAtTheNextPoint) {
    test::BasicScreenRig<ArrivingKeyHost> run;
    Program& p = run.p;
    p.sweepDelaySeconds = 0;
    const SweepBand plan[] = {{1000, 40000, 1000}};
    auto pointOf = [&run](float f) {
        if (f == 20000) run.host.Arrive(ScanKey(scan::F11));
        return Point{f / 100, 100};
    };
    run.Show([&](Program& p) { RunSweep(p, Sweep{plan, pointOf, 12}); });
    const std::vector<std::string> readouts = run.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 20u);
    EXPECT_EQ(readouts.front(), FormatNumber(21, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(40, "####.###kHz"));
    EXPECT_EQ(p.sweepDelaySeconds, kSlowSweepDelaySeconds);
    EXPECT_EQ(run.Ops("key").size(), 1u);
}

}  // namespace
}  // namespace ok
