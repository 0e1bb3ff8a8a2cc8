#pragma once
// The one set of bounds on what any path (script, binary stream, XML form, change delta) may make:
// series, points, value cells, links; and the checks that raise the component's error before
// anything changes or is allocated.
#include <cstddef>
#include <cstdint>
#include <limits>

namespace chart {

/// The most series, and the most points, a chart holds.
inline constexpr int32_t kMaxCollectionCount = 1000000;
/// The most value cells (series x points) a chart holds: a hostile count must not exhaust memory.
inline constexpr int64_t kMaxValueCells = int64_t{1} << 23;
/// The most links a Gantt chart holds, made by any path (script, binary stream, XML).
inline constexpr int64_t kMaxLinkCount = kMaxCollectionCount;
/// The most code units a stored text holds, made by any path. The drawing target draws the first
/// 2^20 code units of a longer text; scripts have stored 16M-character strings, so no real chart
/// is refused.
inline constexpr uint32_t kMaxTextLength = uint32_t{1} << 24;
/// A series or point count whose records a stored form (binary or XML) does not carry, and the
/// value cells of a binary form that carries none, cost memory without costing input bytes: every
/// reader holds them to these.
inline constexpr int32_t kMaxCountWithoutRecords = 1 << 16;
inline constexpr int64_t kMaxCellsWithoutData = int64_t{1} << 18;

/// Raises "Too many series or points" unless 0 <= count <= kMaxCollectionCount and
/// count x otherCount stays within kMaxValueCells.
void checkCollectionCount(int64_t count, int64_t otherCount);
/// Raises "Too many series or points" unless an item inserted at index into a list of count (an
/// index beyond the end fills the gap up to it) leaves a count that checkCollectionCount takes.
void checkInsertRoom(int64_t index, int32_t count, int64_t otherCount);
/// Raises "Too many links" unless a chart holding count links may take one more.
void checkLinkCountRoom(int64_t count);
/// Raises "Text too long" unless a text of length code units may be stored.
void checkTextLength(std::size_t length);
/// Raises the series or point index error unless 0 <= index < count.
void checkCollectionIndex(int64_t index, int32_t count, bool series);

/// The identifier that names no series or point: the change log's reference before the first
/// item, and what the identifier getters answer for an index without an item. No item has it.
inline constexpr int64_t kNoItemIdentifier = -1;

/// Raises "no identifier is left": the counter has handed out the largest identifier.
[[noreturn]] void throwIdentifiersExhausted();

/// The identifier of the k-th new entry (k = 1 for the lowest new index): a given id goes to the
/// last new entry only (identifiers stay unique when a recorded insertion lies beyond the end);
/// otherwise with idsRestored a provisional one below the unchanged counter (the caller restores
/// the real ones next), else the counter's next value. An identifier beyond the int64 range is
/// refused with throwIdentifiersExhausted before the counter changes.
inline int64_t newEntryId(int64_t& counter, bool idsRestored, const int64_t* id, int32_t k,
                          bool last) {
  if (id && last) return *id;
  if (idsRestored) {
    if (counter < std::numeric_limits<int64_t>::min() + (k - 1)) throwIdentifiersExhausted();
    return counter - (k - 1);
  }
  if (counter == std::numeric_limits<int64_t>::max()) throwIdentifiersExhausted();
  return ++counter;
}

}  // namespace chart
