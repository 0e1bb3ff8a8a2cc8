#include "painters/series/MarkerCoverage.h"

#include <algorithm>
#include <cstdlib>

#include "painters/PointMarker.h"

namespace chart {

namespace {

/// Larger areas are not tracked: every marker is drawn.
constexpr int64_t kMaxTrackedPixels = int64_t{1} << 24;

}  // namespace

MarkerCoverage::MarkerCoverage(const core::Rect& area, int32_t kind, int32_t halfExtent)
    : m_area(area), m_kind(kind), m_r(halfExtent) {}

int64_t MarkerCoverage::reach() const {
  // The square of half-extent 2 is one pixel larger on the right and at the bottom.
  return m_kind == static_cast<int32_t>(MarkerKind::Square) && m_r == 2 ? m_r : m_r - 1;
}

bool MarkerCoverage::isInside(int64_t dx, int64_t dy) const {
  const int64_t farX = std::max(std::llabs(dx), std::llabs(dx + 1));
  const int64_t farY = std::max(std::llabs(dy), std::llabs(dy + 1));
  switch (m_kind) {
    case static_cast<int32_t>(MarkerKind::Square):
      return dx >= -m_r && dx <= reach() && dy >= -m_r && dy <= reach();
    case static_cast<int32_t>(MarkerKind::Circle):
      return farX * farX + farY * farY <= int64_t{m_r} * m_r;
    default:
      return farX + farY <= m_r;
  }
}

int64_t MarkerCoverage::indexOf(int64_t x, int64_t y) const {
  if (x < m_area.left || x >= m_area.right || y < m_area.top || y >= m_area.bottom) return -1;
  return (y - m_area.top) * (int64_t{m_area.right} - m_area.left) + (x - m_area.left);
}

std::vector<bool> MarkerCoverage::select(const std::vector<core::Point>& positions) const {
  std::vector<bool> drawn(positions.size(), true);
  const int64_t width = int64_t{m_area.right} - m_area.left;
  const int64_t height = int64_t{m_area.bottom} - m_area.top;
  const bool tracked = m_kind >= static_cast<int32_t>(MarkerKind::Square) &&
                       m_kind <= static_cast<int32_t>(MarkerKind::Rhombus) && m_r >= 1 && m_r <= 1024;
  if (!tracked || width <= 0 || height <= 0 || width * height > kMaxTrackedPixels) return drawn;
  // The pixels a marker touches, relative to its centre, and which of them it covers wholly.
  struct Offset {
    int64_t dx;
    int64_t dy;
    bool inside;
  };
  std::vector<Offset> touched;
  for (int64_t dy = -m_r; dy <= reach(); ++dy)
    for (int64_t dx = -m_r; dx <= reach(); ++dx) touched.push_back({dx, dy, isInside(dx, dy)});
  // How many drawn markers cover each pixel wholly.
  std::vector<uint32_t> cover(static_cast<std::size_t>(width * height), 0);
  auto adjustInside = [&](const core::Point& p, int32_t step) {
    for (const Offset& o : touched)
      if (o.inside)
        if (const int64_t i = indexOf(p.x + o.dx, p.y + o.dy); i >= 0)
          cover[static_cast<std::size_t>(i)] += static_cast<uint32_t>(step);
  };
  for (const core::Point& p : positions) adjustInside(p, 1);
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const core::Point& p = positions[k];
    // Every pixel the marker touches must stay covered by another drawn marker. Leaving a marker
    // out only lowers counts of pixels that keep one, so what was checked stays true.
    bool hidden = true;
    for (const Offset& o : touched) {
      const int64_t i = indexOf(p.x + o.dx, p.y + o.dy);
      if (i < 0 || cover[static_cast<std::size_t>(i)] <= (o.inside ? 1u : 0u)) {
        hidden = false;
        break;
      }
    }
    if (!hidden) continue;
    drawn[k] = false;
    adjustInside(p, -1);
  }
  return drawn;
}

}  // namespace chart
