#pragma once
// The script types of a Gantt chart's entries: "GanttChartValue" / "ЗначениеДиаграммыГанта",
// "GanttChartInterval" / "ИнтервалДиаграммыГанта" and "GanttChartLink" / "СвязьДиаграммыГанта".
#include <span>
#include <string_view>

#include "module/MethodIndexCache.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// What sets one entry type apart from the others.
struct GanttEntryTypeDescription {
  const GUID* typeClass;
  const core::TermPair* name;
  ScriptTables tables;
  /// An "IDS_" key in static storage.
  std::string_view presentationKey;
  /// A new detached entry of the type, as its IValue.
  com::ComPtr<core::IValue> (*makeValue)();
  /// The type a For-Each over an entry yields; null when the type is no collection.
  const GUID* collectionItemType;
  /// The methods with parameters, recognised by their Russian names.
  std::span<const MethodParamDescription> describedMethods;
  /// Which described method a method index is, kept per type.
  MethodIndexCache* methodIndexes;
};

/// The type object of one entry type: names, flags and types from the rows (a property whose row
/// gives no types, such as "Details", describes none), parameter descriptions of the described
/// methods, presentation by UI text, and new values that are detached (every script access to
/// them raises the deleted-item error). Counts no references; refuses an outer object.
class GanttEntryTypeObject : public com::ObjectRoot<GanttEntryTypeObject>,
                             public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<GanttEntryTypeObject> kInterfaceMap[] = {
      com::entry<GanttEntryTypeObject, core::IType>(),
      com::entry<GanttEntryTypeObject, core::IContextDef>(),
      com::entry<GanttEntryTypeObject, core::IContextDefExt>()};

  explicit GanttEntryTypeObject(const GanttEntryTypeDescription& description);

  bool isCollection() override { return m_description.collectionItemType != nullptr; }
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override { return m_description.makeValue(); }

 private:
  const GanttEntryTypeDescription& m_description;
};

/// The creators of the three type classes (no outer object).
HRESULT createGanttChartValueTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartIntervalTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartLinkTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {English, Russian, null} of the three types.
core::ScriptNameList ganttChartValueTypeNames();
core::ScriptNameList ganttChartIntervalTypeNames();
core::ScriptNameList ganttChartLinkTypeNames();

}  // namespace chart
