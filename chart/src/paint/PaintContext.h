#pragma once
// Everything one painter call reads: the target and the monochrome flag, the chart through its
// read-only source, the calculation's results, and the sinks for hit regions and queued labels.
#include "paint/ChartSource.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;

struct PaintContext {
  grphcs::IGraphics* target = nullptr;
  bool monochrome = false;
  const ChartSource* chart = nullptr;
  const ChartCalculator* calculation = nullptr;
};

}  // namespace chart
