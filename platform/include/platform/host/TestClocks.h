#pragma once
// Clocks that tests and tools install in place of the system's, so that nothing they check depends
// on the day or the moment they run. Each is installed for its lifetime and puts back the clock
// installed before it when it ends: make and end them in a nested order.
#include <atomic>
#include <cstdint>

#include "platform/core/Date.h"
#include "platform/core/MicrosecondClock.h"

namespace host {

/// The calendar clock of core::Date::getCurrentDate, telling one fixed moment.
class FixedCalendarClock final : public core::CalendarClock {
 public:
  explicit FixedCalendarClock(core::Date today)
      : m_today(today), m_previous(core::setCalendarClock(this)) {}
  ~FixedCalendarClock() { core::setCalendarClock(m_previous); }
  FixedCalendarClock(const FixedCalendarClock&) = delete;
  FixedCalendarClock& operator=(const FixedCalendarClock&) = delete;

  core::Date now() const override { return m_today; }

 private:
  core::Date m_today;
  const core::CalendarClock* m_previous;
};

/// The monotonic clock of core::get_microseconds (paint deadlines, animation timers, time stamps),
/// moving only when the test moves it.
class ManualMicrosecondClock final : public core::MicrosecondClock {
 public:
  explicit ManualMicrosecondClock(uint64_t start = 1)
      : m_now(start), m_previous(core::setMicrosecondClock(this)) {}
  ~ManualMicrosecondClock() { core::setMicrosecondClock(m_previous); }
  ManualMicrosecondClock(const ManualMicrosecondClock&) = delete;
  ManualMicrosecondClock& operator=(const ManualMicrosecondClock&) = delete;

  uint64_t now() const override { return m_now.load(); }
  void advance(uint64_t microseconds) { m_now += microseconds; }

 private:
  std::atomic<uint64_t> m_now;
  const core::MicrosecondClock* m_previous;
};

}  // namespace host
