/*
 * Moves dates by ticks within the range of Date and picks the top row that brings a given row into
 * view near the middle.
 */
#include "gantt/GanttTimeWindow.h"

#include <algorithm>
#include <cmath>

namespace chart {

core::Date offsetDate(core::Date date, double ticks) {
  const double target = static_cast<double>(date.ticks()) + std::trunc(ticks);
  // Written as a negation so that NaN also ends here; converting it to an integer would be
  // undefined.
  if (!(target > 0.0)) return core::Date();
  if (target >= static_cast<double>(core::Date::kMaxTicks))
    return core::Date::fromTicks(core::Date::kMaxTicks);
  return core::Date::fromTicks(static_cast<uint64_t>(target));
}

// With 10 of 100 rows visible, lo is 4 and hi is 5: row 50 gives top 46, row 2 gives 0 and row 97
// gives 90.
int64_t rowTopToShow(int64_t index, int64_t total, int64_t visible) {
  if (visible <= 1) return index;
  const int64_t above = static_cast<int64_t>(std::trunc((visible - 1) * 0.5));
  const int64_t below = visible - above - 1;
  const int64_t lo = std::min(above, below);
  const int64_t hi = std::max(above, below);
  if (index < lo) return 0;
  if (index > total - hi - 1) return total - visible;
  return index - lo;
}

}  // namespace chart
