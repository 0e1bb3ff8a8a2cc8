// The tests by which strategies check their candidates against the bars and the placed pieces.
#include "gantt/router/LinkRouterEngine.h"

namespace chart {

int LinkRouterEngine::countCrossings(const RouteEntries& horizontals, const RouteEntries& verticals) const {
  int crossings = 0;
  for (const LinkRecord& record : m_records) {
    for (const RouteEntry& a : horizontals)
      for (const RouteEntry& e : record.verticals)
        if (a.left() < e.left() && e.left() < a.right() && e.upper() < a.upper() && a.upper() < e.lower()) ++crossings;
    for (const RouteEntry& b : verticals)
      for (const RouteEntry& e : record.horizontals)
        if (e.left() < b.left() && b.left() < e.right() && b.upper() < e.upper() && e.upper() < b.lower()) ++crossings;
  }
  return crossings;
}

bool LinkRouterEngine::isHorizontalClear(uint64_t x1, uint64_t x2, int32_t y, int32_t margin, uint64_t,
                                         uint64_t) const {
  const uint64_t xmin = x1 < x2 ? x1 : x2;
  const uint64_t xmax = x1 < x2 ? x2 : x1;
  // In 64 bits, so that a margin near the int range cannot overflow.
  const int64_t y64 = y;
  auto blocks = [&](uint64_t left, uint64_t right, int64_t top, int64_t bottom) {
    return xmin < right && xmax > left && top - margin < y64 && y64 < bottom + margin;
  };
  for (const LinkRecord& record : m_records)
    for (const RouteEntry& e : record.horizontals)
      if (blocks(e.left(), e.right(), e.upper(), e.lower())) return false;
  for (const auto& [id, bar] : m_bars)
    if (blocks(bar.left(), bar.right(), bar.upper(), bar.lower())) return false;
  return true;
}

bool LinkRouterEngine::isVerticalClear(uint64_t x, int32_t y1, int32_t y2, int32_t, uint64_t leftMargin,
                                       uint64_t rightMargin) const {
  const int32_t ymin = y1 < y2 ? y1 : y2;
  const int32_t ymax = y1 < y2 ? y2 : y1;
  for (const LinkRecord& record : m_records)
    for (const RouteEntry& e : record.verticals)
      if (e.left() - rightMargin < x && x < e.right() + rightMargin && ymax > e.upper() && ymin < e.lower())
        return false;
  for (const auto& [id, bar] : m_bars) {
    if (!(ymax > bar.upper() && ymin < bar.lower())) continue;
    // The approach zone in front of the Begin edge, and the zone just inside the End edge.
    if (bar.left() - leftMargin < x && x < bar.left()) return false;
    if (bar.right() - rightMargin < x && x < bar.right()) return false;
  }
  return true;
}

}  // namespace chart
