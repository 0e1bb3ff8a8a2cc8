#pragma once
// The common part of the type objects of the chart's value types ("ChartAxis", "ChartLabelArea",
// "ChartScale", "ChartColorPaletteDescription", "ChartsViewSettings").
#include <string_view>

#include "module/ScriptTypeBase.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"

namespace chart {

/// A value type's type object over the row tables its values also dispatch through: names and
/// flags come from the rows (ScriptTypeBase), every property reports the types of its row (an
/// empty set restricts nothing, and is still a description), a method with a result reports its
/// result types, the presentation is the UI text of the type's key and createIValue makes a
/// value bound to this type. Type objects of value types count no references: they are made as
/// core::UncountedObject and refuse an outer object.
class ValueTypeObjectBase : public ScriptTypeBase {
 public:
  tql::WString getString() override;
  com::ComPtr<core::IValue> createIValue() override;

  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  bool getMethodReturnTypePattern(int32_t method, core::TypeDomainPattern& pattern) override;

 protected:
  /// presentationKey is an "IDS_" key in static storage.
  ValueTypeObjectBase(const CLSID& clsid, const core::TermPair& name, const ScriptTables& tables,
                      std::string_view presentationKey)
      : ScriptTypeBase(clsid, name, tables), m_presentationKey(presentationKey) {}
  ~ValueTypeObjectBase() = default;

  /// A new value object of the type (second construction step run), not yet bound to a type.
  virtual com::ComPtr<core::IValue> makeValue() = 0;

 private:
  std::string_view m_presentationKey;
};

/// A new plain object of the value class T (a ScriptObjectBase) as its IValue, with its second
/// construction step run; raises std::bad_alloc or core::Exception when it cannot be made.
template <class T>
com::ComPtr<core::IValue> makeValueObject() {
  return com::makeObject<T, core::IValue>();
}

}  // namespace chart
