#pragma once
// The host's animation service: timelines that run for a duration after a delay and call their
// listener on every step of the host's clock.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"

namespace host {

struct Timeline;

/// What a timeline calls on every step while it runs. Not reference-counted: the listener's owner
/// keeps the timeline and stops (or finishes) it before the listener goes.
struct TimelineListener {
  /// One step: the timeline's progress (0..1) and its elapsed time in seconds since it started
  /// (the delay not counted). The answer is kept for the host's diagnostics only.
  virtual bool onTick(double progress, double elapsedSeconds) = 0;
  virtual ~TimelineListener() = default;
};

/// One animation timeline (ids::kIID_Timeline).
struct Timeline : IUnknown {
  static constexpr IID iid = ids::kIID_Timeline;
  /// (Re)starts: after delay seconds the progress runs from 0 to 1 in duration seconds. A
  /// negative or non-finite delay or duration counts as 0; a duration of 0 reaches 1 on the first
  /// step.
  virtual void start(double duration, double delay) = 0;
  /// Stops where it stands; no further steps.
  virtual void stop() = 0;
  virtual bool isRunning() = 0;
  /// 0 before the start and during the delay, 1 at the end.
  virtual double progress() = 0;
  /// Seconds since the delay ended; 0 before.
  virtual double elapsed() = 0;
  /// Stops; with toEnd the progress jumps to 1. The listener is not called.
  virtual void finish(bool toEnd) = 0;
  /// Stops and goes back to the start: progress and elapsed time 0 until the next start.
  virtual void rewind() = 0;

 protected:
  ~Timeline() = default;
};

/// The host's maker of timelines (ids::kIID_ElementFactory).
struct ElementFactory : IUnknown {
  static constexpr IID iid = ids::kIID_ElementFactory;
  /// A new, stopped timeline that will call listener (borrowed; may be null: nothing is called).
  virtual com::ComPtr<Timeline> createTimeline(TimelineListener* listener) = 0;

 protected:
  ~ElementFactory() = default;
};

}  // namespace host
