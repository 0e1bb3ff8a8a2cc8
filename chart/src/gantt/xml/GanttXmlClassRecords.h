#pragma once
// The class records of the Gantt chart's XML binding classes ("GanttChart", "GanttChartValueID",
// "GanttChartIntervalID"), which registerXmlBindings hands to the host's type registry. The time
// scale's binding is recorded with the time scale and not registered.
#include <array>
#include <cstddef>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

inline constexpr std::size_t kGanttXmlClassRecordCount = 3;
extern const std::array<core::ModuleClassRecord*, kGanttXmlClassRecordCount> kGanttXmlClassRecords;

constexpr std::span<core::ModuleClassRecord* const> ganttXmlClassRecords() {
  return kGanttXmlClassRecords;
}

}  // namespace chart
