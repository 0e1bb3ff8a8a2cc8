/*
 * Ties the scale's property table, script names and presentation key to the type object that
 * creates scale values. The constructor passes them to the base class, which leaves makeValue to
 * supply a new ChartScaleObject.
 */
#include "script/ChartScaleTypeObject.h"

#include "platform/core/UncountedObject.h"
#include "script/ChartScaleObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"ChartScale", u"ШкалаДиаграммы"};
}  // namespace

ChartScaleTypeObject::ChartScaleTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartScale, kTypeName, ChartScaleObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHARTSCALETYPE") {}

com::ComPtr<core::IValue> ChartScaleTypeObject::makeValue() {
  return makeValueObject<ChartScaleObject>();
}

HRESULT createChartScaleTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartScaleTypeObject>(outer, iid, out);
}

core::ScriptNameList chartScaleTypeNames() {
  // The closing null marks the end of the list, and static storage keeps the array alive after the
  // call.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
