#pragma once
// The time-scale band: every displayed level with its explicit and periodic labels, separators
// and tick lines, in the pens and colours of the scale, its levels and its labels.
#include "gantt/paint/GanttPaintPass.h"

namespace chart {

/// Empties the level regions first; draws nothing when the layout gave no levels.
void paintTimeScale(GanttPaintPass& pass);

}  // namespace chart
