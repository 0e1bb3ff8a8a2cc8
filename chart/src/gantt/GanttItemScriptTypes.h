#pragma once
// The script types of Gantt points and series, "GanttChartPoint" and "GanttChartSeries", and of
// their collections, "GanttChartPointCollection" and "GanttChartSeriesCollection", with the
// classes of the collection objects.
#include "chartobject/ChartItemCollection.h"
#include "platform/com/ids/GanttItemIds.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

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

/// The creators of the four type classes (each a GanttEntryTypeObject; no outer object): names,
/// flags and types from their rows, new values detached (every script access to them raises the
/// deleted-item error); the collection types describe the parameters of Insert, IndexOf, Get, Move
/// and Delete.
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
