#pragma once
// The titles of a chart's scales, each a label in the scale's own title area, placed by the
// scale's title placement and turned by the title area's orientation.
#include <cstdint>

#include "paint/PaintContext.h"
#include "platform/core/Geometry.h"

namespace chart {

class ChartScaleView;

/// Runs last in the painting of the plot. For every scale whose title is shown it places the
/// title from the title area the calculation reserved and the axis line, then draws the label
/// there with the label-box painters of the context (a build without them places the titles but
/// draws none). It changes neither the scale nor the calculation.
class ScaleTitlePainter {
 public:
  explicit ScaleTitlePainter(const PaintContext& context) : m_context(context) {}

  /// The titles of the points scale (types with a points axis), the values scale (also the radar
  /// types) and the series scale (the 3-D graph and surface types), in this order.
  void paint() const;
  /// One scale's title; nothing when it is not shown.
  void paintTitle(ChartScaleView scale) const;

  /// The rectangle the title of turned size lies in: along the axis line (cut to the plot), the
  /// plot, or the title's own area along the axis.
  core::Rect placeTitleArea(ChartScaleView scale, const core::Size& turnedSize) const;
  /// The anchor of a title of size in rect by the title area's location and the axis direction.
  core::Point titleAnchor(ChartScaleView scale, const core::Rect& rect,
                          const core::Size& size) const;

 private:
  PaintContext m_context;
};

}  // namespace chart
