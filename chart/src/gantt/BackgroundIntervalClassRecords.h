#pragma once
// The class records of a Gantt chart's background intervals: the interval and the collection,
// and their two script types.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

extern const std::array<core::ModuleClassRecord*, 4> kBackgroundIntervalClassRecords;

constexpr std::span<core::ModuleClassRecord* const> backgroundIntervalClassRecords() {
  return kBackgroundIntervalClassRecords;
}

}  // namespace chart
