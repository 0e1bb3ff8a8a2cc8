#pragma once
// What every pass of a Gantt plot paint draws with: the target, the layout results, the chart's
// paint view, the two flags, the region lists and the plot-area font. All borrowed for the paint.
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "gantt/paint/GanttDrawnRegions.h"
#include "gantt/paint/GanttPaintSource.h"
#include "platform/core/Font.h"

namespace chart {

struct GanttPaintPass {
  grphcs::IGraphics& target;
  GanttLayoutResults& results;
  GanttPaintSource& source;
  bool monochrome = false;
  bool recordRegions = false;
  GanttDrawnRegions& regions;
  core::KyLogFont font;
};

/// Saves the target's state and clips to rect; restores the state when it goes.
class GanttClipScope {
 public:
  GanttClipScope(grphcs::IGraphics& target, const core::Rect& rect);
  ~GanttClipScope();
  GanttClipScope(const GanttClipScope&) = delete;
  GanttClipScope& operator=(const GanttClipScope&) = delete;

 private:
  grphcs::IGraphics& m_target;
};

}  // namespace chart
