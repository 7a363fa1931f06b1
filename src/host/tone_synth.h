// The PC speaker as a sample generator: a first-in first-out queue of (frequency, duration in
// ticks) turned into a square wave, one tone after the other, silence when the queue is empty.
// It knows nothing of SDL, so that what the speaker plays can be checked sample by sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace ok {

struct Tone {
    int hz = 0;
    int ticks = 0;
};

class ToneSynth {
  public:
    static constexpr int16_t kAmplitude = 6000;

    explicit ToneSynth(int sampleRate);

    // Appends a tone; it sounds once every tone before it has ended.
    void Push(Tone tone);
    // Fills `out` with the next `count` samples (mono, signed 16 bit).
    void Render(int16_t* out, size_t count);
    // True when nothing is sounding and nothing is queued.
    bool Idle() const { return queue_.empty() && left_ == 0; }
    // Number of samples a tone of `ticks` lasts at this sample rate.
    int64_t SamplesFor(int ticks) const;

  private:
    void StartNext();

    int rate_;
    std::deque<Tone> queue_;
    int hz_ = 0;         // the sounding tone
    int64_t left_ = 0;   // samples of it still to come
    int64_t phase_ = 0;  // 0 .. rate_-1: where in the period the wave stands, in 1/hz_/rate_
};

// The samples of `tones` played one after the other from silence (a convenience for checks).
std::vector<int16_t> SynthesizeTones(const std::vector<Tone>& tones, int sampleRate);

}  // namespace ok
