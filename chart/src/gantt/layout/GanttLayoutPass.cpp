#include "gantt/layout/GanttLayoutEngine.h"

#include "engine/NotImplemented.h"

namespace chart {

void GanttLayoutEngine::layout(grphcs::IGraphics*) { notImplemented("GanttLayoutEngine::layout"); }

}  // namespace chart
