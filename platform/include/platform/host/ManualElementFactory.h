#pragma once
// Timelines on a clock that tests move by hand: nothing runs by itself; advance() moves the clock
// and steps every running timeline once.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/core/Exception.h"
#include "platform/host/ElementFactory.h"

namespace host {

class ManualTimeline;

/// The element factory of the test host (see the file comment). Timelines keep the factory
/// alive; the factory only knows its timelines while they exist, so a released timeline is never
/// stepped. Listeners run on the thread that calls advance, outside the factory's lock.
class PLATFORM_API ManualElementFactory : public com::ObjectRoot<ManualElementFactory>,
                                          public ElementFactory {
 public:
  static constexpr com::InterfaceEntry<ManualElementFactory> kInterfaceMap[] = {
      com::entry<ManualElementFactory, ElementFactory>()};

  ManualElementFactory();
  ~ManualElementFactory();

  com::ComPtr<Timeline> createTimeline(TimelineListener* listener) override;

  /// The clock in seconds; it starts at 0.
  double now() const;
  /// Moves the clock on by seconds (a negative or non-finite step raises core::Exception and
  /// moves nothing) and steps each timeline that was running before the move: its listener gets
  /// the new progress; a timeline whose progress reaches 1 stops after that step. Answers the
  /// number of steps made.
  int32_t advance(double seconds);
  /// Steps until no timeline runs, by step seconds each time, at most maxSteps times; answers
  /// the steps made. A step that is not positive raises core::Exception.
  int32_t runToEnd(double step = 1.0 / 60.0, int32_t maxSteps = 100000);
  /// Timelines made so far, and those alive and running now.
  int32_t createdCount() const;
  int32_t runningCount() const;

 private:
  friend class ManualTimeline;
  void forget(ManualTimeline* timeline);

  mutable std::mutex m_mutex;
  double m_now = 0.0;
  int32_t m_created = 0;
  std::vector<ManualTimeline*> m_timelines;
};

}  // namespace host
