#pragma once
// The class records of a Gantt chart's time scale: the scale and its level.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

extern const std::array<core::ModuleClassRecord*, 2> kTimeScaleClassRecords;

constexpr std::span<core::ModuleClassRecord* const> timeScaleClassRecords() { return kTimeScaleClassRecords; }

}  // namespace chart
