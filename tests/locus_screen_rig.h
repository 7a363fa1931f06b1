// The rig of the locus screens: a host that presses a key when a pixel turns a colour, in the
// scheme whose roles all differ; where the exact impedance puts a point, and the extreme values.
#pragma once

#include <cmath>
#include <complex>
#include <optional>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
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

inline bool ColourNear(const test::Run& run, Point at, int colour, int reach = 1) {
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (run.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

// Values no entry should give, and a scale never chosen: the screens still run to the end.
constexpr float kExtremeValues[] = {0, -1, 1e-30f, 3e38f, NAN, INFINITY};

// Shows the screen of `Circuit` (a Screen with Values and Show) for every pair of extreme values
// of R and of its reactive component, with the scale of set 3 and with none chosen.
template <class Circuit>
void ShowWithExtremeValues(int circuit, float ComponentValues::*reactive) {
    for (float R : kExtremeValues)
        for (float X : kExtremeValues)
            for (float opp : {0.0f, 2.5f}) {
                Circuit c;
                c.Values(circuit, R, opp == 0 ? 0 : 3, opp);
                c.p.values.*reactive = X;
                c.Show();
            }
}

}  // namespace locus_screen_rig
}  // namespace ok
