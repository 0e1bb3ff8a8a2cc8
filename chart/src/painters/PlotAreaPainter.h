#pragma once
// The plot area: painted in one pass, or as the background layer of the layered paint.
#include "paint/PaintContext.h"

namespace chart {

/// Paints the plot area for one paint call; the context's pointers are borrowed for the call.
class PlotAreaPainter {
 public:
  explicit PlotAreaPainter(const PaintContext& context) : m_context(context) {}

  /// Fills and frames the plot area (no frame in the in-place draw) inside a clip to it, then
  /// the series by chart type. False, drawing nothing, without a target, without series or
  /// points in use, or for a stock chart of fewer than four points.
  bool paint() const;
  /// The background layer: the fill, and the frame except in the in-place draw.
  void paintBackground() const;

 private:
  PaintContext m_context;
};

}  // namespace chart
