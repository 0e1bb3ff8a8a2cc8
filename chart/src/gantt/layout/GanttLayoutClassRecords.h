#pragma once
// The class record of the Gantt chart's layout engine, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The layout engine, plain or aggregated, no script name.
extern const std::array<core::ModuleClassRecord*, 1> kGanttLayoutClassRecords;

constexpr std::span<core::ModuleClassRecord* const> ganttLayoutClassRecords() {
  return kGanttLayoutClassRecords;
}

}  // namespace chart
