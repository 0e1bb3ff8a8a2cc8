#pragma once
// The class records of the Gantt chart's model classes, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the colour set (plain or aggregated, no script name); per id kind (value,
/// interval) its type class (shared, with its script names; refuses an outer object) and its value
/// class (plain or aggregated); the same pair for the value, the interval and the link.
extern const std::array<core::ModuleClassRecord*, 11> kGanttClassRecords;

/// A constant expression, so that the module's class list is complete before any static runs.
constexpr std::span<core::ModuleClassRecord* const> ganttClassRecords() {
  return kGanttClassRecords;
}

}  // namespace chart
