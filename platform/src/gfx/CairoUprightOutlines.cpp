// Polygons whose corners all lie on one pixel row or column: a dense honeycomb's walls between
// points of one pixel column, a million of them, seen edge on.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PaintStyles.h"
#include "platform/grphcs/DrawOperations.h"

#include <algorithm>

namespace grphcs {

bool CairoGraphics::batchUprightOutline(const ops::FillPolygon& c) {
  if (!c.framePen || c.points.size() < 2) return false;
  const PenSpec& pen = *c.framePen;
  // A mitred frame turns back at the ends with its miters cut off flat, and runs straight on
  // between them, so that it covers what a butt-ended line from the one end to the other does.
  // Round joins would add half discs at the ends.
  if (pen.lineJoin != kJoinMiter) return false;
  const std::vector<core::Point>& p = c.points;
  const bool vertical =
      std::all_of(p.begin(), p.end(), [&](const core::Point& q) { return q.x == p.front().x; });
  const bool horizontal =
      std::all_of(p.begin(), p.end(), [&](const core::Point& q) { return q.y == p.front().y; });
  if (vertical == horizontal) return false;
  // The fill of corners on one line encloses nothing (batchUprightLine holds the transform to
  // the identity, under which Cairo's fill of them covers no pixel).
  const auto [low, high] = std::minmax_element(
      p.begin(), p.end(),
      [&](const auto& a, const auto& b) { return vertical ? a.y < b.y : a.x < b.x; });
  return batchUprightLine(pen, low->x, low->y, high->x, high->y);
}

}  // namespace grphcs
