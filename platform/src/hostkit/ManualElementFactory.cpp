#include "platform/host/ManualElementFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/com/Creator.h"

namespace host {

namespace {
double sanitized(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }
}  // namespace

/// A timeline of the manual clock. Its state changes on the host's thread only (start, stop,
/// finish and the steps of advance).
class ManualTimeline : public com::ObjectRoot<ManualTimeline>, public Timeline {
 public:
  static constexpr com::InterfaceEntry<ManualTimeline> kInterfaceMap[] = {
      com::entry<ManualTimeline, Timeline>()};

  ManualTimeline(ManualElementFactory* factory, TimelineListener* listener)
      : m_factory(factory),
        m_keepFactory(static_cast<ElementFactory*>(factory)),
        m_listener(listener) {}
  ~ManualTimeline() { m_factory->forget(this); }

  void start(double duration, double delay) override {
    m_duration = sanitized(duration);
    m_delay = sanitized(delay);
    m_startTime = m_factory->now();
    m_progress = 0.0;
    m_elapsed = 0.0;
    m_running = true;
  }
  void stop() override { m_running = false; }
  bool isRunning() override { return m_running; }
  double progress() override { return m_progress; }
  double elapsed() override { return m_elapsed; }
  void finish(bool toEnd) override {
    m_running = false;
    if (toEnd) {
      m_progress = 1.0;
      m_elapsed = m_duration;
    }
  }
  void rewind() override {
    m_running = false;
    m_progress = 0.0;
    m_elapsed = 0.0;
  }

  /// One step at clock time now; true when the listener was called.
  bool step(double now) {
    if (!m_running) return false;
    double since = now - m_startTime - m_delay;
    // The delay has not passed: the timeline waits without a step.
    if (since < 0.0) return false;
    m_elapsed = since;
    m_progress = m_duration > 0.0 ? std::min(1.0, since / m_duration) : 1.0;
    if (m_progress >= 1.0) m_running = false;
    if (m_listener) m_listener->onTick(m_progress, m_elapsed);
    return true;
  }

 private:
  ManualElementFactory* m_factory;
  com::ComPtr<ElementFactory> m_keepFactory;
  TimelineListener* m_listener;
  double m_duration = 0.0;
  double m_delay = 0.0;
  double m_startTime = 0.0;
  double m_progress = 0.0;
  double m_elapsed = 0.0;
  bool m_running = false;
};

ManualElementFactory::ManualElementFactory() = default;
ManualElementFactory::~ManualElementFactory() = default;

com::ComPtr<Timeline> ManualElementFactory::createTimeline(TimelineListener* listener) {
  com::ComPtr<Timeline> timeline = com::makeObject<ManualTimeline, Timeline>(this, listener);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timelines.push_back(static_cast<ManualTimeline*>(timeline.get()));
  ++m_created;
  return timeline;
}

double ManualElementFactory::now() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_now;
}

int32_t ManualElementFactory::advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0)
    core::throwPlatformError(u"The clock moves on by a finite, non-negative time");
  std::vector<com::ComPtr<Timeline>> running;
  double now = 0.0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now += seconds;
    now = m_now;
    for (ManualTimeline* timeline : m_timelines)
      if (timeline->isRunning()) running.emplace_back(static_cast<Timeline*>(timeline));
  }
  // Listeners run without the lock (they may create, start or release timelines); the
  // references taken above keep each stepped timeline alive meanwhile.
  int32_t steps = 0;
  for (const com::ComPtr<Timeline>& timeline : running)
    if (static_cast<ManualTimeline*>(timeline.get())->step(now)) ++steps;
  return steps;
}

int32_t ManualElementFactory::runToEnd(double step, int32_t maxSteps) {
  if (!std::isfinite(step) || step <= 0.0)
    core::throwPlatformError(u"A clock step is a positive time");
  int32_t steps = 0;
  for (int32_t i = 0; i < maxSteps && runningCount() > 0; ++i) steps += advance(step);
  return steps;
}

int32_t ManualElementFactory::createdCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_created;
}

int32_t ManualElementFactory::runningCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return static_cast<int32_t>(std::count_if(m_timelines.begin(), m_timelines.end(),
                                            [](ManualTimeline* t) { return t->isRunning(); }));
}

void ManualElementFactory::forget(ManualTimeline* timeline) {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::erase(m_timelines, timeline);
}

}  // namespace host
