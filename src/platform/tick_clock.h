// The machine's timer ticks on a clock of microseconds, the same arithmetic in every host: the
// ticks at a moment, and the first moment of a tick. The timer runs at 18.20648 ticks a second.
#pragma once

#include <cstdint>

namespace ok {

// Ticks at `micros` microseconds since the start (rounded down), and the first moment of tick n.
uint64_t TicksAt(int64_t micros);
int64_t TickStartMicros(uint64_t tick);

}  // namespace ok
