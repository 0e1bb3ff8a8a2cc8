#pragma once
// The plot area: painted in one pass, or as the background layer of the layered paint.
#include "paint/PaintContext.h"

namespace chart {

/// Paints the plot area for one paint call; the context's pointers are borrowed for the call.
/// The parts come from the context's painters; a part whose painter is not built is left out.
class PlotAreaPainter {
 public:
  explicit PlotAreaPainter(const PaintContext& context) : m_context(context) {}

  /// Inside the plot area's markup group and a clip to it: fill and frame (neither in the
  /// in-place draw), the scales, the reference bands, the series (the scatter plot for Scatter
  /// and Bubble, else by chart type), the reference lines, the point-scale labels and the data
  /// table of the host's version, the reference labels and overlays (not while an animation
  /// runs) and the scale titles. False, drawing nothing, without a target, without series or
  /// points in use, or for a stock chart of fewer than four points; a scatter chart whose data
  /// model has nothing to draw stops after the clip.
  bool paint() const;
  /// The background layer: the fill (not in the in-place draw), the frame, the scales, the
  /// reference bands and the bands that highlight the selected points.
  void paintBackground() const;
  /// What lies over the data, also the scales layer of the layered paint: the point-scale labels
  /// (or the scatter axis lines) and the data table of the host's version (not in the in-place
  /// draw), the reference labels and overlays (not while an animation runs), the scale titles.
  void paintOverData() const;

 private:
  /// The scales' part before the data (beforeData) or after it.
  void paintScales(bool beforeData) const;

  PaintContext m_context;
};

}  // namespace chart
