#pragma once
// The class records of value appearance, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the type class ("ValueAppearance", a shared class with the script-type
/// category; refuses an outer object) and the value class (plain or aggregated).
extern const std::array<core::ModuleClassRecord*, 2> kValueAppearanceClassRecords;

constexpr std::span<core::ModuleClassRecord* const> valueAppearanceClassRecords() {
  return kValueAppearanceClassRecords;
}

}  // namespace chart
