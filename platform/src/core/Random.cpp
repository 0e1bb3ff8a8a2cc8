#include "platform/core/Random.h"

#include <atomic>

namespace core {

namespace {
std::atomic<uint32_t> g_state{1};
}  // namespace

int32_t nextRandom(uint32_t& state) {
  // Unsigned arithmetic wraps as the library's does; the result never exceeds 15 bits.
  state = state * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

int32_t processRandom() {
  // Two threads drawing at once each get a number of their own.
  uint32_t state = g_state.load(std::memory_order_relaxed);
  uint32_t next = state;
  int32_t value = 0;
  do {
    next = state;
    value = nextRandom(next);
  } while (!g_state.compare_exchange_weak(state, next, std::memory_order_relaxed));
  return value;
}

void seedProcessRandom(uint32_t seed) { g_state.store(seed, std::memory_order_relaxed); }

}  // namespace core
