#pragma once
// The class records of a Gantt chart's time scale: the scale, its levels, their list and labels,
// their script types and the XML binding of the scale.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

inline constexpr std::size_t kTimeScaleClassRecordCount = 11;
extern const std::array<core::ModuleClassRecord*, kTimeScaleClassRecordCount>
    kTimeScaleClassRecords;

constexpr std::span<core::ModuleClassRecord* const> timeScaleClassRecords() {
  return kTimeScaleClassRecords;
}

}  // namespace chart
