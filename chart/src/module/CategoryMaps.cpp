/*
 * Holds constant tables of the categories that classes implement and hands each out through a
 * function. A caller gets a bare pointer to the first row and reads on to the end row, since no
 * length goes with it.
 */
#include "module/CategoryMaps.h"

#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/ScriptObjectIds.h"

namespace chart {

namespace {
// The kCategoryMapEnd row must stay last in each table; a new category goes above it, or a reader
// stops before reaching it.
constexpr core::CategoryMapEntry kScriptType[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType}, {core::kCategoryMapEnd, nullptr}};
// Lists the script-type category as well, so these types also count as script types.
constexpr core::CategoryMapEntry kEnumValueType[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType},
    {core::kCategoryImplemented, &ids::kCATID_EnumerationValueType},
    {core::kCategoryMapEnd, nullptr}};
constexpr core::CategoryMapEntry kTypeInfoProvider[] = {
    {core::kCategoryImplemented, &ids::kCATID_TypeInfoProvider}, {core::kCategoryMapEnd, nullptr}};
constexpr core::CategoryMapEntry kGlobalEnumerationsContext[] = {
    {core::kCategoryImplemented, &ids::kCATID_EnumerationsContext},
    {core::kCategoryMapEnd, nullptr}};
// One class can declare several categories, one row for each.
constexpr core::CategoryMapEntry kEnumerationManagerContext[] = {
    {core::kCategoryImplemented, &ids::kCATID_EnumerationsContextType1},
    {core::kCategoryImplemented, &ids::kCATID_EnumerationsContextType2},
    {core::kCategoryImplemented, &ids::kCATID_EnumerationsContextType3},
    {core::kCategoryMapEnd, nullptr}};
}  // namespace

// The tables have static storage, so the returned pointers stay valid without being released.
const core::CategoryMapEntry* scriptTypeCategoryMap() { return kScriptType; }
const core::CategoryMapEntry* enumValueTypeCategoryMap() { return kEnumValueType; }
const core::CategoryMapEntry* typeInfoProviderCategoryMap() { return kTypeInfoProvider; }
const core::CategoryMapEntry* globalEnumerationsContextCategoryMap() {
  return kGlobalEnumerationsContext;
}
const core::CategoryMapEntry* enumerationManagerContextCategoryMap() {
  return kEnumerationManagerContext;
}

}  // namespace chart
