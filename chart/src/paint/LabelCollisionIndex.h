#pragma once
// Keeps value labels from overlapping: the rectangles already taken, split over the four
// quadrants of the label bounds so that a test only scans the quadrants a label touches, and the
// slide searches that move a label away from its anchor until it is free.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace chart {

/// Two rectangles meet when they overlap or only share an edge.
bool rectanglesMeet(const core::Rect& a, const core::Rect& b);

/// A plain value built for one batch of labels. reset initialises it; a rectangle is stored in
/// every quadrant it meets (none when it lies outside the bounds).
class LabelCollisionIndex {
 public:
  /// Sets the bounds, their centre and quadrants (top-left, top-right, bottom-right,
  /// bottom-left; the middle lines belong to both neighbours) and empties the lists.
  void reset(const core::Rect& bounds);
  void add(const core::Rect& rect);
  /// True when no stored rectangle meets rect; otherwise false with the first one met (in
  /// quadrant order, then insertion order) in blocker when copy is set.
  bool isFree(const core::Rect& rect, core::Rect* blocker, bool copy) const;
  /// The scan of one list behind isFree.
  static bool findOverlap(const core::Rect& rect, const std::vector<core::Rect>& list,
                          core::Rect* blocker, bool copy);

  const core::Rect& bounds() const { return m_bounds; }

 private:
  core::Rect m_bounds;
  core::Point m_centre;
  std::array<core::Rect, 4> m_quadrants;
  std::array<std::vector<core::Rect>, 4> m_lists;
};

/// Slides rect away from its anchor (upward or downward) one unit at a time until it is free;
/// gives up, false, when the blocker reaches further out than the label or the bounds end.
bool findFreeLabelSlotVertical(const LabelCollisionIndex& index, bool upward, core::Rect& rect);
/// The same leftward, for bar labels.
bool findFreeLabelSlotLeft(const LabelCollisionIndex& index, core::Rect& rect);

/// The position of the k-th visited record among count sorted ones: first, last, second,
/// second to last, and so on.
int32_t labelVisitPosition(int32_t visit, int32_t count);

}  // namespace chart
