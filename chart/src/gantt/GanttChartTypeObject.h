#pragma once
// The script type "GanttChart": the chart-wide appearance rows and "GetPicture" of "Chart", then
// the Gantt chart's own rows.
#include <set>

#include "annotations/GaugeQualityBandCollectionType.h"
#include "annotations/ListEditingInterfaces.h"
#include "chartobject/DerivedTypeObject.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

/// Own properties: "Points", "Series", "TitleArea", "LegendArea", "PlotArea" (read only),
/// "ShowEmptyValues", "ScaleKeeping", "PeriodicVariantUnit", "PeriodicVariantRepetition",
/// "AutoDetectWholeInterval", "BeginOfWholeInterval", "EndOfWholeInterval" (read only),
/// "IntervalRepresentation", "AutoPointText", "AutoSeriesText", "VerticalStretch",
/// "VerticalScroll", "ValueTextRepresentation", "BackgroundIntervals", "DataColumns" (read only)
/// and "IntervalTextRepresentation"; 15 own methods from "GetValue" to "FindIntervalByID".
/// Above compatibility 8.3.19 the chart's rows 61 to 70 and 72 to 104 are hidden as well.
/// createIValue makes a new Gantt chart bound to this type. Counts no references.
/// The predefined columns of a Gantt chart's data table, as the platform's pickers ask a type
/// object for them: the same fixed answers as every type's column key.
using PredefinedColumnKey = GaugeColumnIdSource;
using PredefinedColumns = ColumnDescriptions;

class GanttChartTypeObject : public com::ObjectRoot<GanttChartTypeObject>,
                             public DerivedTypeObject,
                             public ObjectClassInfo,
                             public PredefinedColumns,
                             public PredefinedColumnKey {
 public:
  static constexpr com::InterfaceEntry<GanttChartTypeObject> kInterfaceMap[] = {
      com::entry<GanttChartTypeObject, core::IType>(),
      com::entry<GanttChartTypeObject, ObjectClassInfo>(),
      com::entry<GanttChartTypeObject, ScriptTypeInfo>(),
      com::entry<GanttChartTypeObject, core::IContextDef>(),
      com::entry<GanttChartTypeObject, core::IContextDefExt>(),
      com::entry<GanttChartTypeObject, PredefinedColumns>(),
      com::entry<GanttChartTypeObject, PredefinedColumnKey>()};

  GanttChartTypeObject();

  void getExcludedPropertyIndexes(std::set<int32_t>& out) override;
  void getExcludedMethodIndexes(std::set<int32_t>& out) override;
  /// "SetPoint" and "SetSeries" may leave out the parent (the empty value stays); the level of
  /// "ShowPointLevel" and "ShowSeriesLevel" is 0 when left out.
  bool getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) override;
  /// The parameters of "GetPicture" and of every own method but "Clear" (-1).
  int32_t getMethodParamInfos(int32_t method, int32_t variant,
                              core::ContextVariantInfo* info) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;
  com::ComPtr<core::IValue> createIValue() override;

  // PredefinedColumns: 0 "Point" / "Точка" and 1 "Text" / "Текст", both strings; the id of
  // another index is {-1, the null identifier, false} and its description is refused (false).
  int32_t columnCount() override { return 2; }
  void columnId(ColumnId& out, int32_t index) override;
  bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) override;

  // PredefinedColumnKey: the key is column 0.
  int32_t columnIdCount() override { return 0; }
  void columnIdFor(ColumnId& out, int32_t) override { columnId(out, 0); }
  void defaultColumnId(ColumnId& out) override { columnId(out, 0); }
  bool hasColumnIds() override { return false; }

  // ObjectClassInfo: the values of "GanttChart" are Gantt charts.
  const CLSID* getObjectClsid() override { return &ids::kCLSID_GanttChart; }
};

HRESULT createGanttChartTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList ganttChartTypeNames();

}  // namespace chart
