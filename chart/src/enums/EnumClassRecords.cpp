/*
 * Builds the constant list of class records for the enumerations and their global context. A
 * template gives each catalogue row three records whose creators lead to EnumClasses.cpp, and
 * makeRecordList places their addresses behind the two context records in load order. Everything
 * is constant-initialised, so the list is complete before any run-time initialiser reads it.
 */
#include "enums/EnumClassRecords.h"

#include <array>
#include <cstddef>
#include <utility>

#include "enums/EnumCatalogue.h"
#include "enums/EnumClasses.h"
#include "enums/EnumerationsContextObject.h"
#include "enums/EnumerationsContextTypeObject.h"
#include "module/CategoryMaps.h"
#include "module/ModuleStatics.h"
#include "platform/com/ids/ChartEnumerationIds.h"

namespace chart {

namespace {

/// The three records of catalogue row Index.
template <int32_t Index>
struct EnumerationRecords {
  // Of the three records only this one passes a name list. It passes the function, not the names,
  // so they are built when asked for and the record stays a constant.
  static constinit inline core::ModuleClassRecord valueType = core::makeClassRecord(
      kEnumerations[Index].valueType, &createEnumValueTypeOf<Index>, core::ClassKind::Shared,
      kModuleName, &enumValueTypeCategoryMap, &enumerationTypeNamesOf<Index>);
  static constinit inline core::ModuleClassRecord factoryType =
      core::makeClassRecord(kEnumerations[Index].factoryType, &createEnumFactoryTypeOf<Index>,
                            core::ClassKind::Shared, kModuleName, &scriptTypeCategoryMap);
  static constinit inline core::ModuleClassRecord manager =
      core::makeClassRecord(kEnumerations[Index].manager, &createEnumManagerOf<Index>,
                            core::ClassKind::Shared, kModuleName);
};

constinit core::ModuleClassRecord g_contextTypeRecord = core::makeClassRecord(
    ids::kCLSID_EnumerationsContextType, &createEnumerationsContextTypeObject,
    core::ClassKind::Shared, kModuleName, &enumerationManagerContextCategoryMap);
constinit core::ModuleClassRecord g_contextRecord = core::makeClassRecord(
    ids::kCLSID_EnumerationsContext, &createEnumerationsContextObject, core::ClassKind::Object,
    kModuleName, &globalEnumerationsContextCategoryMap);

using RecordList = std::array<core::ModuleClassRecord*, kEnumerationRecordCount>;

template <std::size_t... Position>
constexpr RecordList makeRecordList(std::index_sequence<Position...>) {
  RecordList list{};
  list[0] = &g_contextTypeRecord;
  list[1] = &g_contextRecord;
  // The comma fold runs left to right, so next rises predictably: row 52, at load position 49,
  // fills slots 149 to 151, and 2 + 71 * 3 uses up all 215.
  std::size_t next = 2;
  ((list[next++] = &EnumerationRecords<kEnumerationLoadOrder[Position]>::valueType,
    list[next++] = &EnumerationRecords<kEnumerationLoadOrder[Position]>::factoryType,
    list[next++] = &EnumerationRecords<kEnumerationLoadOrder[Position]>::manager),
   ...);
  return list;
}

}  // namespace

// The header's extern declaration gives this const array external linkage.
constinit const RecordList kEnumerationClassRecords =
    makeRecordList(std::make_index_sequence<kEnumerationCount>());

}  // namespace chart
