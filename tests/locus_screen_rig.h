// The rig of the locus screens: a host that presses a key when a pixel turns a colour, in the
// scheme whose roles all differ; where the exact impedance puts a point, and the extreme values.
#pragma once

#include <cmath>
#include <complex>
#include <optional>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "locus/locus_descriptor.h"
#include "platform/surface.h"
#include "program/colour_schemes.h"
#include "screen_rig.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace locus_screen_rig {

// A headless host that can press one key itself the moment a pixel at (or next to) a given place
// turns a given colour:
// a fast sweep takes no virtual time, so a scripted key could never land in the middle of it.
class PressingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;

    void PressWhenPixel(int x, int y, int colour, KeyString key) {
        watchX_ = x;
        watchY_ = y;
        watchColour_ = colour;
        key_ = std::move(key);
    }
    bool Pressed() const { return state_ == State::Sent; }

    std::optional<KeyString> PollKey() override {
        if (state_ == State::Due) {
            state_ = State::Sent;
            return key_;
        }
        std::optional<KeyString> key = HeadlessHost::PollKey();
        WantPoll(true);  // it looks at the screen at every poll point
        return key;
    }
    void Present(const Surface& s) override {
        if (state_ != State::Waiting || key_.empty()) return;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (s.Get(watchX_ + dx, watchY_ + dy) == watchColour_) state_ = State::Due;
    }

  private:
    enum class State { Waiting, Due, Sent };
    State state_ = State::Waiting;
    int watchX_ = 0, watchY_ = 0, watchColour_ = 0;
    KeyString key_;
};

// The rig on the pressing host, in the scheme whose roles all differ, so that a pixel's colour
// tells what drew it.
struct Screen : test::BasicScreenRig<PressingHost> {
    explicit Screen(std::vector<ScriptKey> keys = {}) : BasicScreenRig(std::move(keys)) {
        p.colours = SchemeColours(SchemeId::FullColour);
    }
    // CircuitKind, R and the scale ChoosePlotScale picks for it.
    void Values(int circuit, float R, int scaleIndex, float ohmsPerPixel) {
        p.circuit = static_cast<CircuitKind>(circuit);
        p.values.R = R;
        p.scaleIndex = scaleIndex;
        p.ohmsPerPixel = ohmsPerPixel;
    }
};

// --- the parallel-circuit screens ------------------------------------------------------------

// Where an exact (double) impedance lands on the screen.
inline Point ExactPoint(std::complex<double> Z, double ohmsPerPixel) {
    return {static_cast<float>(40 + Z.real() / ohmsPerPixel),
            static_cast<float>(240 - Z.imag() / ohmsPerPixel)};
}

using test::ColourNear;

// The exact impedances of the parallel circuits.
inline std::complex<double> ExactRcParallel(double R, double C, double f) {
    const std::complex<double> j(0, 1);
    return 1.0 / (1.0 / R + j * 2.0 * M_PI * f * C);
}
inline std::complex<double> ExactRlParallel(double R, double L, double f) {
    const std::complex<double> j(0, 1);
    return 1.0 / (1.0 / R + 1.0 / (j * 2.0 * M_PI * f * L));
}

// What both parallel screens show with R = 1 kΩ on the scale of 2.5 Ω a pixel: a semicircle of
// diameter R on one side of the axis, fg at its far point with the label beside it, the decade
// marks on the curve. `side` is +1 below the axis (capacitive), -1 above it.
struct ParallelScreenCase {
    const char* name;
    void (*show)(Program&);
    float ComponentValues::*reactive;
    float value;
    std::complex<double> (*exact)(double f);
    int side;
    std::vector<double> curveAt, markedAt;
    Point fgLabel;
    const char* highestDecade;
};
inline const ParallelScreenCase kParallelScreens[] = {
    {"R/C",
     [](Program& p) { ShowLocus(p, kRcParallelLocus); },
     &ComponentValues::C,
     100e-9f,
     [](double f) { return ExactRcParallel(1000, 100e-9, f); },
     1,
     {10.0, 50.0, 300.0, 1591.5, 4000.0, 20000.0, 200000.0},
     {10.0, 100.0, 1000.0, 10000.0},
     {224, 445},
     "10kHz"},
    {"R/L",
     [](Program& p) { ShowLocus(p, kRlParallelLocus); },
     &ComponentValues::L,
     0.1f,
     [](double f) { return ExactRlParallel(1000, 0.1, f); },
     -1,
     {120.0, 500.0, 1591.5, 5000.0, 30000.0, 300000.0},
     {100.0, 1000.0, 10000.0, 100000.0},
     {224, 29},
     "10MHz"},
};

// Values no entry should give, and a scale never chosen: the screens still run to the end.
constexpr float kExtremeValues[] = {0, -1, 1e-30f, 3e38f, NAN, INFINITY};

// Shows the screen of `Circuit` (a Screen with Values and Show) for every pair of extreme values
// of R and of its reactive component, with the scale of set 3 and with none chosen: each runs
// to its end, its readouts cleared, with the title and the menu key drawn.
template <class Circuit>
void ShowWithExtremeValues(int circuit, float ComponentValues::*reactive) {
    const std::string_view title = LocusDescriptorFor(static_cast<CircuitKind>(circuit))->title;
    for (float R : kExtremeValues)
        for (float X : kExtremeValues)
            for (float opp : {0.0f, 2.5f}) {
                Circuit c;
                c.Values(circuit, R, opp == 0 ? 0 : 3, opp);
                c.p.values.*reactive = X;
                c.Show();
                SCOPED_TRACE(testing::Message() << "R " << R << ", X " << X << ", " << opp);
                EXPECT_EQ(c.PixelsLeftInReadouts(), 0);
                EXPECT_TRUE(c.Drew(title));
                EXPECT_TRUE(c.Drew("<┘ = zum Menü"));
            }
}

}  // namespace locus_screen_rig
}  // namespace ok
