// Splitting the drawn bars of a row into spans at their edges.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gantt/GanttIntervalSweep.h"

namespace chart {
namespace {

struct Bar {
  core::Date begin, end;
};

core::Date day(int32_t d) { return core::Date(2026, 3, d); }

// Gives the sweep the dates of each region from bars, looked up by interval id.
std::vector<GanttIntervalSpan> sweep(const std::vector<GanttIntervalRegion>& regions,
                                     const std::map<uint64_t, Bar>& bars) {
  return sweepIntervalRegions(
      regions, [&](const GanttIntervalRegion& region, core::Date& begin, core::Date& end) {
        auto found = bars.find(region.intervalId);
        // False tells the sweep that the interval is gone: id 9 has no bar, so its region gives no
        // span.
        if (found == bars.end()) return false;
        begin = found->second.begin;
        end = found->second.end;
        return true;
      });
}

TEST(GanttIntervalSweepTest, OverlappingBarsGiveOneSpanPerStretch) {
  // Bars 1 and 2 overlap from day 2 to day 3; bar 3 lies apart from both.
  const std::map<uint64_t, Bar> bars = {
      {1, {day(1), day(3)}}, {2, {day(2), day(4)}}, {3, {day(5), day(6)}}};
  // A region holds its rectangle, its interval id and a number that the spans take over. In the
  // overlap case the edges 10, 30, 50 and 70 cut three spans, and each carries the number of the
  // region whose edge closes it: 8 at 30, where the second region begins, 7 at 50 and 8 at 70. In
  // the last case the first region is 10 high, so the span at top 0 ends at 10 and not at 20.
  const struct {
    const char* name;
    std::vector<GanttIntervalRegion> regions;
    std::vector<GanttIntervalSpan> want;
  } cases[] = {
      {"no regions", {}, {}},
      {"one bar is one span",
       {{core::Rect(10, 0, 50, 20), 1, 7}},
       {{core::Rect(10, 0, 50, 20), 7, {1}, day(1), day(3)}}},
      {"overlap: first alone, both, second alone",
       {{core::Rect(10, 0, 50, 20), 1, 7}, {core::Rect(30, 0, 70, 20), 2, 8}},
       {{core::Rect(10, 0, 30, 20), 8, {1}, day(1), day(2)},
        {core::Rect(30, 0, 50, 20), 7, {1, 2}, day(2), day(3)},
        {core::Rect(50, 0, 70, 20), 8, {2}, day(3), day(4)}}},
      {"abutting bars: the end comes first when listed first",
       {{core::Rect(10, 0, 50, 20), 1, 7}, {core::Rect(50, 0, 70, 20), 2, 7}},
       {{core::Rect(10, 0, 50, 20), 7, {1}, day(1), day(3)},
        {core::Rect(50, 0, 70, 20), 7, {2}, day(2), day(4)}}},
      {"rows by top, all as high as the first region; gone intervals left out",
       {{core::Rect(10, 30, 50, 40), 1, 7},
        {core::Rect(5, 0, 9, 20), 9, 7},
        {core::Rect(20, 0, 25, 20), 3, 9}},
       {{core::Rect(20, 0, 25, 10), 9, {3}, day(5), day(6)},
        {core::Rect(10, 30, 50, 40), 7, {1}, day(1), day(3)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sweep(c.regions, bars), c.want);
  }
}

}  // namespace
}  // namespace chart
