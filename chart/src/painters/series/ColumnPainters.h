#pragma once
// The vertical column types of the line, area and column painter: Column and Column3D side by
// side, StackedColumn and StackedColumn3D on each other (positive and negative values apart),
// NormalizedColumn and NormalizedColumn3D as shares of each category's total. Each value is a
// body (with a top and a side face in 3-D), framed or outlined, hit-recorded and labelled; the
// stacked and normalized types may join a series' segments across categories. The entry points
// are those of painters/series/AreaColumnPainters.h; each paints the chart's current column type
// (any other type draws nothing), queues the value labels in the series paint context and draws
// them at the end. Nothing is drawn with a negative column width; an expired paint deadline stops
// at once, leaving the queued labels undrawn.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct GraphicsPath;
}

namespace chart {

/// The outline of a selected value, stroked after the category's last series so that it lies
/// over the neighbouring columns.
struct DeferredOutline {
  com::ComPtr<grphcs::GraphicsPath> path;
  grphcs::PenSpec pen;
};

/// The last drawn segment of one series, from which the next connector line starts.
struct SeriesConnector {
  core::Rect rect;
  bool hasRect = false;
};


}  // namespace chart
