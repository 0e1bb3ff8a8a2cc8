/*
 * Finds the next, previous, first or last shown cell of a chart by stepping series within a point
 * and then points. The point and series stores give the display order, the chart data tells
 * whether a cell holds intervals, and id 0 stands for "before the start" as well as "past the
 * end".
 */
#include "gantt/GanttCellWalk.h"

#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChartData.h"

namespace chart {

namespace {

uint64_t keyOf(uint32_t point, uint32_t series) { return (uint64_t{point} << 32) | series; }

}  // namespace

bool GanttCellWalk::isShown(uint64_t key) const {
  return m_showEmptyValues || m_data.hasIntervals(key);
}

uint32_t GanttCellWalk::stepPoint(uint32_t point, bool forward, bool siblings) const {
  if (siblings)
    return forward ? m_points.getNextShownSiblingId(point)
                   : m_points.getPreviousShownSiblingId(point);
  return forward ? m_points.getNextShownId(point) : m_points.getPreviousShownId(point);
}

uint32_t GanttCellWalk::stepSeries(uint32_t series, bool forward) const {
  return forward ? m_series.getNextShownId(series) : m_series.getPreviousShownId(series);
}

uint64_t GanttCellWalk::walk(uint64_t key, bool forward, bool siblings) const {
  const uint32_t ownPoint = static_cast<uint32_t>(key >> 32);
  uint32_t point = ownPoint;
  if (point == 0) {
    if (siblings) return 0;
    point = stepPoint(0, forward, false);
  }
  // The first series going forward, the last going backward: what a step from 0 gives.
  const uint32_t startSeries = stepSeries(0, forward);
  uint32_t series = stepSeries(static_cast<uint32_t>(key), forward);
  // The point's series are used up, so the walk goes on with the next point from the first series
  // in the walking direction.
  if (series == 0) {
    series = startSeries;
    point = stepPoint(point, forward, siblings);
  }
  // Without a shown series no cell is shown at any point.
  if (series == 0) return 0;
  while (point != 0) {
    uint32_t tried = series;
    for (uint32_t s = series; s != 0; s = stepSeries(s, forward)) {
      if (isShown(keyOf(point, s))) return keyOf(point, s);
      tried = s;
    }
    // A point without a shown cell still yields its last tried cell and so keeps a row. The
    // starting point is exempt: it has had its row, and returning it again would make the walk
    // repeat.
    if (point != ownPoint) return keyOf(point, tried);
    series = startSeries;
    point = stepPoint(point, forward, siblings);
  }
  return 0;
}

uint64_t GanttCellWalk::endValueKeyOfPoint(uint32_t point, bool first) const {
  if (point == 0) return 0;
  for (uint32_t s = stepSeries(0, first); s != 0; s = stepSeries(s, first))
    if (isShown(keyOf(point, s))) return keyOf(point, s);
  return 0;
}

}  // namespace chart
