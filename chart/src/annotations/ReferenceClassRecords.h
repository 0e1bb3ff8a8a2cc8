#pragma once
// The class records of reference lines and bands and of their collections, for the module's
// class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the line's type class ("ChartReferenceLine", a shared class with the
/// script-type category; refuses an outer object) and the line class (plain or aggregated); the
/// same for the band ("ChartReferenceBand"), for the line collection ("ChartReferenceLines") and
/// for the band collection ("ChartReferenceBands").
extern const std::array<core::ModuleClassRecord*, 8> kReferenceClassRecords;

constexpr std::span<core::ModuleClassRecord* const> referenceClassRecords() {
  return kReferenceClassRecords;
}

}  // namespace chart
