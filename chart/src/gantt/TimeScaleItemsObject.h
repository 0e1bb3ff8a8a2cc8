#pragma once
// The script value "TimeScaleItems" / "ЭлементыШкалыВремени": the level list of one time scale.
#include <cstdint>
#include <vector>

#include "gantt/TimeScaleInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// How a scale binds its level list to itself.
struct TimeScaleItemsBinding : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleItemsBinding;
  /// The scale whose levels the list shows, not counted; null unbinds (the scale is going).
  virtual void setOwnerScale(ITimeScale* scale) = 0;

 protected:
  ~TimeScaleItemsBinding() = default;
};

/// Stands for the levels of its scale. Unbound (made by the script type, or its scale gone) every
/// method raises "IDS_DELETEDITEMEXC" and it counts no items. Methods: 0 "Insert" (Index),
/// 1 "Add", 2 "IndexOf" (Item), 3 "Count", 4 "Get" (Index), 5 "Move" (Item, Offset), 6 "Delete"
/// (Item). A parameter of the wrong kind raises core::parameter_type_mismatch with its position;
/// a negative Insert index, a Get index outside the list or a level of another scale
/// core::parameter_value_mismatch. Insert, Add and Delete send the scale's levelsChanged.
class TimeScaleItemsObject : public com::ObjectRoot<TimeScaleItemsObject>,
                             public TimeScaleItemsBinding,
                             // The script-value bases stay together and in this order.
                             public core::ValueImplBase,
                             public core::IContextExtImplBase,
                             public ScriptContextDefExt,
                             public core::IndexedCollectionAccess,
                             public core::CollectionEnumerable {
 public:
  using Self = TimeScaleItemsObject;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, TimeScaleItemsBinding>(),
      com::entry<Self, core::IValue>(),
      com::entry<Self, core::IContext>(),
      com::entry<Self, core::IContextDefExt>(),
      com::entry<Self, core::IndexedCollectionAccess>(),
      com::entry<Self, core::CollectionEnumerable>()};

  static constexpr int32_t kInsert = 0;
  static constexpr int32_t kAdd = 1;
  static constexpr int32_t kIndexOf = 2;
  static constexpr int32_t kCount = 3;
  static constexpr int32_t kGet = 4;
  static constexpr int32_t kMove = 5;
  static constexpr int32_t kDelete = 6;

  void setOwnerScale(ITimeScale* scale) override { m_scale = scale; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return ids::kTYPE_TimeScaleItems; }
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // core::IndexedCollectionAccess: the levels as script values; none while unbound.
  int32_t getCount() override;
  void getItem(core::GenericValue& value, uint32_t index) override;

  // core::CollectionEnumerable
  com::ComPtr<core::CollectionEnumerator> newEnumerator() override;

 protected:
  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  ITimeScale* m_scale = nullptr;
};

/// The creator of the level-list class (plain or aggregated).
HRESULT createTimeScaleItemsInstance(IUnknown* outer, const IID& iid, void** out);

/// A level as a script value (its IValue); Undefined for null.
core::GenericValue levelScriptValue(ITimeScaleItem* level);

}  // namespace chart
