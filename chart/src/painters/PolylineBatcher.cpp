#include "painters/PolylineBatcher.h"

#include <algorithm>
#include <iterator>

#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

PolylineBatcher::PolylineBatcher(grphcs::IGraphics& target, int32_t reservedPoints,
                                 bool rectilinear)
    : m_target(target), m_rectilinear(rectilinear) {
  if (reservedPoints >= 1) m_points.reserve(static_cast<size_t>(reservedPoints));
}

PolylineBatcher::~PolylineBatcher() { flush(); }

void PolylineBatcher::addSegment(const grphcs::PenSpec& pen, const core::Point& from,
                                 const core::Point& to) {
  // The target takes at most kMaxPoints in one call; a longer run goes on in a new one.
  const bool isFull = m_points.size() >= static_cast<size_t>(grphcs::ops::kMaxPoints);
  if (!m_points.empty() && !isFull && m_points.back() == from && pen == m_pen) {
    m_points.push_back(to);
    return;
  }
  flush();
  m_pen = pen;
  m_points.push_back(from);
  m_points.push_back(to);
}

void PolylineBatcher::flush() {
  if (m_points.empty()) return;
  if (m_rectilinear && m_points.size() > 2 && collapsesColumnRuns(m_pen))
    collapseColumnRuns(m_points);
  if (m_points.size() == 2) {
    m_target.drawLine(&m_pen, m_points.front(), m_points.back());
  } else {
    m_target.drawPolyline(&m_pen, m_points.data(), static_cast<int32_t>(m_points.size()));
  }
  m_points.clear();
}

bool PolylineBatcher::collapsesColumnRuns(const grphcs::PenSpec& pen) {
  // A dash pattern is counted along the path, which the shorter polyline would move.
  return pen.dashStyle == grphcs::kDashSolid && pen.alignment == grphcs::kPenCenter &&
         (pen.lineJoin == grphcs::kJoinMiter || pen.lineJoin == grphcs::kJoinRound);
}

void PolylineBatcher::collapseColumnRuns(std::vector<core::Point>& points) {
  // The kept points by their places in the run; a point kept twice is written once.
  std::size_t out = 0;
  auto keep = [&](const core::Point& p) {
    if (out == 0 || !(points[out - 1] == p)) points[out++] = p;
  };
  const std::size_t n = points.size();
  for (std::size_t first = 0; first < n;) {
    const int32_t x = points[first].x;
    std::size_t end = first + 1;
    std::size_t second = n, low = first, high = first, beforeLast = first;
    for (; end < n && points[end].x == x; ++end) {
      const core::Point& p = points[end];
      if (second == n && !(p == points[first])) second = end;
      if (p.y < points[low].y) low = end;
      if (p.y > points[high].y) high = end;
      if (!(p == points[end - 1])) beforeLast = end - 1;
    }
    const std::size_t last = end - 1;
    std::size_t inner[] = {second == n ? first : second, low, high, beforeLast};
    std::sort(std::begin(inner), std::end(inner));
    // Read before writing: out never passes the run's first point.
    const core::Point kept[] = {points[first],    points[inner[0]], points[inner[1]],
                                points[inner[2]], points[inner[3]], points[last]};
    for (const core::Point& p : kept) keep(p);
    first = end;
  }
  points.resize(out);
}

}  // namespace chart
