/*
 * Turns routed link polylines into the segments, arcs and arrowheads drawn in the chart body.
 * buildLinkPaths maps the points of a route to view pixels and hands each polyline to
 * makeLinkPiece, which builds plain segments, rounds their turns and cuts in the arrowhead last.
 * Rounding and arrowhead shorten the segments in place, so a later step sees what the earlier one
 * left over. linkPathTouches then judges the finished segments and decides whether the path is
 * kept.
 */
#include "gantt/layout/GanttLinkPaths.h"

#include <cstdlib>

#include "gantt/layout/GanttBarArrangement.h"
#include "paint/PixelRounding.h"

namespace chart {
namespace {

bool isHorizontal(const LineSegment& s) { return s.from.y == s.to.y; }
bool isVertical(const LineSegment& s) { return s.from.x == s.to.x; }
// A sloping segment counts with its vertical extent; roundTurn leaves it alone in the end, as no
// row of the table has its shape.
int64_t lengthOf(const LineSegment& s) {
  return isHorizontal(s) ? std::llabs(int64_t{s.from.x} - s.to.x)
                         : std::llabs(int64_t{s.from.y} - s.to.y);
}

/// One row of the turn table: the arc square's offsets from P's end (in units of the diameter),
/// the angles, and how far P's end and Q's start move along their own axes (in units of r).
struct Turn {
  bool horizontalFirst;
  bool towardsLarger;  ///< Right, or down: P's start lies before Q's end on that axis.
  bool secondTowardsLarger;
  int32_t squareX;  ///< 0 or -1 diameters from P's end.
  int32_t squareY;
  int32_t start;
  int32_t sweep;
};

// P's end moves back along P by r and Q's start on along Q by r, each in its own direction.
constexpr Turn kTurns[] = {
    {true, true, true, -1, 0, 90, -90},    {true, true, false, -1, -1, 270, 90},
    {true, false, false, 0, -1, 270, -90}, {true, false, true, 0, 0, 90, 90},
    {false, true, true, 0, -1, 180, 90},   {false, true, false, -1, -1, 0, -90},
    {false, false, true, 0, 0, 180, -90},  {false, false, false, -1, 0, 0, 90},
};

void roundTurn(LinkPiece& piece, int32_t i, int32_t r) {
  LineSegment& p = piece.segments[static_cast<std::size_t>(i) - 1];
  LineSegment& q = piece.segments[static_cast<std::size_t>(i)];
  // P may already be shortened by the turn before it, so its remaining length counts. With r = 5 a
  // middle segment of 15 is down to 10 and has room for a second arc, while one of 10 is down to 5
  // and its second turn stays square.
  if (lengthOf(p) <= r || lengthOf(q) <= r) return;
  const bool right = p.from.x < q.to.x;
  const bool down = p.from.y < q.to.y;
  const int32_t d = addPixels(r, r);
  for (const Turn& turn : kTurns) {
    const bool shapes =
        turn.horizontalFirst ? isHorizontal(p) && isVertical(q) : isVertical(p) && isHorizontal(q);
    if (!shapes) continue;
    const bool first = turn.horizontalFirst ? right : down;
    const bool second = turn.horizontalFirst ? down : right;
    if (first != turn.towardsLarger || second != turn.secondTowardsLarger) continue;
    const core::Point e = p.to;
    if (piece.arcs.count(i - 1)) return;
    // Angles run counter-clockwise from the right. For r = 5, P from (0,0) to (20,0) and Q down to
    // (20,30), the square starts at (10,0) with side 10 and the arc goes from its top, (15,0), to
    // its right side, (20,5), which is where P then ends and Q starts.
    piece.arcs[i - 1] =
        arcInSquare(addPixels(e.x, int64_t{turn.squareX} * d),
                    addPixels(e.y, int64_t{turn.squareY} * d), d, turn.start, turn.sweep);
    const int32_t back = turn.towardsLarger ? -r : r;
    const int32_t on = turn.secondTowardsLarger ? r : -r;
    if (turn.horizontalFirst) {
      p.to.x = addPixels(p.to.x, back);
      q.from.y = addPixels(q.from.y, on);
    } else {
      p.to.y = addPixels(p.to.y, back);
      q.from.x = addPixels(q.from.x, on);
    }
    return;
  }
}

}  // namespace

LinkPiece makeLinkPiece(const std::vector<core::Point>& points, int32_t r, int32_t arrowLength) {
  LinkPiece piece;
  for (std::size_t i = 1; i < points.size(); ++i)
    piece.segments.push_back({points[i - 1], points[i]});
  for (std::size_t i = 1; i < piece.segments.size(); ++i)
    roundTurn(piece, static_cast<int32_t>(i), r);
  // The arrowhead comes after the turns and needs room in what the first arc left: a first segment
  // of 20 with r = 5 has 15, enough for an arrowLength of 8 but not for one of 15.
  if (!piece.segments.empty() && isHorizontal(piece.segments.front())) {
    core::Point& tip = piece.segments.front().from;
    const core::Point to = piece.segments.front().to;
    if (std::llabs(int64_t{tip.x} - to.x) > arrowLength) {
      const bool leavesTowardsLarger = tip.x < to.x;
      piece.arrow = LinkArrow{tip, arrowLength, leavesTowardsLarger ? 1 : 0};
      tip.x = addPixels(tip.x, leavesTowardsLarger ? int64_t{arrowLength} : -int64_t{arrowLength});
    }
  }
  return piece;
}

std::vector<LinkPath> buildLinkPaths(const std::vector<LinkRouteInput>& routes,
                                     const LinkPathFrame& frame) {
  std::vector<LinkPath> paths;
  if (rectWidth(frame.bodyRect) <= 0 || rectHeight(frame.bodyRect) <= 0) return paths;
  for (const LinkRouteInput& route : routes) {
    LinkPath path;
    for (const std::vector<LinkRoutePoint>& polyline : route.polylines) {
      std::vector<core::Point> points;
      points.reserve(polyline.size());
      for (const LinkRoutePoint& p : polyline) {
        points.emplace_back(frame.axis.ticksToX(p.time),
                            addPixels(p.y, -int64_t{frame.scrollOffset}));
      }
      path.pieces.push_back(makeLinkPiece(points, frame.cornerRadius, frame.arrowLength));
    }
    path.links = route.links;
    if (linkPathTouches(path, frame.bodyRect)) paths.push_back(std::move(path));
  }
  return paths;
}

// Scrolls with the same saturating addPixels as buildLinkPaths, so both judge a y alike. With top
// 40, bottom 240 and scrollOffset 100, a polyline from 120 to 150 lies at 20 to 50 and meets the
// rows.
bool LinkRowWindow::meets(int32_t minY, int32_t maxY) const {
  return addPixels(maxY, -int64_t{scrollOffset}) >= top &&
         addPixels(minY, -int64_t{scrollOffset}) < bottom;
}

bool linkPathTouches(const LinkPath& path, const core::Rect& body) {
  for (const LinkPiece& piece : path.pieces) {
    for (const LineSegment& s : piece.segments) {
      if (body.contains(s.from) || body.contains(s.to)) return true;
    }
  }
  return false;
}

}  // namespace chart
