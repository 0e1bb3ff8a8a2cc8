#pragma once
// The class records of the general chart's value types and of the chart's persisted sub-objects,
// for the module's class list.
#include <array>
#include <cstdint>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

inline constexpr int32_t kValueTypeRecordCount = 12;

/// In link order: per value type ("ChartAxis", "ChartLabelArea", "ChartScale",
/// "ChartColorPaletteDescription", "ChartsViewSettings") its type class (a shared class with the
/// script-type category and its script names; refuses an outer object) and its value class (an
/// ordinary class, plain or aggregated); then the tooltip settings and the id-to-value map
/// (ordinary classes, plain or aggregated).
extern const std::array<core::ModuleClassRecord*, kValueTypeRecordCount> kValueTypeClassRecords;

/// The records as a span; a constant expression, like the other families of the class list.
constexpr std::span<core::ModuleClassRecord* const> valueTypeClassRecords() {
  return kValueTypeClassRecords;
}

}  // namespace chart
