#pragma once
// The catalogue of the 71 system enumerations: per enumeration its type name and the identifiers
// of its three classes (value type, manager, factory type), in the property order of the global
// enumerations context.
#include <array>
#include <cstdint>

#include "enums/EnumItems.h"
#include "platform/com/Guid.h"
#include "platform/core/Terms.h"

namespace chart {

/// One system enumeration. The value type and the factory type both carry the manager's CLSID;
/// values report the value type's CLSID as their type, the manager reports the factory type's.
struct EnumerationDescriptor {
  core::TermPair name;
  /// The pair that name languages 2 and 3 read; null for every enumeration but one.
  const core::TermPair* alias;
  CLSID valueType;
  CLSID manager;
  CLSID factoryType;
  const EnumItemTable* itemTable;

  /// The type name in a name language (0 English, 1 Russian, 2 and 3 the alias words); languages
  /// 2 and up read the alias pair, less 2, when there is one, else whatever core::term_string
  /// answers on the main pair.
  const char16_t* typeName(int32_t language) const;
};

/// Catalogue order: row i is property i of the global enumerations context.
extern const EnumerationDescriptor kEnumerations[kEnumerationCount];

/// The order in which the enumerations' class records are linked into the module's class list:
/// catalogue order, except that ChartLegendPlacement (52) comes before ChartScaleLabelLocation
/// and ChartPlotAreaPlacement (54) before ChartTitleAreaPlacement.
inline constexpr std::array<int32_t, kEnumerationCount> kEnumerationLoadOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 52, 49, 50, 51, 54, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};

}  // namespace chart
