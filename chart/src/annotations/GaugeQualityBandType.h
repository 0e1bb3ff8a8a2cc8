#pragma once
// The type object of the script type "GaugeChartQualityBand" / "ПолосаИзмерительнойДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the band properties from the band rows, presents the type with
/// "IDS_TYPE_PRESENTATION_GAUGEQUALITYBANDTYPE" and makes new bands without owner, bound to it.
/// Counts no references; refuses an outer object.
class GaugeQualityBandType : public com::ObjectRoot<GaugeQualityBandType>,
                             public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<GaugeQualityBandType> kInterfaceMap[] = {
      com::entry<GaugeQualityBandType, core::IType>(),
      com::entry<GaugeQualityBandType, core::IContextDef>(),
      com::entry<GaugeQualityBandType, core::IContextDefExt>()};

  GaugeQualityBandType();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createGaugeQualityBandTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"GaugeChartQualityBand", "ПолосаИзмерительнойДиаграммы", null}.
core::ScriptNameList gaugeQualityBandTypeNames();

}  // namespace chart
