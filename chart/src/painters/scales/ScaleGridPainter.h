#pragma once
// The grid lines of the axis, 3-D graph and radar chart types: across the plot at the steps of the
// values scale, at every n-th category of the points scale and, for the 3-D graphs, at every n-th
// series position. Every position comes from the chart's calculation; nothing is computed of the
// scales here.
#include <cstdint>

#include "paint/PaintContext.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct PenSpec;
}

namespace chart {

class ChartScaleView;

/// Built over a paint context for one paint of the plot background (the context's target,
/// chart and calculation are borrowed and must be set). Missing inputs only leave lines out: no
/// grid pen, a hidden grid, no series or points, an absent scale.
class ScaleGridPainter {
 public:
  explicit ScaleGridPainter(const PaintContext& context) : m_context(context) {}

  /// One line at every value step; the ValuesScale's Auto grid mode draws them.
  void drawValueGridLines() const;
  /// One line at every n-th category (n the points scale's label step); only the points
  /// scale's Show grid mode draws them.
  void drawPointGridLines() const;
  /// The 3-D graph types' lines at every n-th series position; only the series scale's Show
  /// grid mode draws them.
  void drawSeriesGridLines() const;

  /// The label step of the calculation's scale element of role, rounded; without an element
  /// the rounded ScaleStep of fallback. Below 1 counts as 1.
  int32_t gridStep(ChartScaleRole role, ChartScaleView fallback) const;

 private:
  /// A value grid line at index i and position (y, or x for bars) too near the points axis.
  bool isNearPointsAxis(int32_t i, double position, int32_t axisCoordinate,
                        bool pointsHaveLine) const;
  /// A point grid line at category k that the values scale's own line stands on.
  bool isOnValuesAxis(int32_t k, bool valuesHaveLine) const;
  /// A segment drawn with the pen's end caps set for this one call.
  void drawSideSegment(grphcs::PenSpec pen, const core::Point& from, const core::Point& to) const;
  bool hasScaleLine(ChartScaleView scale) const;
  ChartScaleView scale(ChartScaleRole role) const;

  PaintContext m_context;
};

}  // namespace chart
