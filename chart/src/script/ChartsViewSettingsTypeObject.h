#pragma once
// The type object of the script type "ChartsViewSettings" / "НастройкаОтображенияДиаграмм".
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the property Animation, presents the type with
/// "IDS_TYPE_PRESENTATION_CHARTSVIEWSETTINGSTYPE" and makes values bound to it. Scripts may
/// construct a value with any number of arguments, which are ignored: the new value has
/// Animation Use and is not bound to the type. Counts no references; refuses an outer object.
class ChartsViewSettingsTypeObject : public com::ObjectRoot<ChartsViewSettingsTypeObject>,
                                     public ValueTypeObjectBase {
 public:
  using Self = ChartsViewSettingsTypeObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::IType>(), com::entry<Self, core::IContextDef>(),
      com::entry<Self, core::IContextDefExt>()};

  ChartsViewSettingsTypeObject();

  bool hasCtor(int32_t paramCount) override;
  com::ComPtr<core::IValue> ctor(const std::vector<core::GenericValue*>& params) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartsViewSettingsTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartsViewSettings", "НастройкаОтображенияДиаграмм", null}.
core::ScriptNameList chartsViewSettingsTypeNames();

}  // namespace chart
