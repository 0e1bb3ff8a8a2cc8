#pragma once
// The class records of gauge quality bands, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the band's type class ("GaugeChartQualityBand", a shared class with the
/// script-type category; refuses an outer object), the band class (plain or aggregated), the
/// collection's type class ("GaugeChartQualityBands") and the collection class.
extern const std::array<core::ModuleClassRecord*, 4> kGaugeQualityBandClassRecords;

constexpr std::span<core::ModuleClassRecord* const> gaugeQualityBandClassRecords() {
  return kGaugeQualityBandClassRecords;
}

}  // namespace chart
