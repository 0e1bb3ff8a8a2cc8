#pragma once
// The type object of the script type "ChartAxis" / "ОсьДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the axis properties from the axis rows, presents the type with
/// "IDS_TYPE_PRESENTATION_CHARTAXISTYPE" and makes free-standing axes bound to it. Counts no
/// references; refuses an outer object.
class ChartAxisTypeObject : public com::ObjectRoot<ChartAxisTypeObject>,
                            public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ChartAxisTypeObject> kInterfaceMap[] = {
      com::entry<ChartAxisTypeObject, core::IType>(),
      com::entry<ChartAxisTypeObject, core::IContextDef>(),
      com::entry<ChartAxisTypeObject, core::IContextDefExt>()};

  ChartAxisTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartAxisTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartAxis", "ОсьДиаграммы", null}.
core::ScriptNameList chartAxisTypeNames();

}  // namespace chart
