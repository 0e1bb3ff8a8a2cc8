#pragma once
// The drawn lines of a Gantt chart's link routes: pixel segments with rounded turns and an
// arrowhead at the start of each piece.
#include <cstdint>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"

namespace chart {

/// The piece of one polyline given in pixels of the view: a segment between each pair of
/// consecutive points; turns between two axis-parallel segments both longer than r become arcs
/// of radius r (the segments shortened by r); a first horizontal segment longer than
/// arrowLength starts with an arrowhead and is shortened by it. Fewer than two points give no
/// segments.
LinkPiece makeLinkPiece(const std::vector<core::Point>& points, int32_t r, int32_t arrowLength);

/// Whether some segment of the path ends inside body (left and top inclusive, right and bottom
/// exclusive); a path without pieces never does.
bool linkPathTouches(const LinkPath& path, const core::Rect& body);

}  // namespace chart
