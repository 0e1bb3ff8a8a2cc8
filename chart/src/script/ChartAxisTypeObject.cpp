/*
 * Builds the axis type object from the same row tables the axis value object dispatches on, so a
 * property added there shows up in the type as well, and creates new axis values on request.
 */
#include "script/ChartAxisTypeObject.h"

#include "platform/core/UncountedObject.h"
#include "script/ChartAxisObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"ChartAxis", u"ОсьДиаграммы"};
}  // namespace

ChartAxisTypeObject::ChartAxisTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartAxis, kTypeName, ChartAxisObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHARTAXISTYPE") {}

com::ComPtr<core::IValue> ChartAxisTypeObject::makeValue() {
  return makeValueObject<ChartAxisObject>();
}

HRESULT createChartAxisTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartAxisTypeObject>(outer, iid, out);
}

// The array is static, so the list stays valid after the call returns.
core::ScriptNameList chartAxisTypeNames() {
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
