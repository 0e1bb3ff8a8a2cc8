#pragma once
// The automatic date patterns of time-scale labels: the most detailed pattern of a fixed ladder per
// unit that fits the room a label has, leaving out what another shown level already tells.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/DateFormat.h"

namespace chart {

/// The units that other shown levels of a scale already tell (only those levels count that are
/// both visible and displayed).
struct ShownUnits {
  bool minute = false;
  bool hour = false;
  bool day = false;
  bool month = false;
  bool year = false;

  /// Sets the flag of unit (Minute, Hour, Day, Month or Year); other codes set nothing.
  void add(int32_t unit);
};

/// The widest weekday and month names, in UTF-16 units.
struct NameWidths {
  int32_t shortWeekday = 0;
  int32_t fullWeekday = 0;
  int32_t shortMonth = 0;
  int32_t fullMonth = 0;

  friend bool operator==(const NameWidths&, const NameWidths&) = default;
};

/// The widths of format's "EEE"/"EEEE" names of the seven days of today's week and its
/// "LLL"/"LLLL" names of the twelve months of today's year.
NameWidths measureNameWidths(const core::DateFormat& format, core::Date today);

/// The automatic pattern of a level of unit with day format dayFormat (read for Day only) in a
/// room of room characters. A room below 2 gives the empty pattern; a unit or day format without
/// a ladder gives nothing (the caller keeps what it had).
std::optional<std::u16string_view> autoLabelPattern(int32_t unit, int32_t dayFormat, int32_t room,
                                                    const ShownUnits& shown,
                                                    const NameWidths& widths);

}  // namespace chart
