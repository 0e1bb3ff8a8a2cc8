#include "gantt/layout/GanttLayoutEngine.h"

#include "gantt/layout/GanttArrangePass.h"

namespace chart {

void GanttLayoutEngine::arrange(grphcs::IGraphics*) {
  // The drawing target is not used: the arrange pass measures nothing.
  if (!m_source || !m_arrangeSource) {
    GanttArrangePass::resetPlacement(m_fields);
    return;
  }
  GanttArrangePass(m_fields, *m_source, *m_arrangeSource, m_routing.get()).run();
}

}  // namespace chart
