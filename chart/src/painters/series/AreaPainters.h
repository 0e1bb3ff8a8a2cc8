#pragma once
// What the area types of the line, area and column painter share beyond their entry points
// (painters/series/AreaColumnPainters.h): the fill style of a series and the runs of StackedArea.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/grphcs/Pen.h"

namespace grphcs {
class BrushBase;
}

namespace chart {

struct PaintContext;

/// The fill of one area series: the brush, the plain edge in the fill colour, and the outline
/// of a selected series or of the chart's Outline setting.
struct AreaSeriesStyle {
  std::unique_ptr<grphcs::BrushBase> brush;
  grphcs::PenSpec plainPen;
  grphcs::PenSpec outlinePen;
  bool hasOutline = false;
  bool monochrome = false;

  /// The edge stroked with the fill: the outline when there is one or in monochrome output.
  const grphcs::PenSpec& edgePen() const {
    return hasOutline || monochrome ? outlinePen : plainPen;
  }
};

/// The style of series (display index) for Area and StackedArea: the highlighted series colour
/// with the series' shade level as alpha, faded by opacity.
AreaSeriesStyle prepareAreaSeriesStyle(const PaintContext& paint, bool monochrome, int32_t series,
                                       double opacity);

/// Half-open point ranges of series (display index) that StackedArea fills: every stretch of
/// non-zero values with the zero neighbour on each side; one range of all points below 4 points.
std::vector<std::pair<int32_t, int32_t>> findNonZeroRuns(const PaintContext& paint, int32_t series);


}  // namespace chart
