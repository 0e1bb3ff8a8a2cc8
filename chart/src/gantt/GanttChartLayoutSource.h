#pragma once
// The Gantt layout engine's two read interfaces answered by a real Gantt chart and the chart
// engine it aggregates.
#include <memory>

#include "gantt/layout/GanttArrangeSource.h"
#include "gantt/layout/GanttLayoutSource.h"
#include "platform/com/Unknown.h"

namespace chart {

class Chart;
class GanttChart;
struct IChart;
struct LayoutEngine;

/// Reads everything from the chart on every call; keeps no copy. engine is the layout engine
/// that asks (the view begin and the scale depend on whether it is the chart's own one).
std::unique_ptr<GanttLayoutSource> makeGanttChartLayoutSource(GanttChart& gantt, Chart& chart,
                                                              LayoutEngine& engine);
std::unique_ptr<GanttArrangeSource> makeGanttChartArrangeSource(GanttChart& gantt, Chart& chart,
                                                                LayoutEngine& engine);

/// The chart behind the objects setContext receives; null when mainInterface is no Gantt chart
/// or there is no chart engine.
GanttChart* ganttChartOf(IUnknown* mainInterface);
Chart* chartEngineOf(IChart* chart);

}  // namespace chart
