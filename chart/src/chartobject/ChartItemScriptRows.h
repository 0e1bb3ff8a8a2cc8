#pragma once
// The script rows that every item type of a chart object's store shares, for the type objects
// that describe them.
#include <cstdint>
#include <span>
#include <vector>

#include "module/ScriptRows.h"
#include "platform/core/Terms.h"

namespace chart {

/// A row the type object answers names, flags and types of (the items serve the reads and
/// writes); a type of the null GUID describes none.
PropertyRow chartItemScriptRow(const core::TermPair& name, bool writable, int32_t id,
                               const GUID& type, bool objectValued = false);

/// The eight shared properties of an item type, its own type, the name of its children's
/// property and its collection type given: Parent, the children, Value, Details, Text,
/// ColorPriority, Color, SecondColor.
std::vector<PropertyRow> chartItemSharedRows(const GUID& itemType, const core::TermPair& itemsName,
                                             const GUID& collectionType);

/// The one property of an item collection type: its read-only Parent of itemType.
PropertyRow chartItemCollectionParentRow(const GUID& itemType);

/// The one method of an item type: Level, giving a number.
std::span<const MethodRow> chartItemMethods();

}  // namespace chart
