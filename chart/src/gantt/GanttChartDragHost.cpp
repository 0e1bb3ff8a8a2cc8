/*
 * Answers an interval drag from the chart as it stands at the moment of each call; nothing is
 * cached here, so a drag that refreshes the chart reads its new state next time. Geometry and data
 * queries go straight to m_chart. The tracking calls go to the host's event interface, which
 * sink() looks up, and without that interface they do nothing.
 */
#include "gantt/GanttChartDragHost.h"

#include "gantt/GanttChart.h"

namespace chart {

bool GanttChartDragHost::isHostRuntimeMode() { return m_chart.isHostRuntimeMode(); }

// The span borrows the chart's own list of bars, so a caller must not hold it across a call that
// rebuilds the drawn regions.
std::span<const GanttIntervalRegion> GanttChartDragHost::intervalRegions() {
  return m_chart.drawnRegions().intervals;
}

GanttTimeMapping GanttChartDragHost::timeMapping() {
  const GanttPlotOrigin& origin = m_chart.plotOrigin();
  return GanttTimeMapping{origin.date, origin.x, origin.rightX, origin.pixelsPerSecond};
}

com::ComPtr<IGanttChartValue> GanttChartDragHost::displayedValue(uint64_t valueId) {
  return m_chart.getValue(valueId, true, true);
}

com::ComPtr<IGanttChartInterval> GanttChartDragHost::displayedInterval(uint64_t valueId,
                                                                       uint64_t intervalId) {
  return m_chart.findIntervalInValue(valueId, intervalId, true);
}

core::Date GanttChartDragHost::getBeginOfWholeInterval() {
  return m_chart.getBeginOfWholeInterval();
}

core::Date GanttChartDragHost::getEndOfWholeInterval() { return m_chart.getEndOfWholeInterval(); }

void GanttChartDragHost::refresh() { m_chart.refresh(); }

void GanttChartDragHost::requestRedraw() { m_chart.requestRedraw(); }

com::ComPtr<GanttChartHostEvents> GanttChartDragHost::sink() {
  // Asked for each time: the host may change its site while a drag runs.
  return com::queryInterface<GanttChartHostEvents>(m_chart.extension());
}

bool GanttChartDragHost::hasTrackingSink() { return static_cast<bool>(sink()); }

void GanttChartDragHost::beginTracking() {
  if (auto tracking = sink()) tracking->beginTracking();
}

void GanttChartDragHost::endTracking() {
  if (auto tracking = sink()) tracking->endTracking();
}

// Without a sink the result is 0, which a caller cannot take for the 1 of a completed drag. The
// two zeroed words live only for this call.
int32_t GanttChartDragHost::runTracking() {
  com::ComPtr<GanttChartHostEvents> tracking = sink();
  if (!tracking) return 0;
  int32_t state[2] = {0, 0};
  return tracking->runTracking(state);
}

void GanttChartDragHost::fireIntervalChange(std::vector<core::Value>& params) {
  if (auto tracking = sink()) tracking->fireIntervalChange(params);
}

void GanttChartDragHost::updateTracking() {
  if (auto tracking = sink()) tracking->updateTracking();
}

}  // namespace chart
