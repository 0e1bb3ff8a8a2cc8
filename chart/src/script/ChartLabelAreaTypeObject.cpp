/*
 * Ties the script type to its value class: the type object hands its base the identifier, names
 * and property tables and makes new label areas on request, and one name pair serves both the type
 * object and the list of script names.
 */
#include "script/ChartLabelAreaTypeObject.h"

#include "platform/core/UncountedObject.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"ChartLabelArea", u"ОбластьПодписиДиаграммы"};
}  // namespace

ChartLabelAreaTypeObject::ChartLabelAreaTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartLabelArea, kTypeName, ChartLabelAreaObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_CHARTLABELAREATYPE") {}

com::ComPtr<core::IValue> ChartLabelAreaTypeObject::makeValue() {
  return makeValueObject<ChartLabelAreaObject>();
}

HRESULT createChartLabelAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartLabelAreaTypeObject>(outer, iid, out);
}

core::ScriptNameList chartLabelAreaTypeNames() {
  // The null entry ends the list, and static storage keeps the array valid after the call.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
