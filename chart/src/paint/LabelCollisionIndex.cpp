/*
 * Keeps taken label rectangles in four quadrant lists and tells whether a new one is free, which
 * the slide searches ask again after each one-unit step. Storing and testing use the same
 * edge-inclusive test, so two rectangles that meet at a point within the bounds share at least one
 * list. reset must come before add, because the quadrants decide where a rectangle is stored.
 */
#include "paint/LabelCollisionIndex.h"

#include <limits>

namespace chart {

namespace {

// A slide stops at the end of the coordinate range, where bounds at its very edge would let it
// step past.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

}  // namespace

bool rectanglesMeet(const core::Rect& a, const core::Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

void LabelCollisionIndex::reset(const core::Rect& bounds) {
  m_bounds = bounds;
  // The extent is taken in 64 bits, since right minus left can exceed int32_t; edges 10 and 21
  // give 10 + 11 / 2 = 15.
  m_centre =
      core::Point(static_cast<int32_t>(bounds.left + (int64_t{bounds.right} - bounds.left) / 2),
                  static_cast<int32_t>(bounds.top + (int64_t{bounds.bottom} - bounds.top) / 2));
  const int32_t cx = m_centre.x;
  const int32_t cy = m_centre.y;
  m_quadrants = {core::Rect(bounds.left, bounds.top, cx, cy),
                 core::Rect(cx, bounds.top, bounds.right, cy),
                 core::Rect(cx, cy, bounds.right, bounds.bottom),
                 core::Rect(bounds.left, cy, cx, bounds.bottom)};
  for (std::vector<core::Rect>& list : m_lists) list.clear();
}

void LabelCollisionIndex::add(const core::Rect& rect) {
  for (size_t q = 0; q < m_quadrants.size(); ++q) {
    if (rectanglesMeet(rect, m_quadrants[q])) m_lists[q].push_back(rect);
  }
}

bool LabelCollisionIndex::findOverlap(const core::Rect& rect, const std::vector<core::Rect>& list,
                                      core::Rect* blocker, bool copy) {
  for (const core::Rect& taken : list) {
    if (!rectanglesMeet(rect, taken)) continue;
    if (copy && blocker) *blocker = taken;
    return false;
  }
  return true;
}

bool LabelCollisionIndex::isFree(const core::Rect& rect, core::Rect* blocker, bool copy) const {
  for (size_t q = 0; q < m_quadrants.size(); ++q) {
    if (rectanglesMeet(rect, m_quadrants[q]) && !findOverlap(rect, m_lists[q], blocker, copy))
      return false;
  }
  return true;
}

bool findFreeLabelSlotVertical(const LabelCollisionIndex& index, bool upward, core::Rect& rect) {
  core::Rect blocker;
  if (index.isFree(rect, &blocker, true)) return true;
  const core::Rect& bounds = index.bounds();
  if (upward) {
    // Each failed test refreshes blocker, so the check below judges the rectangle met at the
    // current place. With bounds from 0, a label from 10 to 20 and a blocker from 12 to 30 take
    // nine steps, ending at 1 to 11, because a shared edge still counts as meeting.
    while (rect.top >= bounds.top) {
      // A blocker that reaches further out than the label cannot be passed.
      if (blocker.top < rect.top || rect.top == kLowest) return false;
      --rect.top;
      --rect.bottom;
      if (index.isFree(rect, &blocker, true)) return true;
    }
    return false;
  }
  while (rect.bottom <= bounds.bottom) {
    if (blocker.bottom > rect.bottom || rect.bottom == kHighest) return false;
    ++rect.top;
    ++rect.bottom;
    if (index.isFree(rect, &blocker, true)) return true;
  }
  return false;
}

bool findFreeLabelSlotLeft(const LabelCollisionIndex& index, core::Rect& rect) {
  core::Rect blocker;
  if (index.isFree(rect, &blocker, true)) return true;
  const core::Rect& bounds = index.bounds();
  while (rect.left >= bounds.left) {
    if (blocker.left < rect.left || rect.left == kLowest) return false;
    --rect.left;
    --rect.right;
    if (index.isFree(rect, &blocker, true)) return true;
  }
  return false;
}

int32_t labelVisitPosition(int32_t visit, int32_t count) {
  // With count 5, visits 0 to 4 give 0, 4, 1, 3, 2: even visits move in from the front, odd ones
  // from the back.
  return visit % 2 == 0 ? visit / 2 : count - 1 - visit / 2;
}

}  // namespace chart
