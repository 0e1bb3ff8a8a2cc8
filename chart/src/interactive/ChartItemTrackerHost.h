#pragma once
// The chart as its item tracker sees it.
#include "render_model/ItemTracker.h"

namespace chart {

class ChartPaintSlots;

/// Borrows the chart, which owns it and destroys it after its tracker.
class ChartItemTrackerHost final : public ItemTrackerHost {
 public:
  explicit ChartItemTrackerHost(ChartPaintSlots& chart) : m_chart(chart) {}

  /// The body layer, where the series and points are drawn in their colours.
  void dropEmphasisLayer() override;
  bool isAnimationStarted() override;
  int32_t storedSeriesCount() override;
  com::ComPtr<host::ElementFactory> animationService() override;

 private:
  ChartPaintSlots& m_chart;
};

}  // namespace chart
