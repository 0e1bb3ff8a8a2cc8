#pragma once
// The drawn lines of a Gantt chart's link routes: pixel segments with rounded turns and an
// arrowhead at the start of each piece.
#include <cstdint>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/layout/GanttTimeAxis.h"

namespace chart {

/// The piece of one polyline given in pixels of the view: a segment between each pair of
/// consecutive points; turns between two axis-parallel segments both longer than r become arcs
/// of radius r (the segments shortened by r); a first horizontal segment longer than
/// arrowLength starts with an arrowhead and is shortened by it. Fewer than two points give no
/// segments.
LinkPiece makeLinkPiece(const std::vector<core::Point>& points, int32_t r, int32_t arrowLength);

/// A point of a link route: a time position as a tick count and a pixel y of the unscrolled rows.
struct LinkRoutePoint {
  uint64_t time = 0;
  int32_t y = 0;
};

/// One routed link record: its polylines and the link objects it draws.
struct LinkRouteInput {
  std::vector<std::vector<LinkRoutePoint>> polylines;
  std::vector<com::ComPtr<IUnknown>> links;
};

/// The rows of the view that link paths are drawn in: a route point's y less scrollOffset
/// (saturated) lies from top to bottom (bottom excluded).
struct LinkRowWindow {
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t scrollOffset = 0;
  /// Whether a polyline whose points' y lie from minY to maxY may end a segment in the rows.
  /// Rounded turns and arrowheads only shorten segments, so every segment end of its piece lies
  /// within those y: a polyline that does not meet the rows ends no segment in the body.
  bool meets(int32_t minY, int32_t maxY) const;
};

/// Whether some polyline of the route (lists of points with a y) may end a segment in the rows;
/// buildLinkPaths drops every route that does not.
template <class Polylines>
bool routeMeetsRows(const Polylines& polylines, const LinkRowWindow& rows) {
  for (const auto& polyline : polylines) {
    if (polyline.empty()) continue;
    int32_t minY = polyline.front().y;
    int32_t maxY = minY;
    for (const auto& point : polyline) {
      minY = point.y < minY ? point.y : minY;
      maxY = point.y > maxY ? point.y : maxY;
    }
    if (rows.meets(minY, maxY)) return true;
  }
  return false;
}

/// The metrics of the link paths.
struct LinkPathFrame {
  core::Rect bodyRect;
  GanttTimeAxis axis;
  int32_t scrollOffset = 0;  ///< The pixels of the rows scrolled off the top.
  int32_t cornerRadius = 0;
  int32_t arrowLength = 0;
};

/// One path per route, in order, with the route's points mapped to the view; paths none of whose
/// segment ends lie in the body are dropped. Nothing without a body.
std::vector<LinkPath> buildLinkPaths(const std::vector<LinkRouteInput>& routes,
                                     const LinkPathFrame& frame);

/// Whether some segment of the path ends inside body (left and top inclusive, right and bottom
/// exclusive); a path without pieces never does.
bool linkPathTouches(const LinkPath& path, const core::Rect& body);

}  // namespace chart
