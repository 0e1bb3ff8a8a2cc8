#include "platform/core/Clock.h"

#include <time.h>

#include <atomic>

#include "platform/core/MicrosecondClock.h"

namespace core {

namespace {

std::atomic<const MicrosecondClock*> g_microsecondClock{nullptr};

}  // namespace

const MicrosecondClock* setMicrosecondClock(const MicrosecondClock* clock) {
  return g_microsecondClock.exchange(clock);
}

uint64_t get_microseconds() {
  if (const MicrosecondClock* clock = g_microsecondClock.load(std::memory_order_acquire))
    return clock->now();
  timespec now{};
  // CLOCK_MONOTONIC cannot fail on Linux with a valid pointer; its origin (boot) is in the past,
  // and the +1 keeps the reading away from 0 even at the origin.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u +
         1u;
}

uint64_t get_milliseconds() { return get_microseconds() / 1000u; }

}  // namespace core
