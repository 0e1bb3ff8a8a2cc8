#pragma once
// Everything one painter call reads: the target and the monochrome flag, the chart through its
// read-only source, the calculation's results, and the sinks for hit regions and queued labels.
#include "paint/ChartSource.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class MonochromeBrushCache;

/// Built by the chart for one paint call and handed to painters by value; every pointer is
/// borrowed for the call. The chart records no hit regions and queues no labels yet, so there
/// are no sinks for them.
struct PaintContext {
  grphcs::IGraphics* target = nullptr;
  bool monochrome = false;
  const ChartSource* chart = nullptr;
  const ChartCalculator* calculation = nullptr;
  /// The hatch brushes of black-and-white output, shared by every painter of one paint pass so
  /// that one colour keeps its pattern; painters that draw monochrome fills need it.
  MonochromeBrushCache* monochromeBrushes = nullptr;
};

}  // namespace chart
