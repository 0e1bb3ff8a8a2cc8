/*
 * Describes a single trend line to scripts: the constructor hands the base class the type id, the
 * name pair and the property tables, and makeValue supplies a new line object on request.
 */
#include "annotations/ChartTrendlineTypeObject.h"

#include "annotations/ChartTrendlineObject.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"ChartTrendline", u"ЛинияТрендаДиаграммы"};
}  // namespace

ChartTrendlineTypeObject::ChartTrendlineTypeObject()
    : ValueTypeObjectBase(ids::kTYPE_ChartTrendline, kTypeName, ChartTrendlineObject::typeTables(),
                          "IDS_TYPE_PRESENTATION_TRENDLINETYPE") {}

com::ComPtr<core::IValue> ChartTrendlineTypeObject::makeValue() {
  return makeValueObject<ChartTrendlineObject>();
}

HRESULT createChartTrendlineTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartTrendlineTypeObject>(outer, iid, out);
}

core::ScriptNameList chartTrendlineTypeNames() {
  // The null entry ends the list, and the array is static so that it outlives the call.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
