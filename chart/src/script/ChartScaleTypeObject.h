#pragma once
// The type object of the script type "ChartScale" / "ШкалаДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the 21 scale properties from the scale rows (all writable but TitleArea), presents the
/// type with "IDS_TYPE_PRESENTATION_CHARTSCALETYPE" and makes unbound scales bound to it. Counts
/// no references; refuses an outer object.
class ChartScaleTypeObject : public com::ObjectRoot<ChartScaleTypeObject>,
                             public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<ChartScaleTypeObject> kInterfaceMap[] = {
      com::entry<ChartScaleTypeObject, core::IType>(),
      com::entry<ChartScaleTypeObject, core::IContextDef>(),
      com::entry<ChartScaleTypeObject, core::IContextDefExt>()};

  ChartScaleTypeObject();

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartScaleTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartScale", "ШкалаДиаграммы", null}.
core::ScriptNameList chartScaleTypeNames();

}  // namespace chart
