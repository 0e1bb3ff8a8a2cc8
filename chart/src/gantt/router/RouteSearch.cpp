/*
 * Puts one context's margins and start time into the router's queries, so callers pass coordinates
 * alone. The single tests forward directly, while the upward scan gathers the boxes near a window
 * of heights and reads its answer from a bit mask. The context is read anew at each call.
 */
#include "gantt/router/RouteSearch.h"

#include "gantt/router/LinkRouterEngine.h"

#include <algorithm>

namespace chart {

bool RouteSearch::inBudget() const { return m_context->router->withinBudget(m_context->startTime); }

bool RouteSearch::isHorizontalFree(uint64_t xa, uint64_t xb, int32_t y) const {
  const RouteContext& c = *m_context;
  return c.router->isHorizontalClear(xa, xb, y, c.lineSpacingPx, c.stubLength, c.lineSpacing);
}

bool RouteSearch::isVerticalFree(uint64_t x, int32_t ya, int32_t yb) const {
  const RouteContext& c = *m_context;
  return c.router->isVerticalClear(x, ya, yb, c.lineSpacingPx, c.stubLength, c.lineSpacing);
}

int64_t RouteSearch::firstFreeHeightUpwards(uint64_t xa, uint64_t xb, int64_t y0, int32_t step,
                                            int64_t count) const {
  const RouteContext& c = *m_context;
  const int64_t margin = c.lineSpacingPx;
  const uint64_t xmin = xa < xb ? xa : xb;
  const uint64_t xmax = xa < xb ? xb : xa;
  // The heights are taken 64 at a time: the boxes near them are gathered once, and each box marks
  // the heights it blocks.
  constexpr int64_t kWindow = 64;
  std::vector<PieceBox> boxes;
  for (int64_t first = 0; first < count; first += kWindow) {
    const int64_t size = std::min(kWindow, count - first);
    const int64_t bottom = y0 - int64_t{step} * first;
    // Up means smaller y, so index i stands for bottom - step * i, and step must be positive.
    const int64_t top = bottom - int64_t{step} * (size - 1);
    boxes.clear();
    c.router->addHorizontalBlockers(xmin, xmax, static_cast<int32_t>(top),
                                    static_cast<int32_t>(bottom), c.lineSpacingPx, boxes);
    uint64_t blocked = 0;
    for (const PieceBox& box : boxes) {
      // Indices whose height may lie within margin of the box; each is checked exactly.
      const int64_t from =
          std::max<int64_t>(0, (bottom - (int64_t{box.lower} + margin)) / step - 1);
      // Division truncates, hence the extra index at either end. With bottom 100, step 10, margin
      // 4 and a box from 60 to 70, indices 1 to 5 are checked.
      const int64_t to =
          std::min<int64_t>(size - 1, (bottom - (int64_t{box.upper} - margin)) / step + 1);
      for (int64_t i = from; i <= to; ++i)
        if (blocksHorizontal(box, xmin, xmax, bottom - int64_t{step} * i, margin))
          blocked |= uint64_t{1} << i;
    }
    // The shift leaves one bit per height, all 64 for a full window. Unequal masks mean a clear
    // bit exists, so the count of trailing zeros is defined: blocked 0b1011 in the window starting
    // at 64 returns 66.
    if (blocked != ~uint64_t{0} >> (kWindow - size)) return first + __builtin_ctzll(~blocked);
  }
  // Returning count itself means that no height is free.
  return count;
}

int64_t RouteSearch::bottomOfVerticalBlockers(uint64_t x, int32_t yb, int64_t limit) const {
  const RouteContext& c = *m_context;
  return c.router->bottomOfVerticalBlockers(x, yb, c.stubLength, c.lineSpacing, limit);
}

bool RouteSearch::resumesRestarts() const { return m_context->router->resumesRestarts(); }

}  // namespace chart
