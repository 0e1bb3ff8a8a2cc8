#pragma once
// The store of a series' value cells.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "engine/ChartValueData.h"
#include "platform/core/ZeroedBlock.h"

namespace chart {

/// Allocates cells in blocks that read as zero bytes. A new cell is all zero bytes, so a cell is
/// made only where its bytes are not zero already: in a large block, cells that stay as made (the
/// summary series' while nothing is folded into it) take no memory, because an unwritten page is
/// the system's zero page. Memory that held cells before is not zero and gets its cells made.
template <class T>
class ValueCellAllocator {
 public:
  using value_type = T;

  ValueCellAllocator() noexcept = default;
  template <class U>
  ValueCellAllocator(const ValueCellAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(core::allocateZeroedBlock(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept {
    core::releaseZeroedBlock(block, n * sizeof(T));
  }

  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  /// A default cell: its bytes are zero (SeriesValueCellsTest checks that making one in zero bytes
  /// writes nothing but zeros), so zero bytes are left as they are and not written.
  template <class U>
  void construct(U* at) {
    if constexpr (std::is_same_v<U, ChartValueData>) {
      if (holdsOnlyZeroBytes(at)) return;
    }
    ::new (static_cast<void*>(at)) U();
  }

  friend bool operator==(const ValueCellAllocator&, const ValueCellAllocator&) { return true; }
  friend bool operator!=(const ValueCellAllocator&, const ValueCellAllocator&) { return false; }

 private:
  static bool holdsOnlyZeroBytes(const void* at) {
    static_assert(sizeof(ChartValueData) % sizeof(uint64_t) == 0, "a cell is whole words");
    uint64_t words[sizeof(ChartValueData) / sizeof(uint64_t)];
    std::memcpy(words, at, sizeof(words));
    uint64_t any = 0;
    for (uint64_t word : words) any |= word;
    return any == 0;
  }
};

/// The cells of one series, one per point in point order.
using SeriesValueCells = std::vector<ChartValueData, ValueCellAllocator<ChartValueData>>;

/// Gives the system back the pages of cells [first, first + count) of one series that hold zero
/// bytes only (cells as made, or holding nothing again): they read the same, and take memory at
/// their next write.
inline void releaseZeroCellPages(ChartValueData* first, std::size_t count) noexcept {
  core::releaseZeroPages(first, count * sizeof(ChartValueData));
}

}  // namespace chart
