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
