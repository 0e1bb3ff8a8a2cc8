#pragma once
// The entrance animation of a whole chart, as the chart and its painters drive it.
#include <cstdint>

#include "paint/AnimationTransform.h"
#include "platform/core/Geometry.h"

namespace host {
struct Timeline;
}

namespace chart {

struct IChart;

/// The effect and how items are staggered; handed out and replaced whole.
struct ChartAnimationParameters {
  /// 0 fade, 1 factor 1, 2 slide, 3 factor 3, 4 factor 4.
  int32_t effect = 3;
  bool staggerBySeries = true;
  bool staggerByPoints = false;
  /// The slide ends with a bounce.
  bool bounce = true;
  /// Minimum time one staggered item takes.
  double window = 0.66;
  /// The item index counts series first, then points.
  bool seriesMajor = false;
  /// A second phase at the end of the animation.
  bool twoPhase = false;
  double phase2 = 0.35;
  double phase2Delay = 0.15;
};

/// The chart's animation driver. All calls come on the thread that paints the chart.
class IChartAnimation {
 public:
  /// One frame of the host timeline: the chart's body layer is dropped so the next composition
  /// paints new transforms. Always true.
  virtual bool requestRepaint(double progress, double elapsed) = 0;
  virtual ~IChartAnimation() = default;
  /// Counts the animation's load with the governor and runs the timeline for the duration.
  virtual void start() = 0;
  /// Starts the entrance animation when the governor's test render of the plot succeeds, with a
  /// new random effect; false (nothing runs) when it does not.
  virtual bool begin() = 0;
  virtual bool started() = 0;
  /// A timeline runs and the animation is not suspended.
  virtual bool isRunning() = 0;
  /// The cubic progress of the timeline; 1 without a timeline or while suspended.
  virtual double easedProgress() = 0;
  /// The governor's test render is running.
  virtual bool busy() = 0;
  virtual void computeTransform(int32_t series, AnimationTransform& out) = 0;
  /// The transform of one item; the default one while nothing runs or once the time is up.
  virtual void computeTransform(int32_t series, int32_t point, AnimationTransform& out) = 0;
  virtual void setArea(int32_t seriesCount, int32_t pointCount, const core::Rect& plotRect) = 0;
  virtual void setDuration(double duration) = 0;
  virtual bool isAtStart() = 0;
  /// The chart (not owned) whose type decides the allowed effects; a random effect is drawn.
  virtual void setChart(IChart* chart) = 0;
  /// The timeline that drives the animation (a reference is kept; null drops it).
  virtual void setTimeline(host::Timeline* timeline) = 0;
  /// The chart's paint-time tick: ends the load of a finished animation and restarts the
  /// animation when the chart was reset since the last tick. plotRect may be null (empty).
  virtual void tick(int32_t word, const core::Rect* plotRect) = 0;
  /// Steps to the next allowed effect and draws new stagger flags.
  virtual void nextEffect() = 0;
  virtual int32_t mode() = 0;
  virtual void setMode(int32_t mode) = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  virtual ChartAnimationParameters& parameters() = 0;
  /// Copies the record and rewinds the timeline.
  virtual void setParameters(const ChartAnimationParameters& parameters) = 0;
};

}  // namespace chart
