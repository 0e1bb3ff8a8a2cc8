#pragma once
// The chart service's judge of chart animations: a chart animates only when a timed test render
// of it fits the frame time that the running animations leave.
#include <cstdint>

namespace chart {

struct IChart;

/// The record a test render fills and an animation keeps while it runs.
struct RenderCheckResult {
  /// 0 when the chart rendered in time in the first render, 1 in the second (reduced) one.
  int32_t pass = 0;
  /// The render time charged to the governor's load, milliseconds.
  int32_t elapsedMs = 0;
};

/// One per process, held by the chart service.
class ChartAnimationGovernor {
 public:
  virtual ~ChartAnimationGovernor() = default;
  /// Non-zero when the chart's running animation must draw in the reduced mode (no fade).
  virtual int32_t reducedEffects(IChart* chart) = 0;
  /// Draws the chart once at width x height under the deadline that the load leaves; true (and
  /// out filled) when it finished in time.
  virtual bool tryTimedRender(IChart* chart, int32_t width, int32_t height, bool monochrome,
                              RenderCheckResult& out) = 0;
  /// A running animation's render time joins the load, and leaves it when the animation ends.
  virtual void addLoad(const RenderCheckResult& result) = 0;
  virtual void subtractLoad(const RenderCheckResult& result) = 0;
  virtual void setMode(int32_t mode) = 0;
  virtual int32_t getMode() = 0;
  virtual bool tryTimedRenderFrames(IChart* chart, int32_t width, int32_t height, int32_t frames,
                                    int32_t usedMs, RenderCheckResult& out) = 0;
  virtual int32_t estimateDrawCost(IChart* chart) = 0;
  virtual bool isCheapToDraw(IChart* chart) = 0;
};

}  // namespace chart
