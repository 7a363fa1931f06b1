// The entries of a locus over a component at a fixed frequency: the frequency and the range of the
// varying component, on the value panel below R, L and C. Each reads a number, then its unit
// letter, as the component entries do. A value that is 0 or negative, or a range whose start lies
// above its end, is refused with a note in the lower panel and asked for again; nothing of it is
// stored. An empty line (or one without a number) leaves the sequence (BackToMenu), as the
// component entries do.
#pragma once

#include "program/program.h"

namespace ok {

// The panel's rows of the frequency and of the range's start and end.
inline constexpr int kFrequencyRow = 10, kRangeFromRow = 12, kRangeToRow = 14;

// The frequency with "k" or "M" (kHz, MHz) or none (Hz) into p.componentSweep.
void EnterSweepFrequency(Program& p);
// The start and end of p.componentSweep.varying's range, with that component's unit letters.
void EnterComponentRange(Program& p);

}  // namespace ok
