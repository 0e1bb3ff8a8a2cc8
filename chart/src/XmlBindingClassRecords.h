#pragma once
// The class records of the component's XML binding classes, for the module's class list. Each
// class makes an XmobTypeBinding (no script name, no category; an outer object is refused) that
// registerXmlBindings hands to the host's type registry. All are of the shared kind.
#include <array>
#include <cstddef>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

inline constexpr std::size_t kXmlBindingRecordCount = 16;

/// The records in link order: scale, axis, label area, palette description, reference line, band,
/// lines and bands, trend line and trend lines, gauge quality band and bands, view settings, chart,
/// dendrogram, pivot chart.
extern const std::array<core::ModuleClassRecord*, kXmlBindingRecordCount> kXmlBindingClassRecords;

constexpr std::span<core::ModuleClassRecord* const> xmlBindingClassRecords() {
  return kXmlBindingClassRecords;
}

}  // namespace chart
