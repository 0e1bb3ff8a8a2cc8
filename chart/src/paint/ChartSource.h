#pragma once
// What the calculator, the layout pass, the scale elements and the painters may read of a chart,
// without seeing the chart engine object itself. The chart implements it; nothing here changes
// the chart. Painters get it inside their PaintContext (paint/PaintContext.h).
#include <cstdint>

namespace chart {

class ChartSource {
 public:
  // --- What the calculation reads: attributes, data in use, sub-objects, version ---

  // --- What painters read: fonts, colours, pens, palettes, titles, legend items ---

 protected:
  ~ChartSource() = default;
};

}  // namespace chart
