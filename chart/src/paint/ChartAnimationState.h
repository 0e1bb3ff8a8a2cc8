#pragma once
// The entrance animation of one chart: a random effect within what the chart type allows, driven
// by a host timeline, answering a transform for every series and point a painter draws.
#include <cstdint>

#include "paint/ChartAnimationGovernor.h"
#include "paint/IChartAnimation.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/host/ElementFactory.h"

namespace chart {

/// Owned by its chart (made by Chart::startAnimation). It is the listener of its own timeline
/// and stops that timeline when it goes. The governor is the chart service's unless a test sets
/// another; a missing chart service is reported as a platform exception by the operations that
/// need the governor or the stamp registry.
class ChartAnimationState final : public IChartAnimation, public host::TimelineListener {
 public:
  /// An effect at or above this progress counts as finished (0.999999 in single precision).
  static constexpr double kFinishedProgress = 0.9999989867210388;

  ChartAnimationState() = default;
  ~ChartAnimationState() override;
  ChartAnimationState(const ChartAnimationState&) = delete;
  ChartAnimationState& operator=(const ChartAnimationState&) = delete;

  bool requestRepaint(double progress, double elapsed) override;
  void start() override;
  bool begin() override;
  bool started() override { return m_started; }
  bool isRunning() override;
  double easedProgress() override;
  bool busy() override { return m_busy; }
  void computeTransform(int32_t series, AnimationTransform& out) override;
  void computeTransform(int32_t series, int32_t point, AnimationTransform& out) override;
  void setArea(int32_t seriesCount, int32_t pointCount, const core::Rect& plotRect) override;
  void setDuration(double duration) override { m_duration = duration; }
  bool isAtStart() override;
  void setChart(IChart* chart) override;
  void setTimeline(host::Timeline* timeline) override;
  void tick(int32_t word, const core::Rect* plotRect) override;
  void nextEffect() override;
  int32_t mode() override { return m_cost.pass; }
  void setMode(int32_t mode) override { m_cost.pass = mode; }
  void suspend() override;
  void resume() override;
  ChartAnimationParameters& parameters() override { return m_parameters; }
  void setParameters(const ChartAnimationParameters& parameters) override;

  /// Re-reads the chart type's mask; a governor that asks for the reduced mode forbids the fade.
  void refreshAllowedEffects();

  // host::TimelineListener: every frame repaints.
  bool onTick(double progress, double elapsedSeconds) override {
    return requestRepaint(progress, elapsedSeconds);
  }

  /// 1 - B(1 - q) of the bouncing slide; q at or above 1 gives 1.
  static double bounceOut(double q);
  /// The progress of item (series, point) at time t of an animation of length d: -1 before the
  /// item starts, 1 after it ends.
  double itemProgress(int32_t series, int32_t point, double length, double time) const;
  /// Whether effect 0..4 is allowed under mask; any other index counts as allowed.
  static bool isEffectAllowed(int32_t effect, uint32_t mask);
  /// Steps the effect on until it is allowed under mask; false (effect unchanged) when none is.
  bool ensureAllowedEffect(uint32_t mask);
  /// A random allowed effect (the fade is left out in mode 1) and random stagger and bounce
  /// flags; with no effect allowed everything stays as it is.
  void pickRandomEffect();

  uint32_t forbidden() const { return m_forbidden; }
  const RenderCheckResult& checkResult() const { return m_cost; }
  bool isRegistered() const { return m_registered; }
  double duration() const { return m_duration; }
  /// The governor to ask instead of the chart service's (not owned; null: the service's).
  void setGovernor(ChartAnimationGovernor* governor) { m_governor = governor; }

 private:
  ChartAnimationGovernor& governor();
  /// The governor's test render of rect; the answer is stored in started.
  bool hostAllows(const core::Rect& rect);
  void applyMask(uint32_t mask);
  /// Draws the stagger flags (as far as mask allows them) and the bounce flag.
  void drawFlags(uint32_t mask);

  IChart* m_chart = nullptr;
  /// The cost record the governor fills: its pass is the animation's mode.
  RenderCheckResult m_cost;
  bool m_registered = false;
  double m_duration = 0.0;
  bool m_started = false;
  com::ComPtr<host::Timeline> m_timeline;
  bool m_firstTick = true;
  uint32_t m_resetStamp = 0;
  int32_t m_seriesCount = 0;
  int32_t m_pointCount = 0;
  core::Rect m_plotRect;
  ChartAnimationParameters m_parameters;
  uint32_t m_forbidden = 0;
  bool m_busy = false;
  int32_t m_suspendCount = 0;
  ChartAnimationGovernor* m_governor = nullptr;
};

}  // namespace chart
