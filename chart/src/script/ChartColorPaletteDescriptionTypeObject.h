#pragma once
// The type object of the script type "ChartColorPaletteDescription" /
// "ОписаниеПалитрыЦветовДиаграммы".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the four properties and the methods GetPalette and SetPalette from the description's
/// rows, describes the parameter of SetPalette ("Colors" / "Цвета", an array, required),
/// presents the type with "IDS_TYPE_PRESENTATION_CHARTPALETTETYPE" and makes descriptions of
/// their own bound to it. Scripts cannot construct one. Counts no references; refuses an outer
/// object.
class ChartColorPaletteDescriptionTypeObject
    : public com::ObjectRoot<ChartColorPaletteDescriptionTypeObject>,
      public ValueTypeObjectBase {
 public:
  using Self = ChartColorPaletteDescriptionTypeObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::IType>(), com::entry<Self, core::IContextDef>(),
      com::entry<Self, core::IContextDefExt>()};

  ChartColorPaletteDescriptionTypeObject();

  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartColorPaletteDescriptionTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartColorPaletteDescription", "ОписаниеПалитрыЦветовДиаграммы", null}.
core::ScriptNameList chartColorPaletteDescriptionTypeNames();

}  // namespace chart
