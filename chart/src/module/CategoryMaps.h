#pragma once
// The class categories that the module's classes declare.
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// Script types: the script-type category.
const core::CategoryMapEntry* scriptTypeCategoryMap();
/// Enumeration value types: the script-type and the enumeration-value-type categories.
const core::CategoryMapEntry* enumValueTypeCategoryMap();
/// The type-information provider: its own category.
const core::CategoryMapEntry* typeInfoProviderCategoryMap();
/// The global enumerations context object.
const core::CategoryMapEntry* globalEnumerationsContextCategoryMap();
/// The type object of the global enumerations context.
const core::CategoryMapEntry* enumerationManagerContextCategoryMap();

}  // namespace chart
