#pragma once
// The class records of the Gantt chart's data table, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order, per kind (data column, column collection, value data) its type class (shared,
/// with its script names; refuses an outer object) and its value class (plain or aggregated).
extern const std::array<core::ModuleClassRecord*, 6> kGanttDataTableClassRecords;

/// A constant expression, so that the module's class list is complete before any static runs.
constexpr std::span<core::ModuleClassRecord* const> ganttDataTableClassRecords() {
  return kGanttDataTableClassRecords;
}

}  // namespace chart
