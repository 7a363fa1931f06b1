#include "host/tone_synth.h"

namespace ok {

ToneSynth::ToneSynth(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 44100) {}

void ToneSynth::Push(Tone tone) {
    if (tone.ticks <= 0) return;  // a tone of no length sounds nothing
    queue_.push_back(tone);
}

int64_t ToneSynth::SamplesFor(int ticks) const {
    if (ticks <= 0) return 0;
    // ticks / 18.20648 seconds, rounded to the nearest sample.
    return (static_cast<int64_t>(ticks) * rate_ * 100000 + 910324) / 1820648;
}

void ToneSynth::StartNext() {
    while (left_ == 0 && !queue_.empty()) {
        const Tone t = queue_.front();
        queue_.pop_front();
        hz_ = t.hz;
        left_ = SamplesFor(t.ticks);
        phase_ = 0;  // every tone starts on a rising edge
    }
}

void ToneSynth::Render(int16_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (left_ == 0) StartNext();
        if (left_ == 0) {
            out[i] = 0;
            continue;
        }
        // The phase runs through one period in `rate_` steps of `hz_`: the wave is high for the
        // first half of each period. Whole numbers keep the average frequency exact.
        out[i] = phase_ * 2 < rate_ ? kAmplitude : static_cast<int16_t>(-kAmplitude);
        phase_ += hz_;
        while (phase_ >= rate_) phase_ -= rate_;
        --left_;
    }
}

std::vector<int16_t> SynthesizeTones(const std::vector<Tone>& tones, int sampleRate) {
    ToneSynth synth(sampleRate);
    int64_t total = 0;
    for (const Tone& t : tones) {
        synth.Push(t);
        total += synth.SamplesFor(t.ticks);
    }
    std::vector<int16_t> samples(static_cast<size_t>(total));
    synth.Render(samples.data(), samples.size());
    return samples;
}

}  // namespace ok
