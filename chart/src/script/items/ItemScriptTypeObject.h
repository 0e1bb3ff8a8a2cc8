#pragma once
// The type objects of the general chart's item script types: "ChartTitleArea",
// "ChartLegendArea", "ChartPlotArea", "ChartSeries", "ChartPoint" and "ChartValue".
#include <string_view>

#include "module/ScriptTypeBase.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/UncountedObject.h"

namespace chart {

/// A type answered from the row tables its values dispatch through: a row whose accepted types
/// are empty reports any type; a method reports its result types when it has a result. The
/// presentation is the UI text of the type's key; createIValue makes a value (makeValue) and
/// gives it this type and definition.
class ItemScriptTypeBase : public ScriptTypeBase {
 public:
  tql::WString getString() override;
  com::ComPtr<core::IValue> createIValue() override;
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  bool getMethodReturnTypePattern(int32_t method, core::TypeDomainPattern& pattern) override;

 protected:
  /// name, tables and presentationKey live in static storage.
  ItemScriptTypeBase(const CLSID& clsid, const core::TermPair& name, const ScriptTables& tables,
                     std::string_view presentationKey)
      : ScriptTypeBase(clsid, name, tables), m_presentationKey(presentationKey) {}
  ~ItemScriptTypeBase() = default;

  /// A new, unbound value with one reference; the base binds it to this type.
  virtual com::ComPtr<core::IValue> makeValue() = 0;
  /// Gives value (made by makeValue) its type and definition.
  virtual void bindValue(core::IValue& value) = 0;

 private:
  std::string_view m_presentationKey;
};

/// The type object of value class Value, described by Traits: kType (the type class CLSID),
/// name() (the TermPair), kPresentationKey, tables().
template <class Value, class Traits>
class ItemScriptTypeObject : public com::ObjectRoot<ItemScriptTypeObject<Value, Traits>>,
                             public ItemScriptTypeBase {
 public:
  static constexpr com::InterfaceEntry<ItemScriptTypeObject> kInterfaceMap[] = {
      com::entry<ItemScriptTypeObject, core::IType>(),
      com::entry<ItemScriptTypeObject, core::IContextDef>(),
      com::entry<ItemScriptTypeObject, core::IContextDefExt>()};

  ItemScriptTypeObject()
      : ItemScriptTypeBase(Traits::kType, Traits::name(), Traits::tables(),
                           Traits::kPresentationKey) {}

  /// The counted kind ends with its last Release and does not answer TypeObjectLifetime, so only
  /// the uncounted kind (core::UncountedObject, which replaces this) is ever destroyed this way.
  void destroy() override {}

  /// The uncounted kind's creator: refuses an outer object.
  static HRESULT createUncounted(IUnknown* outer, const IID& iid, void** out) {
    return core::createUncounted<ItemScriptTypeObject>(outer, iid, out);
  }
  /// The counted kind's creator: plain or aggregated.
  static HRESULT createCounted(IUnknown* outer, const IID& iid, void** out) {
    return com::Creator<ItemScriptTypeObject, com::Aggregation::Supported>::create(outer, iid, out);
  }
  /// The script names {English, Russian, null}.
  static core::ScriptNameList scriptNames() {
    static const char16_t* const names[] = {Traits::name().english, Traits::name().russian,
                                            nullptr};
    return names;
  }

 protected:
  com::ComPtr<core::IValue> makeValue() override { return com::makeObject<Value, core::IValue>(); }
  void bindValue(core::IValue& value) override {
    Value& object = static_cast<Value&>(value);
    object.setIType(this);
    object.setIContextDef(static_cast<core::ContextDefCore*>(this));
  }
};

}  // namespace chart
