#include "platform/com/ModuleLock.h"

#include <atomic>

namespace com {

namespace {
std::atomic<int32_t> g_moduleLocks{0};
}  // namespace

void ModuleLock::lock() { g_moduleLocks.fetch_add(1, std::memory_order_relaxed); }

bool ModuleLock::unlock() {
  // An unbalanced unlock (LockServer(FALSE) without a lock) must not drive the count negative,
  // or a later balanced pair would report the module idle while it is in use.
  int32_t current = g_moduleLocks.load(std::memory_order_relaxed);
  while (current > 0) {
    if (g_moduleLocks.compare_exchange_weak(current, current - 1, std::memory_order_relaxed))
      return true;
  }
  return false;
}

int32_t ModuleLock::count() { return g_moduleLocks.load(std::memory_order_relaxed); }

}  // namespace com
