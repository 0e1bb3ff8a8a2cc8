#pragma once
// The reference count of a COM-style object: a 32-bit interlocked counter.
#include <atomic>
#include <cstdint>
#include <limits>

namespace com {

/// Interlocked 32-bit reference count, 0 at construction. AddRef and Release of an object return
/// what increment and decrement return.
class RefCount {
 public:
  RefCount() = default;
  RefCount(const RefCount&) = delete;
  RefCount& operator=(const RefCount&) = delete;

  /// Adds one and returns the new count.
  uint32_t increment() {
    return static_cast<uint32_t>(m_count.fetch_add(1, std::memory_order_relaxed)) + 1u;
  }
  /// Removes one and returns the new count; 0 means the caller destroys the object. Acquire and
  /// release order so that the destroying thread sees every write made under earlier references.
  uint32_t decrement() {
    return static_cast<uint32_t>(m_count.fetch_sub(1, std::memory_order_acq_rel)) - 1u;
  }
  int32_t value() const { return m_count.load(std::memory_order_relaxed); }

  /// Moves the count far from zero while the object is being destroyed, so that AddRef and
  /// Release pairs made by the clean-up code cannot bring it to zero a second time.
  void markDestroying() { m_count.store(kDestroying, std::memory_order_relaxed); }

 private:
  static constexpr int32_t kDestroying = std::numeric_limits<int32_t>::min() / 2;
  std::atomic<int32_t> m_count{0};
};

}  // namespace com
