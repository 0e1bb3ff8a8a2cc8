#pragma once
// The deadline a chart's paint runs under: a timed test render installs one, and the painters
// stop between series and between values once it has expired.
#include "platform/com/Identifiers.h"
#include "platform/com/Unknown.h"

namespace chart {

struct ChartPaintDeadline : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPaintDeadline;

  /// Once true it stays true.
  virtual bool isExpired() = 0;

 protected:
  ~ChartPaintDeadline() = default;
};

}  // namespace chart
