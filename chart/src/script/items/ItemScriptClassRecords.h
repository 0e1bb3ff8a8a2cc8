#pragma once
// The class records of the general chart's item script types, for the module's class list.
#include <array>
#include <cstdint>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order, per type its type class (a shared class with the script-type category and its
/// script names) and its value class (an ordinary class, plain or aggregated): "ChartValue",
/// "ChartSeries", "ChartPoint", "ChartPlotArea", "ChartLegendArea", "ChartTitleArea"; then the
/// collections "ChartPoints" and "ChartSeriesCollection", whose type classes carry no category.
inline constexpr int32_t kItemScriptRecordCount = 16;
extern const std::array<core::ModuleClassRecord*, kItemScriptRecordCount> kItemScriptClassRecords;

/// The records as a span; a constant expression, like the other families of the class list.
constexpr std::span<core::ModuleClassRecord* const> itemScriptClassRecords() {
  return kItemScriptClassRecords;
}

}  // namespace chart
