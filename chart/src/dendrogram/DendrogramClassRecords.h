#pragma once
// The class records of the dendrogram's classes, for the module's class list.
#include <array>
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// In link order: the item, the item store, the link, the link store, the layout engine and the
/// dendrogram object (each plain or aggregated, no script name), then the script types
/// "DendrogramItem", "DendrogramItemCollection", "DendrogramLink", "DendrogramLinkCollection" and
/// the link collection class, and the script type "Dendrogram".
extern const std::array<core::ModuleClassRecord*, 12> kDendrogramClassRecords;

constexpr std::span<core::ModuleClassRecord* const> dendrogramClassRecords() {
  return kDendrogramClassRecords;
}

}  // namespace chart
