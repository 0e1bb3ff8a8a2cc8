#pragma once
// The next-interval-id counter of a Gantt chart's own intervals.
#include <cstdint>

namespace chart {

/// Hands out interval ids from 1 up and moves past the ids of intervals that are copied or loaded.
/// The counter never goes down except by restart (a chart whose own intervals are replaced
/// wholesale): erasing intervals keeps it, so that an id a script still holds never comes to name
/// a different interval. At the largest id it stops: new ids are then 0 (no id) rather than
/// wrapping onto ids in use.
class GanttIntervalIdCounter {
 public:
  /// The id the next newId gives, or the largest id when the counter has stopped.
  uint64_t peek() const { return m_next; }
  /// The next id and one step on; 0 once the counter has reached the largest id.
  uint64_t newId();
  /// The id that an interval copied or loaded with id keeps: id itself (the counter moved past
  /// it where needed, stopping at the largest id), or a new id for 0.
  uint64_t file(uint64_t id);
  /// Back to 1, for a chart whose own intervals have all been replaced.
  void restart() { m_next = 1; }

 private:
  uint64_t m_next = 1;
};

}  // namespace chart
