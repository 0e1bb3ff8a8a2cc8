#pragma once
// The chart's answer to a host or tool that asks which chart types this build draws, so that a
// type whose series painter does not exist yet is shown as not drawn rather than as a picture
// without its series.
#include <cstdint>

#include "platform/com/Identifiers.h"
#include "platform/com/Unknown.h"

namespace chart {

struct ChartPainterCoverage : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPainterCoverage;

  /// Whether the series of chartType are drawn (title, legend and plot area are drawn for every
  /// type); false for a number outside the chart types.
  virtual bool drawsSeriesOf(int32_t chartType) = 0;

 protected:
  ~ChartPainterCoverage() = default;
};

}  // namespace chart
