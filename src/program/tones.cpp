/*
 * Rounds note frequencies to whole hertz for PlayTone.
 */
#include "program/tones.h"

#include <cmath>

namespace ok {

// G5, 783.99 Hz, becomes 784.
void PlayNote(Program& p, float hz, int ticks) {
    p.m.PlayTone(static_cast<int>(std::lrint(hz)), ticks);
}

// Four notes, 20 ticks altogether.
void PlayEndJingle(Program& p) {
    for (float hz : {note::C5, note::G5, note::C5, note::E5}) PlayNote(p, hz, 5);
}

}  // namespace ok
