#pragma once
// The class records of the chart-object base's shared classes, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the item collection class (plain or aggregated, no script name), the script
/// types "DendrogramTitleArea" and "DendrogramPlotArea" (shared, refusing an outer object) and the
/// value classes of the dendrogram's title and plot areas; then the Gantt chart's title and legend
/// area types and their value classes, then its plot area type and value class.
extern const std::array<core::ModuleClassRecord*, 11> kChartObjectClassRecords;

constexpr std::span<core::ModuleClassRecord* const> chartObjectClassRecords() {
  return kChartObjectClassRecords;
}

}  // namespace chart
