#include "platform/tick_clock.h"

namespace ok {

namespace {
// Ticks per second are 18.20648 = 1820648 / 100000; time is counted in microseconds.
constexpr int64_t kTickNumerator = 1820648;
constexpr int64_t kTickDenominator = 100000LL * 1000000;  // per microsecond
}  // namespace

uint64_t TicksAt(int64_t micros) {
    return static_cast<uint64_t>(micros * kTickNumerator / kTickDenominator);
}

int64_t TickStartMicros(uint64_t tick) {
    const int64_t n = static_cast<int64_t>(tick) * kTickDenominator;
    return (n + kTickNumerator - 1) / kTickNumerator;
}

}  // namespace ok
