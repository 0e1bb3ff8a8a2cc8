/*
 * Cuts line segments at the points where they cross and orders the resulting pieces along a
 * direction. setSegments copies the input and drops earlier results; splitAtIntersections then
 * rebuilds the pieces from that copy, tests each pair unless both are fixed, and has splitAt cut
 * both partners of a crossing. Crossing points are collected along the way, so that crossings
 * within the tolerance of each other share one point.
 */
#include "paint/SegmentIntersector.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

bool withinBox(const SegmentIntersector::Segment& s, double x, double y) {
  return (x - s.x1) * (x - s.x2) <= 0.0 && (y - s.y1) * (y - s.y2) <= 0.0;
}

}  // namespace

std::size_t SegmentIntersector::setSegments(const Segment* segments, std::size_t count) {
  m_entries.clear();
  m_points.clear();
  if (!segments || count == 0) {
    m_segments.clear();
    return 0;
  }
  m_segments.assign(segments, segments + count);
  return m_segments.size();
}

std::optional<PointD> SegmentIntersector::intersectPair(const Segment& a, const Segment& b) {
  const bool aVertical = a.x2 == a.x1;
  const bool bVertical = b.x2 == b.x1;
  if (aVertical && bVertical) return std::nullopt;
  const double ma = aVertical ? 0.0 : (a.y2 - a.y1) / (a.x2 - a.x1);
  const double ca = aVertical ? 0.0 : a.y1 - a.x1 * ma;
  const double mb = bVertical ? 0.0 : (b.y2 - b.y1) / (b.x2 - b.x1);
  const double cb = bVertical ? 0.0 : b.y1 - b.x1 * mb;
  double x = 0.0;
  double y = 0.0;
  if (aVertical) {
    x = a.x1;
    y = x * mb + cb;
  } else if (bVertical) {
    x = b.x1;
    y = x * ma + ca;
  } else {
    // Parallel lines, including overlapping ones, have no single crossing point, and the division
    // below would be by zero.
    if (ma == mb) return std::nullopt;
    // For (0,0)-(2,2) and (0,2)-(2,0) the slopes are 1 and -1 and the offsets 0 and 2, giving x =
    // 2 / 2 = 1 and y = 1.
    x = (cb - ca) / (ma - mb);
    y = x * mb + cb;
  }
  if (!withinBox(a, x, y) || !withinBox(b, x, y)) return std::nullopt;
  for (const PointD& known : m_points)
    if (std::fabs(known.x - x) <= m_tolerance && std::fabs(known.y - y) <= m_tolerance)
      return known;
  m_points.emplace_back(x, y);
  return m_points.back();
}

SegmentIntersector::Entry* SegmentIntersector::splitAt(const PointD& p, int32_t index) {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry& entry = m_entries[i];
    if (entry.index != index || (p.x - entry.x2) * (p.x - entry.x1) > 0.0) continue;
    Entry tail{p.x, p.y, entry.x2, entry.y2, index};
    entry.x2 = p.x;
    entry.y2 = p.y;
    // The pointer is good only until the next insertion, which may move the entries.
    return &*m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
  }
  return nullptr;
}

int32_t SegmentIntersector::splitAtIntersections() {
  m_entries.clear();
  m_points.clear();
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    const Segment& s = m_segments[i];
    m_entries.push_back(Entry{s.x1, s.y1, s.x2, s.y2, static_cast<int32_t>(i)});
  }
  int32_t crossings = 0;
  for (std::size_t i = 0; i < m_segments.size(); ++i)
    for (std::size_t j = i + 1; j < m_segments.size(); ++j) {
      if (m_segments[i].fixed && m_segments[j].fixed) continue;
      const std::optional<PointD> crossing = intersectPair(m_segments[i], m_segments[j]);
      if (!crossing) continue;
      splitAt(*crossing, static_cast<int32_t>(i));
      splitAt(*crossing, static_cast<int32_t>(j));
      ++crossings;
    }
  const double c = std::cos(m_theta);
  const double s = std::sin(m_theta);
  // This is twice the midpoint's projection on the direction m_theta; the factor does not affect
  // the order. At angle 0 pieces with larger x come first, and ties keep their order.
  auto key = [&](const Entry& e) { return (e.x1 + e.x2) * c + (e.y1 + e.y2) * s; };
  std::stable_sort(m_entries.begin(), m_entries.end(),
                   [&](const Entry& a, const Entry& b) { return key(a) > key(b); });
  return crossings;
}

}  // namespace chart
