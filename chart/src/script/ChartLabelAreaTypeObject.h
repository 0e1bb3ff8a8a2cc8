#pragma once
// The type object of the script type "ChartLabelArea" / "ОбластьПодписиДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the twelve label-area properties from its rows, presents the type with
/// "IDS_TYPE_PRESENTATION_CHARTLABELAREATYPE" and makes label areas bound to it. Counts no
/// references; refuses an outer object.
class ChartLabelAreaTypeObject : public com::ObjectRoot<ChartLabelAreaTypeObject>,
                                 public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ChartLabelAreaTypeObject> kInterfaceMap[] = {
      com::entry<ChartLabelAreaTypeObject, core::IType>(),
      com::entry<ChartLabelAreaTypeObject, core::IContextDef>(),
      com::entry<ChartLabelAreaTypeObject, core::IContextDefExt>()};

  ChartLabelAreaTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartLabelAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartLabelArea", "ОбластьПодписиДиаграммы", null}.
core::ScriptNameList chartLabelAreaTypeNames();

}  // namespace chart
