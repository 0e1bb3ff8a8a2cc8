#pragma once
// The script types of Gantt points and series, "GanttChartPoint" and "GanttChartSeries", and of
// their collections, "GanttChartPointCollection" and "GanttChartSeriesCollection", with the
// classes of the collection objects.
#include <span>
#include <string_view>

#include "dendrogram/ChartItemCollection.h"
#include "module/MethodIndexCache.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/GanttItemIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// What a collection type adds to its item type: the type of its items and the parameter
/// descriptions of its methods (recognised by their Russian names, remembered per index).
struct GanttCollectionFacts {
  GUID itemType;
  std::span<const MethodParamDescription> params;
  MethodIndexCache* cache;
};

/// The type object of one of the four types: names, flags, types and results from its rows,
/// presented by its UI text. A property without a type (Value, Details) answers no type pattern.
/// New values belong to no store, so every script access to them raises the deleted-item error.
/// A collection type (with facts) is a collection of its item type and describes the parameters
/// of Insert, IndexOf, Get, Move and Delete. Counts no references; refuses an outer object.
class GanttItemTypeObject : public com::ObjectRoot<GanttItemTypeObject>, public ValueTypeObjectBase {
 public:
  static constexpr com::InterfaceEntry<GanttItemTypeObject> kInterfaceMap[] = {
      com::entry<GanttItemTypeObject, core::IType>(), com::entry<GanttItemTypeObject, core::IContextDef>(),
      com::entry<GanttItemTypeObject, core::IContextDefExt>()};
  using ValueMaker = com::ComPtr<core::IValue> (*)();

  GanttItemTypeObject(const CLSID& clsid, const core::TermPair& name, const ScriptTables& tables,
                      std::string_view presentationKey, ValueMaker maker, const GanttCollectionFacts* collection)
      : ValueTypeObjectBase(clsid, name, tables, presentationKey), m_maker(maker), m_collection(collection) {}

  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  bool isCollection() override { return m_collection != nullptr; }
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant, core::ContextVariantInfo* info) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override { return m_maker(); }

 private:
  ValueMaker m_maker;
  const GanttCollectionFacts* m_collection;
};

/// The item collection whose script type is "GanttChartPointCollection".
class GanttChartPointCollection : public ChartItemCollection {
 public:
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartPointCollection; }
};

/// The item collection whose script type is "GanttChartSeriesCollection".
class GanttChartSeriesCollection : public ChartItemCollection {
 public:
  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartSeriesCollection; }
};

HRESULT createGanttChartPointTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartSeriesTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartPointCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartSeriesCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);
/// The collection classes, plain or aggregated.
HRESULT createGanttChartPointCollectionInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartSeriesCollectionInstance(IUnknown* outer, const IID& iid, void** out);

core::ScriptNameList ganttChartPointTypeNames();
core::ScriptNameList ganttChartSeriesTypeNames();
core::ScriptNameList ganttChartPointCollectionTypeNames();
core::ScriptNameList ganttChartSeriesCollectionTypeNames();

}  // namespace chart
