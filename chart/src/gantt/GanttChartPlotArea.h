#pragma once
// The Gantt chart's plot area as scripts see it: the chart plot area's visible rows, then the
// Gantt chart's time scale, plot title, two colours, link lines, display switches and text
// placement.
#include <cstdint>

#include "chartobject/AreaScriptObject.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

/// The own rows reach the owning chart object's IGanttChart. "TimeScale" cannot be written; a
/// write of the wrong kind of value raises the property type error and changes nothing; an
/// accepted write refreshes the chart object and nothing else.
class GanttChartPlotArea : public AreaScriptObject {
 public:
  GanttChartPlotArea();

 protected:
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
};

/// The value class (area 1 of a Gantt chart), plain or aggregated.
HRESULT createGanttChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out);

/// "GanttChartPlotArea": "ChartPlotArea" without its scale, data-table, surface and radar rows
/// (and its four axis and scale rows above 8.3.19), then its eight own rows. Refuses an outer
/// object.
HRESULT createGanttChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList ganttChartPlotAreaTypeNames();

}  // namespace chart
