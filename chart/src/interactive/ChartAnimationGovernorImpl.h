#pragma once
// The chart service's animation governor: timed test renders under a deadline that shrinks with
// the load of the animations already running.
#include <cstdint>

#include "paint/ChartAnimationGovernor.h"
#include "paint/ChartPaintDeadline.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// A deadline read from the platform's microsecond clock; once expired it stays expired. A test
/// render installs it in the chart (reference-counted, see create), whose painters ask it.
class DeadlineTimer : public com::ObjectRoot<DeadlineTimer>, public ChartPaintDeadline {
 public:
  static constexpr com::InterfaceEntry<DeadlineTimer> kInterfaceMap[] = {
      com::entry<DeadlineTimer, ChartPaintDeadline>()};

  explicit DeadlineTimer(int32_t spanMicros) : m_spanMicros(spanMicros) {}
  /// A new timer of that span, not started; the caller holds the one reference.
  static com::ComPtr<DeadlineTimer> create(int32_t spanMicros);

  /// Starts (again) from now.
  void start();
  /// Before a start the span counts from the clock's zero.
  bool isExpired() override;
  /// Stores the milliseconds since the start; nothing before a start.
  void stop();
  int32_t elapsedMs() const { return m_elapsedMs; }

 private:
  int32_t m_spanMicros;
  uint64_t m_start = 0;
  bool m_expired = false;
  int32_t m_elapsedMs = 0;
};

/// Embedded in the chart service, one per process.
class ChartAnimationGovernorImpl final : public ChartAnimationGovernor {
 public:
  /// The cost above which a chart counts as too expensive for frame-based animation.
  static constexpr int32_t kCheapDrawCost = 2048;

  int32_t reducedEffects(IChart* chart) override;
  bool tryTimedRender(IChart* chart, int32_t width, int32_t height, bool monochrome,
                      RenderCheckResult& out) override;
  void addLoad(const RenderCheckResult& result) override;
  void subtractLoad(const RenderCheckResult& result) override;
  void setMode(int32_t mode) override { m_mode = mode; }
  int32_t getMode() override { return m_mode; }
  /// Refuses (out untouched) a costly chart, a frame count below 1 and a budget below 1 ms.
  bool tryTimedRenderFrames(IChart* chart, int32_t width, int32_t height, int32_t frames,
                            int32_t usedMs, RenderCheckResult& out) override;
  /// A coarse count of what a paint draws, by chart type, series and points; 0 without a chart.
  int32_t estimateDrawCost(IChart* chart) override;
  bool isCheapToDraw(IChart* chart) override { return estimateDrawCost(chart) <= kCheapDrawCost; }

  /// The summed render times (milliseconds) of the running animations.
  int32_t load() const { return m_load; }

 private:
  bool timedRender(IChart* chart, int32_t width, int32_t height, int32_t budgetMs, bool monochrome,
                   bool pictureTiming, RenderCheckResult& out);
  /// One draw of the chart in place on an offscreen target under the timer that timedRender
  /// installed; with pictureTiming also the time the target takes to make its picture
  /// (pictureMs). True when it ended within the timer.
  bool renderWithDeadline(IChart* chart, DeadlineTimer& timer, int32_t width, int32_t height,
                          bool monochrome, bool pictureTiming, int32_t& pictureMs);

  int32_t m_mode = 2;
  int32_t m_load = 0;
};

}  // namespace chart
