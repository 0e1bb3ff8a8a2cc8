#pragma once
// The module's class records: every class of the component that the host can create, in the one
// order in which they are linked into the module's class list. The table names the classes of
// every layer, so it lies with the façade.
#include <span>

#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// Class records that belong together, in link order.
struct ClassFamily {
  const char* name;
  std::span<core::ModuleClassRecord* const> records;
};

/// The families in link order. The class list runs from the last record linked to the first, so
/// the first record of the first family ends the list: the chart engine's when it is built, then
/// the type-information provider's.
std::span<const ClassFamily> moduleClassFamilies();
/// Every record of every family, in link order.
std::span<core::ModuleClassRecord* const> moduleClassRecords();

}  // namespace chart
