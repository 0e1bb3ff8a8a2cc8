#pragma once
// The Gantt chart as the carrier of an interval drag: its drawn bars, its time axis, its shown
// data, its refresh and its site's tracking interface.
#include "gantt/GanttChartHostEvents.h"
#include "gantt/GanttIntervalDrag.h"

namespace chart {

class GanttChart;

/// Borrows the chart, which owns it.
class GanttChartDragHost final : public GanttDragHost {
 public:
  explicit GanttChartDragHost(GanttChart& chart) : m_chart(chart) {}

  bool isHostRuntimeMode() override;
  std::span<const GanttIntervalRegion> intervalRegions() override;
  GanttTimeMapping timeMapping() override;
  com::ComPtr<IGanttChartValue> displayedValue(uint64_t valueId) override;
  com::ComPtr<IGanttChartInterval> displayedInterval(uint64_t valueId,
                                                     uint64_t intervalId) override;
  core::Date getBeginOfWholeInterval() override;
  core::Date getEndOfWholeInterval() override;
  /// The layout engine derives the automatic whole interval on every refresh; the chart keeps
  /// no cached one to renew.
  void ensureAutoWholeInterval() override {}
  void refresh() override;
  void requestRedraw() override;

  bool hasTrackingSink() override;
  void beginTracking() override;
  void endTracking() override;
  int32_t runTracking() override;
  void fireIntervalChange(std::vector<core::Value>& params) override;
  void updateTracking() override;

 private:
  com::ComPtr<GanttChartHostEvents> sink();

  GanttChart& m_chart;
};

}  // namespace chart
