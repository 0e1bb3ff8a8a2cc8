#include "gantt/GanttIntervalIdCounter.h"

#include <limits>

namespace chart {

namespace {
constexpr uint64_t kLargestId = std::numeric_limits<uint64_t>::max();
}  // namespace

uint64_t GanttIntervalIdCounter::newId() { return m_next == kLargestId ? 0 : m_next++; }

uint64_t GanttIntervalIdCounter::file(uint64_t id) {
  if (id == 0) return newId();
  // id + 1 would wrap to 0 for the largest id and hand out 1, 2, ... again.
  if (id >= m_next) m_next = id == kLargestId ? kLargestId : id + 1;
  return id;
}

}  // namespace chart
