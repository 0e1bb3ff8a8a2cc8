#include "gantt/layout/GanttLayoutEngine.h"

#include "engine/NotImplemented.h"

namespace chart {

void GanttLayoutEngine::arrange(grphcs::IGraphics*) { notImplemented("GanttLayoutEngine::arrange"); }

}  // namespace chart
