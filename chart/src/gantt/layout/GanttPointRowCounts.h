#pragma once
// How many rows of the row walk each point has, for the caption rows that a point's rows share.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gantt/layout/GanttLayoutSource.h"

namespace chart {

/// The point ids of the rows, sorted: a flat list, where a tree or hash table of one entry per
/// point would take several times the memory.
class PointRowCounts {
 public:
  explicit PointRowCounts(const std::vector<GanttValuePosition>& positions) {
    m_points.reserve(positions.size());
    for (const GanttValuePosition& position : positions) m_points.push_back(position.pointId);
    std::sort(m_points.begin(), m_points.end());
  }
  /// The rows of the point; 0 for a point without rows.
  int32_t rowsOf(uint32_t pointId) const {
    const auto [first, last] = std::equal_range(m_points.begin(), m_points.end(), pointId);
    return static_cast<int32_t>(last - first);
  }

 private:
  std::vector<uint32_t> m_points;
};

}  // namespace chart
