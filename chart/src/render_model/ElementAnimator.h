#pragma once
// The part every element animator shares: its host timeline, its timing and the step that turns
// the timeline's progress into an eased value.
#include "platform/com/ComPtr.h"
#include "platform/host/ElementFactory.h"
#include "render_model/AnimationTiming.h"

namespace chart {

/// Owned by the one shape element it animates, which it never outlives: the element destroys its
/// animators, and an animator finishes its timeline before it lets the timeline go, so the host
/// never steps a listener that is gone. It is the listener of its own timeline. Until a timeline
/// is bound every target is set at once.
class ElementAnimator : public host::TimelineListener {
 public:
  ElementAnimator(const ElementAnimator&) = delete;
  ElementAnimator& operator=(const ElementAnimator&) = delete;
  ~ElementAnimator() override;

  /// One step of the timeline: progress, the head start, the easing, then apply. At progress 1 the
  /// end value itself is written, whatever the curve, so a finished animation rests on its target.
  void tick();
  bool onTick(double progress, double elapsedSeconds) override;

  /// Takes the new timeline; an old one is finished and released.
  void setTimeline(com::ComPtr<host::Timeline> timeline);
  void setTiming(const AnimationTiming& timing) { m_timing = timing; }
  const AnimationTiming& timing() const { return m_timing; }
  host::Timeline* timeline() const { return m_timeline.get(); }
  /// Stops the timeline and forgets the end value, so that the next target always starts anew.
  void stop();
  bool isRunning() const;
  /// Finishes the timeline (its progress jumps to 1, no step is made).
  void cancel();
  /// Writes start + (end - start) x progress into the element.
  virtual void apply(double progress) = 0;

 protected:
  ElementAnimator() = default;
  /// Starts the timeline with the timing's duration and delay.
  void startTimeline();
  virtual void clearEnd() = 0;

 private:
  com::ComPtr<host::Timeline> m_timeline;
  AnimationTiming m_timing;
};

}  // namespace chart
