// The tone signals: the notes of the tone table and the end jingle of a sequence.
#pragma once

#include "program/program.h"

namespace ok {

// The notes of the tone signals (Hz). A tone sounds at the note's frequency rounded to the
// nearest integer, halves to even (PlayNote).
namespace note {
inline constexpr float A4 = 440.0f;
inline constexpr float C5 = 523.25f;
inline constexpr float E5 = 659.26f;
inline constexpr float F5 = 698.46f;
inline constexpr float G5 = 783.99f;
inline constexpr float C6 = 1046.5f;
}  // namespace note

// Queues one note of the tone table for `ticks` timer ticks.
void PlayNote(Program& p, float hz, int ticks);
// C5, G5, C5, E5, five ticks each: a sequence is complete.
void PlayEndJingle(Program& p);

}  // namespace ok
