#pragma once
// The arrange pass of a Gantt chart's layout engine: places every element of the chart in the
// visible plot rectangle from what the layout pass measured.
#include <cstdint>
#include <optional>
#include <vector>

#include "gantt/layout/GanttArrangeSource.h"
#include "gantt/layout/GanttLayoutFields.h"
#include "gantt/layout/GanttLinkPaths.h"
#include "gantt/layout/GanttLinkRouting.h"
#include "gantt/layout/GanttTimeAxis.h"

namespace chart {

/// Runs once over the engine's fields: resets every placement result, then rebuilds the
/// rectangles, the time axis, background and outbound regions, the time-scale band, the corner
/// cell, the rows with their bars and value texts, the side columns, the dragged bar and the
/// empty bands. The side columns are moved in place, so a second run needs a new layout first.
/// Reports nothing: a degenerate rectangle leaves its step's results empty.
class GanttArrangePass {
 public:
  /// routing keeps the link routes of the last layout (none without it), borrowed for the run.
  GanttArrangePass(GanttLayoutFields& fields, GanttLayoutSource& layout,
                   GanttArrangeSource& arrange, const GanttLinkRouting* routing)
      : m_fields(fields), m_layout(layout), m_arrange(arrange), m_routing(routing) {}

  /// rows are the rows the layout just walked, when it did; without them the source is asked.
  void run(std::optional<std::vector<GanttValuePosition>> rows = std::nullopt);
  /// Empties every result the pass places, as the first step of a run does.
  static void resetPlacement(GanttLayoutFields& fields);

 private:
  void cutLegendSeparator();
  void placeBands();
  void placeTimeAxis();
  void placeBackgroundIntervals();
  void placeOutboundRegions();
  void arrangeScaleLevels();
  void arrangeCornerCell();
  void arrangeRowsAndBars();
  void arrangeValueTexts();
  void arrangeSideColumns();
  void placeLinkPaths();
  void placeTrackedBar();
  void placeEmptyScaleBands();

  /// The first visible row: the scroll position when the vertical scroll bar is shown.
  uint32_t firstVisibleRow();
  int32_t scaleLocation();
  /// Whether the view shows any time: a scale of 0 (or none) maps every date to the body's left
  /// edge, and then nothing is placed along the time axis.
  bool showsTime() const;

  GanttLayoutFields& m_fields;
  GanttLayoutSource& m_layout;
  GanttArrangeSource& m_arrange;
  const GanttLinkRouting* m_routing;
  GanttTimeAxis m_axis;
  std::vector<GanttValuePosition> m_positions;
};

}  // namespace chart
