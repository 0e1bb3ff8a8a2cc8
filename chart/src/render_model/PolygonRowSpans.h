#pragma once
// Row by row, the pixels a small polygon's fill may touch and those it fills wholly, for leaving
// out what later fills hide.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace chart {

/// The corners are given in Cairo's fixed point (FacePiece::fixedCopy), as Cairo fills them: a
/// pixel outside what the polygon meets gets nothing, and a pixel inside a convex polygon, edges
/// on its border included, the fill's colour whole.
class PolygonRowSpans {
 public:
  /// Cairo's coordinates are multiples of 1/256: a margin far below that absorbs the rounding
  /// of the crossings worked out here, always toward fewer pixels filled and more touched.
  static constexpr double kMargin = 1.0e-7;
  /// Corners beyond it are refused.
  static constexpr double kCornerLimit = 1.0e7;
  static constexpr std::size_t kMostCorners = 8;

  /// False, keeping nothing, for fewer than three or more than kMostCorners corners, or corners
  /// beyond ten million pixels.
  bool set(std::span<const double> corners);
  /// The rows the polygon meets: [firstRow, endRow), at least one.
  int32_t firstRow() const { return m_firstRow; }
  int32_t endRow() const { return m_endRow; }
  /// Pixels [from, to) of row y that the polygon, grown by reach pixels every way, may touch;
  /// false where it touches none.
  bool touched(int32_t y, double reach, int32_t& from, int32_t& to) const;
  /// Pixels [from, to) of row y that a convex polygon fills wholly; false for none, and for a
  /// polygon not convex.
  bool filled(int32_t y, int32_t& from, int32_t& to) const;
  /// Calls add(y, from, to) for every row y of which the polygon fills pixels [from, to) wholly,
  /// as filled gives them.
  template <class Add>
  void forFilledRows(Add&& add) const {
    forFilledRows(m_firstRow, m_endRow, add);
  }
  /// The same for the rows y of [fromRow, endRow) alone.
  template <class Add>
  void forFilledRows(int32_t fromRow, int32_t endRow, Add&& add) const {
    if (!m_fills) return;
    const int32_t first = std::max(fromRow, m_firstRow), end = std::min(endRow, m_endRow);
    // Each pixel border's crossings serve the rows above and below it.
    double lastLo = 0.0, lastHi = 0.0;
    bool last = false;
    for (int32_t c = first; c <= end; ++c) {
      double lo = 0.0, hi = 0.0;
      const bool inside = c >= m_top && c <= m_bottom && crossing(c, lo, hi);
      int32_t from = 0, to = 0;
      if (last && inside && spanWithin(lastLo, lastHi, lo, hi, from, to)) add(c - 1, from, to);
      last = inside;
      lastLo = lo;
      lastHi = hi;
    }
  }

 private:
  struct Edge {
    double top = 0.0;
    double bottom = 0.0;
    double xTop = 0.0;
    double xBottom = 0.0;
    double slope = 0.0;
  };
  /// Floor and ceiling of a value well within int32_t's range (the corners' limit and a reach
  /// below it), without a call.
  static int32_t floorOf(double v) {
    const int32_t t = static_cast<int32_t>(v);
    return t - (static_cast<double>(t) > v ? 1 : 0);
  }
  static int32_t ceilOf(double v) {
    const int32_t t = static_cast<int32_t>(v);
    return t + (static_cast<double>(t) < v ? 1 : 0);
  }
  /// The least and greatest x where the edges meet the level line y, as extent(y, y) gives them.
  bool crossing(double y, double& lo, double& hi) const;
  /// The least and greatest x of the edges within rows y0 to y1; false where none is there.
  bool extent(double y0, double y1, double& lo, double& hi) const;
  /// The whole pixels within both crossings; false for none.
  static bool spanWithin(double lo0, double hi0, double lo1, double hi1, int32_t& from,
                         int32_t& to);

  std::array<Edge, kMostCorners> m_edges{};
  std::size_t m_count = 0;
  double m_top = 0.0;
  double m_bottom = 0.0;
  int32_t m_firstRow = 0;
  int32_t m_endRow = 0;
  /// Convex and nowhere thinner than a pixel: only such a polygon may fill a pixel wholly.
  bool m_fills = false;
};

inline bool PolygonRowSpans::extent(double y0, double y1, double& lo, double& hi) const {
  bool met = false;
  for (std::size_t i = 0; i < m_count; ++i) {
    const Edge& e = m_edges[i];
    const double ya = std::max(e.top, y0), yb = std::min(e.bottom, y1);
    if (ya > yb) continue;
    double xa = std::min(e.xTop, e.xBottom), xb = std::max(e.xTop, e.xBottom);
    if (e.top != e.bottom) {
      xa = e.xTop + (ya - e.top) * e.slope;
      xb = e.xTop + (yb - e.top) * e.slope;
      if (xa > xb) std::swap(xa, xb);
    }
    lo = met ? std::min(lo, xa) : xa;
    hi = met ? std::max(hi, xb) : xb;
    met = true;
  }
  return met;
}

inline bool PolygonRowSpans::touched(int32_t y, double reach, int32_t& from, int32_t& to) const {
  // The polygon within the row is bounded by its edges' pieces there, whose ends bound it.
  double lo = 0.0, hi = 0.0;
  if (m_count == 0 || !(reach >= 0.0 && reach < kCornerLimit) ||
      !extent(y - reach, y + 1 + reach, lo, hi))
    return false;
  from = floorOf(lo - reach - kMargin);
  to = ceilOf(hi + reach + kMargin);
  return true;
}

inline bool PolygonRowSpans::crossing(double y, double& lo, double& hi) const {
  bool met = false;
  for (std::size_t i = 0; i < m_count; ++i) {
    const Edge& e = m_edges[i];
    if (y < e.top || y > e.bottom) continue;
    double xa = std::min(e.xTop, e.xBottom), xb = std::max(e.xTop, e.xBottom);
    if (e.top != e.bottom) xa = xb = e.xTop + (y - e.top) * e.slope;
    lo = met ? std::min(lo, xa) : xa;
    hi = met ? std::max(hi, xb) : xb;
    met = true;
  }
  return met;
}

inline bool PolygonRowSpans::spanWithin(double lo0, double hi0, double lo1, double hi1,
                                        int32_t& from, int32_t& to) {
  const int32_t left = ceilOf(std::max(lo0, lo1) + kMargin);
  const int32_t right = floorOf(std::min(hi0, hi1) - kMargin);
  if (!(left < right)) return false;
  from = left;
  to = right;
  return true;
}

}  // namespace chart
