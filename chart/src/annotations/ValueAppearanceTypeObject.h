#pragma once
// The type object of the script type "ValueAppearance" / "ОформлениеЗначений".
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the five methods from the value's rows and describes their parameters (SetAll in two
/// variants: a Type and a collection, or a collection alone), presents the type by its English
/// name and makes values bound to it; its constructor takes no parameters (any parameter raises
/// core::parameter_type_mismatch for parameter 0). Counts no references; refuses an outer object.
class ValueAppearanceTypeObject : public com::ObjectRoot<ValueAppearanceTypeObject>,
                                  public ValueTypeObjectBase {
 public:
  using Self = ValueAppearanceTypeObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::IType>(), com::entry<Self, core::IContextDef>(),
      com::entry<Self, core::IContextDefExt>()};

  ValueAppearanceTypeObject();

  tql::WString getString() override;
  bool hasCtor(int32_t paramCount) override;
  com::ComPtr<core::IValue> ctor(const std::vector<core::GenericValue*>& params) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createValueAppearanceTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ValueAppearance", "ОформлениеЗначений", null}.
core::ScriptNameList valueAppearanceTypeNames();

}  // namespace chart
