#pragma once
// The type object of the script type "ChartTrendline" / "ЛинияТрендаДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the trend line's 13 properties from its rows, presents the type with
/// "IDS_TYPE_PRESENTATION_TRENDLINETYPE" and makes detached trend lines. Declares no methods;
/// counts no references; refuses an outer object.
class ChartTrendlineTypeObject : public com::ObjectRoot<ChartTrendlineTypeObject>,
                                 public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ChartTrendlineTypeObject> kInterfaceMap[] = {
      com::entry<ChartTrendlineTypeObject, core::IType>(),
      com::entry<ChartTrendlineTypeObject, core::IContextDef>(),
      com::entry<ChartTrendlineTypeObject, core::IContextDefExt>()};

  ChartTrendlineTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartTrendlineTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartTrendline", "ЛинияТрендаДиаграммы", null}.
core::ScriptNameList chartTrendlineTypeNames();

}  // namespace chart
