#pragma once
// The Gantt layout engine's two read interfaces answered by a real Gantt chart and the chart
// engine it aggregates.
#include <memory>

#include "gantt/layout/GanttArrangeSource.h"
#include "gantt/layout/GanttLayoutSource.h"
#include "platform/com/Unknown.h"

namespace chart {

class GanttChart;
struct IChart;
struct LayoutEngine;
struct OwnedChart;

/// Reads everything from the chart on every call; keeps no copy. engine is the layout engine
/// that asks (the view begin and the scale depend on whether it is the chart's own one).
std::unique_ptr<GanttLayoutSource> makeGanttChartLayoutSource(GanttChart& gantt, IChart& chart,
                                                              OwnedChart& owned,
                                                              LayoutEngine& engine);
std::unique_ptr<GanttArrangeSource> makeGanttChartArrangeSource(GanttChart& gantt, IChart& chart,
                                                                OwnedChart& owned,
                                                                LayoutEngine& engine);

/// The chart behind the objects setContext receives; null when mainInterface is no Gantt chart
/// or the chart is not the chart engine (borrowed, as the chart is).
GanttChart* ganttChartOf(IUnknown* mainInterface);
OwnedChart* ownedChartOf(IChart* chart);

}  // namespace chart
