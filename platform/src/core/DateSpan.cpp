#include "platform/core/DateSpan.h"

namespace core {

namespace {

[[noreturn]] void throwSpanOverflow() { throwPlatformError(u"The time interval is out of range"); }

DateSpan scaled(int64_t count, int64_t ticksPerUnit) {
  int64_t ticks = 0;
  if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) throwSpanOverflow();
  return DateSpan(ticks);
}

}  // namespace

DateSpan DateSpan::fromDays(int64_t days) { return scaled(days, kTicksPerDay); }
DateSpan DateSpan::fromHours(int64_t hours) { return scaled(hours, kTicksPerHour); }
DateSpan DateSpan::fromMinutes(int64_t minutes) { return scaled(minutes, kTicksPerMinute); }
DateSpan DateSpan::fromSeconds(int64_t seconds) { return scaled(seconds, kTicksPerSecond); }

DateSpan DateSpan::operator-() const {
  int64_t ticks = 0;
  if (__builtin_sub_overflow(int64_t{0}, m_ticks, &ticks)) throwSpanOverflow();
  return DateSpan(ticks);
}

DateSpan& DateSpan::operator+=(DateSpan other) {
  int64_t ticks = 0;
  if (__builtin_add_overflow(m_ticks, other.m_ticks, &ticks)) throwSpanOverflow();
  m_ticks = ticks;
  return *this;
}

DateSpan& DateSpan::operator-=(DateSpan other) {
  int64_t ticks = 0;
  if (__builtin_sub_overflow(m_ticks, other.m_ticks, &ticks)) throwSpanOverflow();
  m_ticks = ticks;
  return *this;
}

DateSpan& DateSpan::operator*=(int64_t factor) {
  *this = scaled(m_ticks, factor);
  return *this;
}

}  // namespace core
