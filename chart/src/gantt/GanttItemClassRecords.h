#pragma once
// The class records of the Gantt chart's points and series, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the point, the series, the point store and the series store (each plain or
/// aggregated, no script name), the two collection classes (plain or aggregated), then the script
/// types "GanttChartPoint", "GanttChartSeries", "GanttChartPointCollection" and
/// "GanttChartSeriesCollection" (each refuses an outer object).
extern const std::array<core::ModuleClassRecord*, 10> kGanttItemClassRecords;

constexpr std::span<core::ModuleClassRecord* const> ganttItemClassRecords() {
  return kGanttItemClassRecords;
}

}  // namespace chart
