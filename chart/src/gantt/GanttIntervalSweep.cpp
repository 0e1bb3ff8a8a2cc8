/*
 * Groups the left and right edges of the regions by row top, sorts each row's edges by x and walks
 * them once while keeping the set of open intervals. A span is written before its edge changes
 * that set, so the span that closes a bar still names the bar. A region whose dates can't be had
 * adds no edges.
 */
#include "gantt/GanttIntervalSweep.h"

#include <algorithm>
#include <map>

namespace chart {

namespace {

struct Edge {
  int32_t x = 0;
  bool isEnd = false;
  uint64_t valueKey = 0;
  uint64_t intervalId = 0;
  core::Date date;
};

std::vector<uint64_t> idsOf(const std::map<uint64_t, bool>& active) {
  std::vector<uint64_t> ids;
  ids.reserve(active.size());
  for (const auto& [id, unused] : active) ids.push_back(id);
  return ids;
}

}  // namespace

std::vector<GanttIntervalSpan> sweepIntervalRegions(const std::vector<GanttIntervalRegion>& regions,
                                                    const GanttIntervalDates& dates) {
  std::vector<GanttIntervalSpan> spans;
  if (regions.empty()) return spans;
  const int32_t height = regions.front().rect.bottom - regions.front().rect.top;
  std::map<int32_t, std::vector<Edge>> rows;
  for (const GanttIntervalRegion& region : regions) {
    core::Date begin, end;
    if (!dates(region, begin, end)) continue;
    std::vector<Edge>& edges = rows[region.rect.top];
    edges.push_back(Edge{region.rect.left, false, region.valueId, region.intervalId, begin});
    edges.push_back(Edge{region.rect.right, true, region.valueId, region.intervalId, end});
  }
  for (auto& [top, edges] : rows) {
    // Equal edges keep the order they were added in: a bar's start before its own end.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& a, const Edge& b) { return a.x < b.x; });
    // Ordered by id, so activeIds come out ascending. Bar A from 0 to 10 and bar B from 5 to 15
    // give the spans 0 to 5 with A, 5 to 10 with A and B, and 10 to 15 with B.
    std::map<uint64_t, bool> active;
    int32_t previousX = 0;
    core::Date start;
    const int32_t bottom = static_cast<int32_t>(static_cast<int64_t>(top) + height);
    for (const Edge& edge : edges) {
      // A start with nothing open only moves previousX and start on, so a gap between bars yields
      // no span.
      if (edge.isEnd || !active.empty())
        spans.push_back(GanttIntervalSpan{core::Rect(previousX, top, edge.x, bottom), edge.valueKey,
                                          idsOf(active), start, edge.date});
      if (edge.isEnd)
        active.erase(edge.intervalId);
      else
        active[edge.intervalId] = true;
      previousX = edge.x;
      start = edge.date;
    }
  }
  return spans;
}

}  // namespace chart
