#pragma once
// The class records of the Gantt chart object and its script type, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The Gantt chart (plain or aggregated, no script name), the script type "GanttChart" (shared,
/// with its script names; refuses an outer object), and the data-table row source and its rows
/// (plain or aggregated).
extern const std::array<core::ModuleClassRecord*, 4> kGanttChartClassRecords;

/// A constant expression, so that the module's class list is complete before any static runs.
constexpr std::span<core::ModuleClassRecord* const> ganttChartClassRecords() {
  return kGanttChartClassRecords;
}

}  // namespace chart
