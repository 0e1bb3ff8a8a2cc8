/*
 * Ties the script type to GaugeQualityBand: the constructor passes the band's own script tables to
 * the base class, and makeValue supplies the band when a new value is wanted.
 */
#include "annotations/GaugeQualityBandType.h"

#include "annotations/GaugeQualityBand.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {
const core::TermPair kTypeName{u"GaugeChartQualityBand", u"ПолосаИзмерительнойДиаграммы"};
}  // namespace

GaugeQualityBandType::GaugeQualityBandType()
    : ValueTypeObjectBase(ids::kTYPE_GaugeChartQualityBand, kTypeName,
                          GaugeQualityBand::typeTables(),
                          "IDS_TYPE_PRESENTATION_GAUGEQUALITYBANDTYPE") {}

com::ComPtr<core::IValue> GaugeQualityBandType::makeValue() {
  return makeValueObject<GaugeQualityBand>();
}

HRESULT createGaugeQualityBandTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GaugeQualityBandType>(outer, iid, out);
}

core::ScriptNameList gaugeQualityBandTypeNames() {
  // The array is static so that it outlives the call; the null marks its end.
  static const char16_t* const names[] = {kTypeName.english, kTypeName.russian, nullptr};
  return names;
}

}  // namespace chart
