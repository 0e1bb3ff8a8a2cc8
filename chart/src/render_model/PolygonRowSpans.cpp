#include "render_model/PolygonRowSpans.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chart {

bool PolygonRowSpans::set(std::span<const double> g) {
  m_count = 0;
  const std::size_t n = g.size() / 2;
  if (n < 3 || n > kMostCorners) return false;
  bool left = false, right = false;
  double top = g[1], bottom = g[1];
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = i + 1 < n ? i + 1 : 0, k = j + 1 < n ? j + 1 : 0;
    double x1 = g[2 * i], y1 = g[2 * i + 1], x2 = g[2 * j], y2 = g[2 * j + 1];
    if (!(std::fabs(x1) < kCornerLimit && std::fabs(y1) < kCornerLimit)) return false;
    const double cross = (x2 - x1) * (g[2 * k + 1] - y2) - (y2 - y1) * (g[2 * k] - x2);
    left = left || cross > 0.0;
    right = right || cross < 0.0;
    top = std::min(top, y1);
    bottom = std::max(bottom, y1);
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    m_edges[i] = Edge{y1, y2, x1, x2, y1 == y2 ? 0.0 : (x2 - x1) / (y2 - y1)};
  }
  m_count = n;
  // Turning one way at every corner, with some area; a unit square is a pixel wide every way,
  // and a convex polygon's least width lies across one of its edges.
  m_fills = left != right;
  for (std::size_t i = 0; i < n && m_fills; ++i) {
    const std::size_t j = i + 1 < n ? i + 1 : 0;
    const double ex = g[2 * j] - g[2 * i], ey = g[2 * j + 1] - g[2 * i + 1];
    const double length = ex * ex + ey * ey;
    double widest = 0.0;
    for (std::size_t k = 0; k < n; ++k)
      widest = std::max(widest,
                        std::fabs(ex * (g[2 * k + 1] - g[2 * i + 1]) - ey * (g[2 * k] - g[2 * i])));
    m_fills = length > 0.0 && widest * widest >= length;
  }
  m_top = top;
  m_bottom = bottom;
  m_firstRow = floorOf(top);
  m_endRow = std::max(ceilOf(bottom), m_firstRow + 1);
  return true;
}

bool PolygonRowSpans::filled(int32_t y, int32_t& from, int32_t& to) const {
  // A pixel lies within a convex polygon where its four corners do: within the crossings of
  // the row's upper and lower border.
  double lo0 = 0.0, hi0 = 0.0, lo1 = 0.0, hi1 = 0.0;
  return m_count != 0 && m_fills && y >= m_top && y + 1.0 <= m_bottom && crossing(y, lo0, hi0) &&
         crossing(y + 1.0, lo1, hi1) && spanWithin(lo0, hi0, lo1, hi1, from, to);
}

}  // namespace chart
