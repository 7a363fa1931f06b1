#include "host/tone_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ok {
namespace {

// Rising edges (low to high) in samples [from, to): one per period of a square wave.
int RisingEdges(const std::vector<int16_t>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] > 0;
    return n;
}

TEST(ToneSynth, FrequencyAndDurationOfEachTone) {
    struct Case {
        int hz, ticks, rate;
    };
    for (const Case& c : {Case{1046, 3, 44100}, Case{440, 3, 44100}, Case{698, 5, 44100},
                          Case{523, 5, 48000}, Case{37, 18, 44100}, Case{10000, 1, 22050}}) {
        const auto s = SynthesizeTones({{c.hz, c.ticks}}, c.rate);
        const double seconds = c.ticks / 18.20648;
        EXPECT_EQ(static_cast<double>(s.size()), std::round(seconds * c.rate)) << c.hz;
        // Every period starts with a rising edge but the first (the tone starts high).
        const double periods = seconds * c.hz;
        EXPECT_NEAR(RisingEdges(s, 0, s.size()) + 1, periods, 1.0) << c.hz;
        for (int16_t v : s) ASSERT_TRUE(v == ToneSynth::kAmplitude || v == -ToneSynth::kAmplitude);
    }
}

TEST(ToneSynth, TonesFollowOneAnotherThenSilence) {
    // The farewell tones: C6, A4, F5 for 3, 3 and 5 ticks.
    ToneSynth synth(44100);
    for (Tone t : {Tone{1046, 3}, Tone{440, 3}, Tone{698, 5}}) synth.Push(t);
    EXPECT_FALSE(synth.Idle());
    const int64_t a = synth.SamplesFor(3), c = synth.SamplesFor(5);
    std::vector<int16_t> s(static_cast<size_t>(2 * a + c + 4410));
    // In uneven chunks, as an audio callback asks for them.
    for (size_t at = 0; at < s.size();) {
        const size_t n = std::min<size_t>(s.size() - at, 333);
        synth.Render(s.data() + at, n);
        at += n;
    }
    EXPECT_TRUE(synth.Idle());
    const size_t ends[] = {size_t(a), size_t(2 * a), size_t(2 * a + c)};
    EXPECT_NEAR(RisingEdges(s, 0, ends[0]) + 1, 3 / 18.20648 * 1046, 1.0);
    EXPECT_NEAR(RisingEdges(s, ends[0], ends[1]) + 1, 3 / 18.20648 * 440, 1.0);
    EXPECT_NEAR(RisingEdges(s, ends[1], ends[2]) + 1, 5 / 18.20648 * 698, 1.0);
    EXPECT_NE(s[ends[2] - 1], 0);
    for (size_t i = ends[2]; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
    // The same samples as rendered in one piece.
    EXPECT_EQ(std::vector<int16_t>(s.begin(), s.begin() + ends[2]),
              SynthesizeTones({{1046, 3}, {440, 3}, {698, 5}}, 44100));
}

TEST(ToneSynth, EmptyAndZeroLengthTonesAreSilent) {
    ToneSynth synth(44100);
    synth.Push({440, 0});
    synth.Push({440, -3});
    EXPECT_TRUE(synth.Idle());
    std::vector<int16_t> s(100, 7);
    synth.Render(s.data(), s.size());
    for (int16_t v : s) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace ok
