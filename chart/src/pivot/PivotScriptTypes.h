#pragma once
// The script types "PivotChart", "PivotChartTitleArea", "PivotChartLegendArea" and
// "PivotChartPlotArea", and the value classes of the three areas.
#include <set>

#include "chartobject/AreaScriptObject.h"
#include "chartobject/DerivedTypeObject.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// "PivotChart": the chart-wide appearance rows and "GetPicture" of "Chart" (above 8.3.19 without
/// the rows 61 to 70 and 72 to 104), then 19 own rows and the method "Refresh". createIValue
/// makes a new pivot chart bound to this type. Counts no references.
class PivotChartTypeObject : public com::ObjectRoot<PivotChartTypeObject>,
                             public DerivedTypeObject,
                             public ObjectClassInfo {
 public:
  static constexpr com::InterfaceEntry<PivotChartTypeObject> kInterfaceMap[] = {
      com::entry<PivotChartTypeObject, core::IType>(),
      com::entry<PivotChartTypeObject, ObjectClassInfo>(),
      com::entry<PivotChartTypeObject, ScriptTypeInfo>(),
      com::entry<PivotChartTypeObject, core::IContextDef>(),
      com::entry<PivotChartTypeObject, core::IContextDefExt>()};

  PivotChartTypeObject();

  void getExcludedPropertyIndexes(std::set<int32_t>& out) override;
  void getExcludedMethodIndexes(std::set<int32_t>& out) override;
  com::ComPtr<core::IValue> createIValue() override;

  // ObjectClassInfo: the values of "PivotChart" are pivot charts.
  const CLSID* getObjectClsid() override { return &ids::kCLSID_PivotChart; }
};

/// The value class of the pivot chart's plot area: the chart plot area's visible rows, then
/// "HorizontalScaleLabelsOrientation" and "HorizontalScaleTopLevelCount", which act on the owning
/// pivot chart. A value of the wrong kind raises the property type error, a count below 1 the
/// property value error; nothing changes then. An accepted write refreshes the chart object.
class PivotChartPlotAreaObject : public AreaScriptObject {
 public:
  PivotChartPlotAreaObject();

 protected:
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
};

HRESULT createPivotChartTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList pivotChartTypeNames();
/// The three area types (no outer object) and their value classes (plain or aggregated).
HRESULT createPivotChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList pivotChartTitleAreaTypeNames();
core::ScriptNameList pivotChartLegendAreaTypeNames();
core::ScriptNameList pivotChartPlotAreaTypeNames();
HRESULT createPivotChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createPivotChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
