#include "gantt/router/PolylineTracer.h"

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

namespace {

/// Piece trials allowed per pair of ports; far beyond what a routed record needs.
constexpr std::size_t kMaxPathSteps = 100000;

RouteEntry horizontalPiece(uint64_t x1, uint64_t x2, int32_t y, const RouteEntry& from) {
  return RouteEntry(x1, y, x2, y, from.key1, from.rowKey, from.flags);
}

RouteEntry verticalPiece(uint64_t x, int32_t y1, int32_t y2, const RouteEntry& from) {
  return RouteEntry(x, y1, x, y2, from.key1, from.rowKey, from.flags);
}

/// The record's pieces with every horizontal also split where a vertical ends on it, and every
/// vertical also split where a horizontal ends on it; each vertical stands once per horizontal.
void splitPieces(const LinkRecord& record, RouteEntries& horizontals, RouteEntries& verticals) {
  for (const RouteEntry& h : record.horizontals) {
    const int32_t y = h.upper();
    for (const RouteEntry& v : record.verticals) {
      if ((y == v.upper() || y == v.lower()) && h.left() < v.left() && v.left() < h.right()) {
        horizontals.push_back(horizontalPiece(h.left(), v.left(), y, h));
        horizontals.push_back(horizontalPiece(v.left(), h.right(), y, h));
      }
      if ((v.left() == h.left() || v.left() == h.right()) && v.upper() < y && y < v.lower()) {
        verticals.push_back(verticalPiece(v.left(), v.upper(), y, v));
        verticals.push_back(verticalPiece(v.left(), y, v.lower(), v));
      }
      verticals.push_back(v);
    }
    horizontals.push_back(h);
  }
}

}  // namespace

bool findPath(RoutePolyline& out, RoutePoint p, RoutePoint q, const RouteEntries& horizontals,
              const RouteEntries& verticals, bool startWithHorizontal, std::size_t maxSteps) {
  // The frames of the depth-first search: the point reached, the kind of piece to take next, the
  // next piece to try and the pieces the frame's current choice took out of its list.
  struct Frame {
    RoutePoint point;
    bool horizontal;
    std::size_t next = 0;
    std::vector<std::size_t> taken;
  };
  std::vector<char> usedHorizontals(horizontals.size(), 0);
  std::vector<char> usedVerticals(verticals.size(), 0);
  std::vector<Frame> frames;
  frames.push_back({p, startWithHorizontal, 0, {}});
  std::size_t steps = 0;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const RouteEntries& list = frame.horizontal ? horizontals : verticals;
    std::vector<char>& used = frame.horizontal ? usedHorizontals : usedVerticals;
    for (std::size_t index : frame.taken) used[index] = 0;
    frame.taken.clear();
    std::size_t index = frame.next;
    while (index < list.size() &&
           (used[index] || (list[index].minCorner() != frame.point && list[index].maxCorner() != frame.point)))
      ++index;
    if (index == list.size()) {
      frames.pop_back();
      continue;
    }
    if (++steps > maxSteps) return false;
    frame.next = index + 1;
    const RouteEntry& piece = list[index];
    if (piece.minCorner() == q || piece.maxCorner() == q) {
      out.push_back(q);
      for (auto it = frames.rbegin(); it != frames.rend(); ++it) out.push_back(it->point);
      return true;
    }
    const RoutePoint other = piece.minCorner() == frame.point ? piece.maxCorner() : piece.minCorner();
    for (std::size_t j = 0; j < list.size(); ++j)
      if (!used[j] && list[j] == piece) {
        used[j] = 1;
        frame.taken.push_back(j);
      }
    const bool nextHorizontal = !frame.horizontal;
    frames.push_back({other, nextHorizontal, 0, {}});
  }
  return false;
}

void tracePolylines(LinkRouterEngine& router) {
  for (LinkRecord& record : router.records()) {
    RouteEntries horizontals;
    RouteEntries verticals;
    splitPieces(record, horizontals, verticals);
    for (const LinkAnchor& from : record.fromAnchors)
      for (const LinkAnchor& to : record.toAnchors) {
        RoutePolyline points;
        if (!findPath(points, router.startPort(from), router.arrivalPort(to), horizontals, verticals, true,
                      kMaxPathSteps))
          continue;
        if (!points.empty() && points.size() % 2 == 0) record.polylines.push_back(std::move(points));
      }
  }
}

}  // namespace chart
