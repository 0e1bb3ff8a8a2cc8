#pragma once
// The script type of a chart object's area: a derived type over one of the chart's area types.
#include <set>

#include "chartobject/DerivedTypeObject.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// What one area type adds to its derived-type description: the base property indexes it hides
/// at a compatibility version, and the creator of its (unattached) value objects.
struct AreaTypeDescription {
  DerivedTypeDescription type;
  void (*hiddenProperties)(std::set<int32_t>& out, int32_t compatibilityVersion);
  com::ComPtr<core::IValue> (*makeValue)();
};

/// Counts no references and ends through TypeObjectLifetime; refuses an outer object. Hides no
/// base methods. createIValue makes a value of the type that is not attached to any chart object;
/// scripts cannot construct one.
class AreaTypeObject : public com::ObjectRoot<AreaTypeObject>,
                       public DerivedTypeObject,
                       public core::TypeObjectLifetime {
 public:
  static constexpr com::InterfaceEntry<AreaTypeObject> kInterfaceMap[] = {
      com::entry<AreaTypeObject, core::IType>(), com::entry<AreaTypeObject, ScriptTypeInfo>(),
      com::entry<AreaTypeObject, core::IContextDef>(),
      com::entry<AreaTypeObject, core::IContextDefExt>()};

  explicit AreaTypeObject(const AreaTypeDescription& description);

  void getExcludedPropertyIndexes(std::set<int32_t>& out) override;
  void getExcludedMethodIndexes(std::set<int32_t>& out) override { out.clear(); }
  com::ComPtr<core::IValue> createIValue() override;

 private:
  const AreaTypeDescription& m_area;
};

/// The "ChartPlotArea" rows that the plot areas of the chart objects hide: the scale-label,
/// vertical-label, data-table, surface and radar rows, and above 8.3.19 the four axis and scale
/// rows.
void chartPlotAreaHiddenRows(std::set<int32_t>& out, int32_t compatibilityVersion);

// The dendrogram's area types.

/// "DendrogramTitleArea": every row of "ChartTitleArea".
HRESULT createDendrogramTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList dendrogramTitleAreaTypeNames();
/// The value class of the dendrogram's title area (area 3), plain or aggregated.
HRESULT createDendrogramTitleAreaInstance(IUnknown* outer, const IID& iid, void** out);

// "DendrogramPlotArea" stands beside its value class, in dendrogram/DendrogramPlotAreaType.h.

// The Gantt chart's title and legend area types: every row of "ChartTitleArea" and
// "ChartLegendArea", nothing of their own.
HRESULT createGanttChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList ganttChartTitleAreaTypeNames();
HRESULT createGanttChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList ganttChartLegendAreaTypeNames();
/// The value classes of the Gantt chart's title area (area 3) and legend area (area 2), plain or
/// aggregated.
HRESULT createGanttChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createGanttChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
