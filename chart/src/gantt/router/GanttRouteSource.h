#pragma once
// What the router reads of the Gantt chart it routes.
#include <cstdint>
#include <vector>

#include "gantt/GanttDataInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

struct IGanttChart;

/// One interval of a row as the router sees it: dates as raw values.
struct RouteInterval {
  uint64_t id = 0;
  uint64_t rowKey = 0;
  uint64_t begin = 0;
  uint64_t end = 0;
  /// Both dates set and Begin not after End.
  bool isValid = false;
};

/// The chart's rows in display order, their intervals from the data in use, and its links.
class GanttRouteSource {
 public:
  virtual ~GanttRouteSource() = default;
  /// The row after key in display order (key 0: the first); 0 when there is none.
  virtual uint64_t nextRowKey(uint64_t key) = 0;
  /// The intervals of a row in the order the chart keeps them.
  virtual std::vector<RouteInterval> rowIntervals(uint64_t rowKey) = 0;
  /// Every link once, counted, in the chart's order.
  virtual std::vector<com::ComPtr<IGanttChartLink>> links() = 0;
};

/// The source over a Gantt chart's main interface (borrowed, not counted).
class GanttChartRouteSource final : public GanttRouteSource {
 public:
  explicit GanttChartRouteSource(IGanttChart* chart) : m_chart(chart) {}

  uint64_t nextRowKey(uint64_t key) override;
  std::vector<RouteInterval> rowIntervals(uint64_t rowKey) override;
  /// The chart files each link under both of its intervals; each is taken at its first entry.
  std::vector<com::ComPtr<IGanttChartLink>> links() override;
  IGanttChart* chart() const { return m_chart; }

 private:
  IGanttChart* m_chart;
};

}  // namespace chart
