#pragma once
// The walks from one cell of a Gantt chart to the next on which its rows are built.
#include <cstdint>

namespace chart {

struct IChartItemStore;
class GanttChartData;

/// Walks the cells (point, series) of the shown points and series of two stores in their display
/// order; a cell is shown when empty values are shown or when the active intervals hold one under
/// its key. Keys are (point id << 32) | series id; 0 stands for no cell and comes back when a walk
/// finds nothing. Walking from 0 with nextValueKey until 0 comes back gives the chart's rows: the
/// shown cells, and for a point none of whose cells is shown one key, its last cell.
class GanttCellWalk {
 public:
  GanttCellWalk(IChartItemStore& points, IChartItemStore& series, const GanttChartData& data,
                bool showEmptyValues)
      : m_points(points), m_series(series), m_data(data), m_showEmptyValues(showEmptyValues) {}

  bool isShown(uint64_t key) const;
  uint64_t nextValueKey(uint64_t key) const { return walk(key, true, false); }
  /// The same backwards; a point none of whose cells is shown yields its first cell.
  uint64_t previousValueKey(uint64_t key) const { return walk(key, false, false); }
  /// The same walks with the points stepped among siblings only; 0 at once for a key without point.
  uint64_t nextSiblingValueKey(uint64_t key) const { return walk(key, true, true); }
  uint64_t previousSiblingValueKey(uint64_t key) const { return walk(key, false, true); }
  /// The first (last) shown cell of point; 0 for point 0 or when none is shown.
  uint64_t firstValueKeyOfPoint(uint32_t point) const { return endValueKeyOfPoint(point, true); }
  uint64_t lastValueKeyOfPoint(uint32_t point) const { return endValueKeyOfPoint(point, false); }

 private:
  uint64_t walk(uint64_t key, bool forward, bool siblings) const;
  uint64_t endValueKeyOfPoint(uint32_t point, bool first) const;
  uint32_t stepPoint(uint32_t point, bool forward, bool siblings) const;
  uint32_t stepSeries(uint32_t series, bool forward) const;

  IChartItemStore& m_points;
  IChartItemStore& m_series;
  const GanttChartData& m_data;
  bool m_showEmptyValues;
};

}  // namespace chart
