#pragma once
// The class record of the Gantt link router, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The router: plain or aggregated, no script name, no category.
extern const std::array<core::ModuleClassRecord*, 1> kGanttRouterClassRecords;

constexpr std::span<core::ModuleClassRecord* const> ganttRouterClassRecords() {
  return kGanttRouterClassRecords;
}

}  // namespace chart
