#pragma once
// The stacking of label boxes in the four corners of the plot area: boxes placed at one corner
// go down (or up) one column, and a side opens a new column when its two stacks meet.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

/// One per chart; the trend-line pass resets it and its label placement asks it for boxes. Until
/// the first reset it is disabled and places nothing.
class CornerLabelFlow {
 public:
  /// Label locations this flow places (of ChartLabelLocation).
  static constexpr int32_t kLeftTop = 5;
  static constexpr int32_t kLeftBottom = 6;
  static constexpr int32_t kRightTop = 7;
  static constexpr int32_t kRightBottom = 8;

  /// Enables the flow over area with every cursor at its corner and no column taken yet.
  void reset(const core::Rect& area);
  bool isEnabled() const { return m_isEnabled; }

  /// The rectangle of the next box of that size at location and moves the cursors. A disabled
  /// flow or a location outside 5..8 answers the empty rectangle and changes nothing. A box
  /// taller than the area is still placed.
  core::Rect place(int32_t location, const core::Size& size);

 private:
  bool m_isEnabled = false;
  core::Rect m_area;
  core::Point m_topLeft;
  core::Point m_topRight;
  core::Point m_bottomLeft;
  core::Point m_bottomRight;
  /// Right edge of the columns taken on the left side, left edge of those on the right side.
  int32_t m_leftColumnsRight = 0;
  int32_t m_rightColumnsLeft = 0;
};

}  // namespace chart
