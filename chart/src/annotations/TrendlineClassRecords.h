#pragma once
// The class records of trend lines, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the trend line's type class ("ChartTrendline", a shared class with the
/// script-type category; refuses an outer object), the trend line class (plain or aggregated),
/// the collection's type class ("ChartTrendlines") and the collection class.
extern const std::array<core::ModuleClassRecord*, 4> kTrendlineClassRecords;

constexpr std::span<core::ModuleClassRecord* const> trendlineClassRecords() {
  return kTrendlineClassRecords;
}

}  // namespace chart
