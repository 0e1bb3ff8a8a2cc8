#pragma once
// The data of a Scatter or Bubble chart: for every value series its points at (points-axis
// value, value), the line that joins them, a marker or a bubble at each point and the value
// labels, with the hit regions, drawn points and markup groups of interactive and marked-up
// paints.
#include <cstdint>
#include <vector>

#include "painters/scatter/GradientMarkerCache.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct GraphicsPath;
struct IGraphics;
}  // namespace grphcs

namespace chart {

class BubbleSizer;
class ScatterAxes;
class ScatterDataModel;
class ScatterPlotLayout;
struct ChartProperties;
struct LabelRecord;
struct PaintContext;

/// Part of the scatter plot; model, axes, layout and sizer are the plot's, borrowed. The gradient
/// cache lives across paints: animation frames fill it, the first full paint empties it. Nothing
/// raises an error: values without a number, points outside the scale ranges and series whose
/// values are all missing are left out.
class ScatterPointPainter {
 public:
  ScatterPointPainter(ScatterDataModel* model, ScatterAxes& axes, ScatterPlotLayout& layout,
                      BubbleSizer& sizer)
      : m_model(model), m_axes(axes), m_layout(layout), m_sizer(sizer) {}

  /// Draws every value series in the paint order of the selection, clipped to the plot.
  void paint(const PaintContext& context) const;

  /// The line of series through its screen points in color, broken, joined over or dropped to
  /// the base value at skipped points as the chart says; joined tells whether a line that joins
  /// the unskipped values joined more than one point.
  void drawSeriesLine(const PaintContext& context, const std::vector<core::Point>& screen,
                      const std::vector<bool>& skipped, int32_t series, uint32_t color,
                      bool& joined) const;
  /// Adds the smoothed segments through count points to path; indexes (may be null) names the
  /// point of each, else they count from first.
  void addCurvePath(const PaintContext& context, grphcs::GraphicsPath& path,
                    const core::Point* points, int32_t count, int32_t series, int32_t first,
                    const int32_t* indexes) const;
  /// The fill alpha of a bubble by the chart's semitransparency; true when a shaded ball is to be
  /// drawn translucent instead.
  static bool adjustFillAlpha(const ChartProperties& props, uint32_t& argb);

  const GradientMarkerCache& gradientCache() const { return m_cache; }

 private:
  /// The value labels of the paint in the chart's label font, kept clear of one another inside
  /// the plot.
  void drawLabels(const PaintContext& context, std::vector<LabelRecord>& labels) const;

  ScatterDataModel* m_model;
  ScatterAxes& m_axes;
  ScatterPlotLayout& m_layout;
  BubbleSizer& m_sizer;
  // The painter's own memory between paints, not the chart's: the ball pictures that the first
  // animation frame makes at its size and the later frames scale; a paint without animation
  // drops them.
  mutable GradientMarkerCache m_cache;
  mutable bool m_isCacheReset = true;
};

}  // namespace chart
