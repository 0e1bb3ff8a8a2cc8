#include "painters/PolylineBatcher.h"

#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

PolylineBatcher::PolylineBatcher(grphcs::IGraphics& target, int32_t reservedPoints)
    : m_target(target) {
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
  if (m_points.size() == 2) {
    m_target.drawLine(&m_pen, m_points.front(), m_points.back());
  } else {
    m_target.drawPolyline(&m_pen, m_points.data(), static_cast<int32_t>(m_points.size()));
  }
  m_points.clear();
}

}  // namespace chart
