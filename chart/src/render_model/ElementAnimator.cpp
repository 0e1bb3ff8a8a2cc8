/*
 * Steps an animation by reading the timeline's progress, easing it and passing it to the derived
 * class's apply.
 */
#include "render_model/ElementAnimator.h"

#include "render_model/Easing.h"

namespace chart {

namespace {
constexpr double kHeadStartLimit = 0.95;
constexpr double kHeadStart = 0.05;
}  // namespace

ElementAnimator::~ElementAnimator() { setTimeline(nullptr); }

// The arguments go unused because tick asks the timeline itself for its progress.
bool ElementAnimator::onTick(double, double) {
  tick();
  return true;
}

void ElementAnimator::tick() {
  if (!m_timeline) return;
  double p = m_timeline->progress();
  if (p >= 1.0) {
    apply(1.0);
    return;
  }
  if (m_timing.headStart && p < kHeadStartLimit) p += kHeadStart;
  apply(ease(m_timing.mode, m_timing.curve, p));
}

void ElementAnimator::setTimeline(com::ComPtr<host::Timeline> timeline) {
  // Someone else may hold the old timeline; finished, it never calls this listener again.
  if (m_timeline && m_timeline != timeline) m_timeline->finish(true);
  m_timeline = std::move(timeline);
}

void ElementAnimator::stop() {
  if (m_timeline) m_timeline->stop();
  clearEnd();
}

bool ElementAnimator::isRunning() const { return m_timeline && m_timeline->isRunning(); }

void ElementAnimator::cancel() {
  if (m_timeline) m_timeline->finish(true);
}

void ElementAnimator::startTimeline() {
  // Duration and delay are read only here, so setTiming must come first; tick reads mode and curve
  // anew at each step.
  if (m_timeline) m_timeline->start(m_timing.duration, m_timing.delay);
}

}  // namespace chart
