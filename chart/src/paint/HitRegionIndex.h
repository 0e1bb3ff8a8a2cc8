#pragma once
// A grid over the boxes of recorded hit regions, so that a point search tests only the regions
// whose boxes hold the point, in the order of the store.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "paint/ChartHitRegion.h"

namespace chart {

/// The regions of a store filed by the cells of a uniform grid over their boxes
/// (ChartHitRegion::hitBounds). For a point it names, in ascending store order, every region whose
/// box holds the point: those filed in the point's cell and those whose boxes span too many cells
/// to be filed by cell (or have no box). It keeps no reference to the store: after any change of
/// the store it needs building again.
class HitRegionIndex {
 public:
  /// Files the regions of the store; an earlier filing is replaced.
  void build(const std::deque<ChartHitRegion>& regions);

  /// Calls visit(i) with the store index of each region whose box holds (x, y), ascending, until
  /// visit returns false.
  template <class Visit>
  void forEachCandidate(int32_t x, int32_t y, Visit visit) const {
    const uint32_t* cell = nullptr;
    const uint32_t* cellEnd = nullptr;
    const int64_t column = columnOf(x), row = rowOf(y);
    if (column >= 0 && column < m_columns && row >= 0 && row < m_rows) {
      const std::size_t at = static_cast<std::size_t>(row * m_columns + column);
      cell = m_cellRegions.data() + m_cellStarts[at];
      cellEnd = m_cellRegions.data() + m_cellStarts[at + 1];
    }
    const uint32_t* wide = m_wideRegions.data();
    const uint32_t* wideEnd = wide + m_wideRegions.size();
    while (cell != cellEnd || wide != wideEnd) {
      const uint32_t i =
          (wide == wideEnd || (cell != cellEnd && *cell < *wide)) ? *cell++ : *wide++;
      const Box& box = m_boxes[i];
      if (x < box.left || x > box.right || y < box.top || y > box.bottom) continue;
      if (!visit(i)) return;
    }
  }

 private:
  /// A region's inclusive box in whole pixels; left > right for a region that holds no point.
  struct Box {
    int32_t left = 1;
    int32_t top = 1;
    int32_t right = 0;
    int32_t bottom = 0;
  };

  /// The column or row of a coordinate; outside [0, count) beyond the grid.
  int64_t columnOf(double x) const;
  int64_t rowOf(double y) const;

  std::vector<Box> m_boxes;
  /// Per cell, row by row, where its regions start in m_cellRegions; one more entry ends the last.
  std::vector<uint32_t> m_cellStarts;
  std::vector<uint32_t> m_cellRegions;
  /// Regions tested wherever the point lies, ascending.
  std::vector<uint32_t> m_wideRegions;
  double m_originX = 0.0;
  double m_originY = 0.0;
  double m_cellWidth = 1.0;
  double m_cellHeight = 1.0;
  int64_t m_columns = 0;
  int64_t m_rows = 0;
};

}  // namespace chart
