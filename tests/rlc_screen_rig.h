// The rig of the R/L/C locus screens: a host that presses a key at a given poll, the scheme whose
// roles all differ, R = 1 kΩ on set 3; the exact impedances and where the plane puts them.
#pragma once

#include <optional>
#include <vector>

#include "host/headless/headless_host.h"
#include "locus/sweep.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "program/colour_schemes.h"
#include "program/program.h"
#include "screen_rig.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace rlc_screen_rig {

inline std::vector<float> Frequencies(const SweepBand& band) {
    std::vector<float> out;
    ForEachFrequency(band, [&out](float f) { out.push_back(f); });
    return out;
}

// A host that presses one key by itself at the n-th poll point, so that a key can land in the
// middle of a fast sweep, which takes no virtual time.
class PollCountingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void PressAtPoll(long n, KeyString key) {
        pressAt_ = n;
        key_ = std::move(key);
    }
    bool Pressed() const { return sent_; }
    std::optional<KeyString> PollKey() override {
        if (!sent_ && !key_.empty() && polls_ >= pressAt_) {
            sent_ = true;
            return key_;
        }
        std::optional<KeyString> key = HeadlessHost::PollKey();
        WantPoll(true);  // it counts every poll point
        return key;
    }
    void Present(const Surface&) override { ++polls_; }

  private:
    long polls_ = 0, pressAt_ = 0;
    KeyString key_;
    bool sent_ = false;
};

// The rig on the poll-counting host, in the scheme whose roles all differ, R = 1 kΩ on set 3.
struct Bench : test::BasicScreenRig<PollCountingHost> {
    explicit Bench(std::vector<ScriptKey> keys = {}) : BasicScreenRig(std::move(keys)) {
        p.colours = SchemeColours(SchemeId::FullColour);
        Values(1000, 10e-3f, 1e-6f, 3, 2.5f);
    }
    void Values(float R, float L, float C, int scaleIndex, float ohmsPerPixel) {
        p.values.R = R;
        p.values.L = L;
        p.values.C = C;
        p.scaleIndex = scaleIndex;
        p.ohmsPerPixel = ohmsPerPixel;
    }
    // Pixels of `colour` in the plot area left of the schematic (the phasors use the curve colour
    // too).
    std::vector<Point> PlotPixels(int colour) const {
        std::vector<Point> out;
        for (int y = 17; y <= 462; ++y)
            for (int x = 1; x <= 446; ++x)
                if (Pixel(x, y) == colour)
                    out.push_back({static_cast<float>(x), static_cast<float>(y)});
        return out;
    }
};

}  // namespace rlc_screen_rig
}  // namespace ok
