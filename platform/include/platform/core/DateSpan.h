#pragma once
// A length of time in the ticks of core::Date.
#include <compare>
#include <cstdint>

#include "platform/core/Exception.h"

namespace core {

/// A signed interval counted in 1/10000 s (one day = 864000000 ticks). Arithmetic that would
/// leave the 64-bit range raises core::Exception and leaves the operands as they were.
class PLATFORM_API DateSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr DateSpan() = default;
  constexpr explicit DateSpan(int64_t ticks) : m_ticks(ticks) {}

  /// Whole units; a count whose ticks do not fit in 64 bits raises core::Exception.
  static DateSpan fromDays(int64_t days);
  static DateSpan fromHours(int64_t hours);
  static DateSpan fromMinutes(int64_t minutes);
  static DateSpan fromSeconds(int64_t seconds);

  constexpr int64_t ticks() const { return m_ticks; }
  /// The span in whole units, truncated toward zero (-1.5 days gives -1).
  constexpr int64_t totalDays() const { return m_ticks / kTicksPerDay; }
  constexpr int64_t totalHours() const { return m_ticks / kTicksPerHour; }
  constexpr int64_t totalMinutes() const { return m_ticks / kTicksPerMinute; }
  constexpr int64_t totalSeconds() const { return m_ticks / kTicksPerSecond; }

  DateSpan operator-() const;
  DateSpan& operator+=(DateSpan other);
  DateSpan& operator-=(DateSpan other);
  DateSpan& operator*=(int64_t factor);

  friend DateSpan operator+(DateSpan a, DateSpan b) { return a += b; }
  friend DateSpan operator-(DateSpan a, DateSpan b) { return a -= b; }
  friend DateSpan operator*(DateSpan a, int64_t factor) { return a *= factor; }
  friend DateSpan operator*(int64_t factor, DateSpan a) { return a *= factor; }

  friend constexpr bool operator==(DateSpan a, DateSpan b) = default;
  friend constexpr std::strong_ordering operator<=>(DateSpan a, DateSpan b) = default;

 private:
  int64_t m_ticks = 0;
};

}  // namespace core
