/*
 * Stacks boxes from the corners of an area and opens further columns towards its middle when a
 * stack has no room left. reset sets the cursors and the two column edges, and place reads and
 * moves them, so a result depends on the calls before it. A top cursor holds the y where the next
 * box starts, while a bottom cursor holds the top of the last box placed there.
 */
#include "painters/CornerLabelFlow.h"

#include <algorithm>
#include <limits>

namespace chart {

namespace {

// Sums in 64 bits and clamps, so INT32_MAX + 1 stays INT32_MAX. A wrapped sum would turn negative
// and pass the fit tests in place.
int32_t add(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(
      int64_t{a} + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

core::Rect boxAt(const core::Point& corner, const core::Size& size) {
  return core::Rect(corner.x, corner.y, add(corner.x, size.width), add(corner.y, size.height));
}

}  // namespace

void CornerLabelFlow::reset(const core::Rect& area) {
  m_isEnabled = true;
  m_area = area;
  m_topLeft = core::Point(area.left, area.top);
  m_topRight = core::Point(area.right, area.top);
  m_bottomLeft = core::Point(area.left, area.bottom);
  m_bottomRight = core::Point(area.right, area.bottom);
  // The columns start at the area's own edges, so that a first box that opens a column at once
  // (one taller than the area) stays at the area's side rather than at the target's origin.
  m_leftColumnsRight = area.left;
  m_rightColumnsLeft = area.right;
}

core::Rect CornerLabelFlow::place(int32_t location, const core::Size& size) {
  if (!m_isEnabled) return core::Rect();
  const int32_t w = size.width;
  const int32_t h = size.height;
  core::Point corner;
  switch (location) {
    case kLeftTop:
      // A box that ends exactly on the bottom cursor still fits. With the cursor at 90, a height
      // of 20 and the bottom cursor at 100, 110 > 100 opens a column.
      if (add(m_topLeft.y, h) > m_bottomLeft.y) {
        corner = core::Point(m_leftColumnsRight, m_area.top);
        m_topLeft = core::Point(m_leftColumnsRight, add(m_area.top, h));
        m_leftColumnsRight = add(m_leftColumnsRight, w);
      } else {
        corner = m_topLeft;
        m_topLeft.y = add(m_topLeft.y, h);
        m_leftColumnsRight = std::max(m_leftColumnsRight, add(corner.x, w));
      }
      break;
    case kLeftBottom:
      // The cursor moves before the test, because a bottom box lies above it.
      m_bottomLeft.y = add(m_bottomLeft.y, -h);
      if (m_bottomLeft.y < m_topLeft.y) {
        m_bottomLeft = core::Point(m_leftColumnsRight, add(m_area.bottom, -h));
        corner = m_bottomLeft;
        m_leftColumnsRight = add(m_leftColumnsRight, w);
      } else {
        corner = m_bottomLeft;
        m_leftColumnsRight = std::max(m_leftColumnsRight, add(corner.x, w));
      }
      break;
    case kRightTop:
      if (add(m_topRight.y, h) > m_bottomRight.y) {
        m_rightColumnsLeft = add(m_rightColumnsLeft, -w);
        corner = core::Point(m_rightColumnsLeft, m_area.top);
        m_topRight = core::Point(add(m_rightColumnsLeft, w), add(m_area.top, h));
      } else {
        corner = core::Point(add(m_topRight.x, -w), m_topRight.y);
        m_topRight.y = add(m_topRight.y, h);
        m_rightColumnsLeft = std::min(m_rightColumnsLeft, corner.x);
      }
      break;
    case kRightBottom:
      m_bottomRight.y = add(m_bottomRight.y, -h);
      if (m_bottomRight.y < m_topRight.y) {
        // The cursor takes the column edge before the next line moves that edge by w, since
        // right-hand cursors hold the right edge of their column.
        m_bottomRight = core::Point(m_rightColumnsLeft, add(m_area.bottom, -h));
        m_rightColumnsLeft = add(m_rightColumnsLeft, -w);
        corner = core::Point(m_rightColumnsLeft, add(m_area.bottom, -h));
      } else {
        corner = core::Point(add(m_bottomRight.x, -w), m_bottomRight.y);
        m_rightColumnsLeft = std::min(m_rightColumnsLeft, corner.x);
      }
      break;
    default:
      return core::Rect();
  }
  return boxAt(corner, size);
}

}  // namespace chart
