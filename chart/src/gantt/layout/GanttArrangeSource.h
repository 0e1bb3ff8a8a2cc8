#pragma once
// What the Gantt arrange pass reads of its chart beyond what the layout pass reads: the chart
// engine's visible plot rectangle, legend and scrolling, and the Gantt chart's view, background
// intervals, dragged interval, line settings, value facts and level labels.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/layout/GanttLayoutSource.h"
#include "gantt/layout/GanttScaleArrangement.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"

namespace chart {

/// A background interval of the chart's collection and the object itself.
struct GanttBackgroundFacts {
  core::Date begin;
  core::Date end;
  com::ComPtr<IUnknown> interval;
};

/// The interval being dragged: its dates and the top and bottom of its bar.
struct GanttTrackedBar {
  core::Date begin;
  core::Date end;
  int32_t top = 0;
  int32_t bottom = 0;
};

/// Enumerations come as their stored codes: ChartLegendPlacement (Auto 0, Left 1, Right 2, Top 3,
/// Bottom 4, Coords 5, None 6), GanttChartValueTextRepresentation (None 0, Right 1).
class GanttArrangeSource {
 public:
  virtual ~GanttArrangeSource() = default;

  // The chart engine.
  /// The plot area less the room of the scroll bars shown.
  virtual core::Rect visiblePlotRect() = 0;
  virtual int32_t legendPlacement() = 0;
  virtual bool isTransparent() = 0;
  virtual bool isHorizontalScrollBarShown() = 0;
  virtual bool isVerticalScrollBarShown() = 0;
  /// The first visible row when the vertical scroll bar is shown.
  virtual int32_t verticalScrollPosition() = 0;

  // The Gantt chart.
  /// The first date in view for the engine that arranges.
  virtual core::Date viewBegin() = 0;
  /// The background intervals in the collection's order.
  virtual std::vector<GanttBackgroundFacts> backgroundIntervals() = 0;
  /// The dragged interval; absent when none is dragged.
  virtual std::optional<GanttTrackedBar> trackedBar() = 0;
  virtual bool showScaleLinesInBody() = 0;
  virtual bool showRowLines() = 0;
  virtual bool showColumnLines() = 0;
  virtual int32_t valueTextRepresentation() = 0;
  /// The Edit flag of the value at position (the value is made when missing).
  virtual bool isValueEditable(GanttValuePosition position) = 0;
  /// The labels of the time scale's level at levelIndex in date order, texts in the current language.
  virtual std::vector<ScaleLabelInput> levelLabels(uint32_t levelIndex) = 0;
};

}  // namespace chart
