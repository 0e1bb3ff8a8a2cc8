#pragma once
// The body of the five radar chart types: every point a spoke, every series a closed line
// (RadarLine, RadarStackedLine) or a filled polygon (RadarArea, RadarStackedArea,
// RadarNormalizedArea) whose vertex on a spoke lies at the distance of the series' value.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct GraphicsPath;
}

namespace chart {

struct PaintContext;

/// Draws nothing unless the calculation laid out a radar (a radar type, a series, three
/// points). Vertex i of a series lies at i x the angle step clockwise from straight up.
void drawRadar(const PaintContext& context);

/// The path through vertices (entry N repeats entry 0) of display series, joined by the chart's
/// rule for skipped values when gapAware (present[i]: point i has a value or counts as 0), else
/// closed through every vertex; records the segments' hit regions while the chart is
/// interactive. Null with fewer than three vertices or without a target.
com::ComPtr<grphcs::GraphicsPath> buildRadarSeriesPath(const PaintContext& context, bool area,
                                                       int32_t series,
                                                       const std::vector<core::Point>& vertices,
                                                       const std::vector<bool>& present,
                                                       bool gapAware, const core::Point& centre);

}  // namespace chart
