#include "painters/isometric/SettledRepeat.h"

#include <algorithm>

#include "painters/isometric/SettledFaceRows.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

SettledRepeat::SettledRepeat(grphcs::IGraphics* target)
    : m_target(target), m_reader(SettledFaceRows::pixelReaderOf(target)) {}

void SettledRepeat::drawPolygon(const grphcs::PenSpec& pen, const core::Point* corners,
                                int32_t count) {
  const bool again = count > 0 && static_cast<std::size_t>(count) == m_corners.size() &&
                     std::equal(corners, corners + count, m_corners.begin()) && pen == m_pen;
  if (again && m_settled) {
    ++m_leftOut;
    return;
  }
  if (!m_reader || !again) {
    m_target->drawPolygon(&pen, corners, count);
    m_settled = false;
    if (!m_reader || count <= 0) return;
    m_corners.assign(corners, corners + count);
    m_pen = pen;
    // Nothing lies left of or above the image; a box past its other sides is never read.
    m_box = SettledFaceRows::reachOf(corners, count,
                                     SettledFaceRows::outlineReach(corners, count, pen.width));
    m_box.left = std::max(m_box.left, 0);
    m_box.top = std::max(m_box.top, 0);
    return;
  }
  // The second drawing in a row learns whether the next ones change anything.
  const bool read = m_reader->readPixels(m_box, m_before);
  m_target->drawPolygon(&pen, corners, count);
  m_settled = read && m_reader->readPixels(m_box, m_after) && m_after == m_before;
}

void SettledRepeat::touch(const core::Rect& box) {
  if (m_settled && box.left < m_box.right && m_box.left < box.right && box.top < m_box.bottom &&
      m_box.top < box.bottom)
    m_settled = false;
}

}  // namespace chart
