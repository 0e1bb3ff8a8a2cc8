#pragma once
// The class records of the pivot chart's classes, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the dimension item, the dimension item store and the dimension item collection
/// (each plain or aggregated, no script name), the script types "PivotChartDimensionItem" and
/// "PivotChartDimensionItemCollection" (each refuses an outer object), the data model, the pivot
/// chart and the values of its title, legend and plot areas (plain or aggregated, no script name),
/// then the script types "PivotChart", "PivotChartTitleArea", "PivotChartLegendArea" and
/// "PivotChartPlotArea", then the field and field collection values (plain or aggregated) and
/// their script types "PivotChartField" and "PivotChartFieldCollection", then the exception object
/// of the source translator exception (no outer object), the field tree and the field value
/// registry (both plain or aggregated).
extern const std::array<core::ModuleClassRecord*, 21> kPivotClassRecords;

constexpr std::span<core::ModuleClassRecord* const> pivotClassRecords() {
  return kPivotClassRecords;
}

}  // namespace chart
