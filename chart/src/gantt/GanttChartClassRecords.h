#pragma once
// The class records of the Gantt chart object and its script type, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The Gantt chart (plain or aggregated, no script name) and the script type "GanttChart"
/// (shared, with its script names; refuses an outer object).
extern const std::array<core::ModuleClassRecord*, 2> kGanttChartClassRecords;

/// A constant expression, so that the module's class list is complete before any static runs.
constexpr std::span<core::ModuleClassRecord* const> ganttChartClassRecords() { return kGanttChartClassRecords; }

}  // namespace chart
