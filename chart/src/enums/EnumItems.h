#pragma once
// The items of the 71 system enumerations: what each enumeration's manager is built from.
#include <cstdint>
#include <span>

#include "platform/core/EnumBases.h"

namespace chart {

/// Number of system enumerations.
inline constexpr int32_t kEnumerationCount = 71;

/// The constants one enumeration's manager is built from: its items in display order (numbers
/// distinct, not positions), and its presentation keys matched to items by number. The key
/// table ends with a row whose key is null; every item has one row.
struct EnumItemTable {
  std::span<const core::EnumValItem> items;
  std::span<const core::EnumPresentationKey> keys;
};

/// The item tables in catalogue order (the property order of the global enumerations context).
extern const EnumItemTable kEnumItemTables[kEnumerationCount];

}  // namespace chart
