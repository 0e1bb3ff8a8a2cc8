#pragma once
// The class records of the chart-object base's shared classes, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the item collection class (plain or aggregated, no script name), the script
/// types "DendrogramTitleArea" and "DendrogramPlotArea" (shared, refusing an outer object) and the
/// value class of the dendrogram's title area.
extern const std::array<core::ModuleClassRecord*, 5> kChartObjectClassRecords;

constexpr std::span<core::ModuleClassRecord* const> chartObjectClassRecords() { return kChartObjectClassRecords; }

}  // namespace chart
