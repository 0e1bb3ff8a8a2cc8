/*
 * Takes the separators the layout left in the pass results and paints them one after another; the
 * pen and brush are chosen once and serve the whole list.
 */
#include "gantt/paint/GanttAreaSeparatorPainter.h"

#include <vector>

#include "gantt/paint/GanttPaintStyles.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

void paintAreaSeparators(GanttPaintPass& pass) {
  std::vector<AreaSeparator> separators;
  pass.results.getAreaSeparators(separators);
  if (separators.empty()) return;
  const std::optional<grphcs::PenSpec> pen =
      ganttScalePen(pass.source, pass.monochrome, GanttColorRole::ScaleLines);
  // The strip takes the colour role itself, not the time scale's own BackColor.
  const grphcs::BrushSpec brush(
      pass.monochrome ? kGanttWhite : pass.source.roleColor(GanttColorRole::ScaleBackground));
  // Each fill comes before its line, since a fill drawn afterwards would cover a line lying inside
  // the strip.
  for (const AreaSeparator& separator : separators) {
    pass.target.fillRectangle(&brush, separator.backgroundRect, nullptr);
    if (pen) pass.target.drawLine(&*pen, separator.lineStart, separator.lineEnd);
  }
}

}  // namespace chart
