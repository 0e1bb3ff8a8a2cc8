#pragma once
// The chart service's animation governor: timed test renders under a deadline that shrinks with
// the load of the animations already running.
#include <cstdint>

#include "interactive/ChartAnimationGovernor.h"

namespace chart {

/// A deadline read from the platform's microsecond clock; once expired it stays expired.
class DeadlineTimer {
 public:
  explicit DeadlineTimer(int32_t spanMicros) : m_spanMicros(spanMicros) {}
  /// Starts (again) from now.
  void start();
  bool isExpired();
  /// Stores the milliseconds since the start; nothing before a start.
  void stop();
  int32_t elapsedMs() const { return m_elapsedMs; }

 private:
  int32_t m_spanMicros;
  uint64_t m_start = 0;
  bool m_expired = false;
  int32_t m_elapsedMs = 0;
};

/// Embedded in the chart service, one per process. The frame-based test and the cost estimate
/// that only the host asks for are not built and say so.
class ChartAnimationGovernorImpl final : public ChartAnimationGovernor {
 public:
  int32_t reducedEffects(IChart* chart) override;
  bool tryTimedRender(IChart* chart, int32_t width, int32_t height, bool monochrome, RenderCheckResult& out) override;
  void addLoad(const RenderCheckResult& result) override;
  void subtractLoad(const RenderCheckResult& result) override;
  void setMode(int32_t mode) override { m_mode = mode; }
  int32_t getMode() override { return m_mode; }
  bool tryTimedRenderFrames(IChart* chart, int32_t width, int32_t height, int32_t frames, int32_t usedMs,
                            RenderCheckResult& out) override;
  int32_t estimateDrawCost(IChart* chart) override;
  bool isCheapToDraw(IChart* chart) override;

  /// The summed render times (milliseconds) of the running animations.
  int32_t load() const { return m_load; }

 private:
  bool timedRender(IChart* chart, int32_t width, int32_t height, int32_t budgetMs, bool monochrome,
                   RenderCheckResult& out);
  /// One draw of the chart in place on an offscreen target; true when it ended within the timer.
  bool renderWithDeadline(IChart* chart, DeadlineTimer& timer, int32_t width, int32_t height, bool monochrome);

  int32_t m_mode = 2;
  int32_t m_load = 0;
};

}  // namespace chart
