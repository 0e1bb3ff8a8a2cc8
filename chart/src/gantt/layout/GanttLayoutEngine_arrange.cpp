#include "gantt/layout/GanttLayoutEngine.h"

#include "gantt/layout/GanttArrangePass.h"

namespace chart {

void GanttLayoutEngine::arrange(grphcs::IGraphics*) {
  // The drawing target is not used: the arrange pass measures nothing.
  std::optional<std::vector<GanttValuePosition>> laidOut = std::move(m_laidOutPositions);
  m_laidOutPositions.reset();
  if (!m_source || !m_arrangeSource) {
    GanttArrangePass::resetPlacement(m_fields);
    return;
  }
  GanttArrangePass(m_fields, *m_source, *m_arrangeSource, m_routing.get()).run(std::move(laidOut));
}

}  // namespace chart
