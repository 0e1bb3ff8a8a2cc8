#pragma once
// The scales of the axis, 3-D graph and radar chart types on current hosts: the grid and, for the
// line types, the scale lines under the series in the plot background; the labels and every other
// type's scale lines over the series in the scales layer. The calculation's scale elements draw
// lines, marks, walls and labels with the geometry their measure left.
#include "paint/PaintContext.h"

namespace chart {

/// Built over a paint context for one call (target, chart and calculation borrowed and set).
/// Elements that the calculation did not make draw nothing; nothing is reported.
class ScalePainter {
 public:
  explicit ScalePainter(const PaintContext& context) : m_context(context) {}

  /// The plot background's share (the chart's scales painter slot): nothing without ShowScale;
  /// hosts before 8.3.11 get the older grid instead.
  void drawScales() const;
  /// The scales layer's share (the point scale labels slot): the same version switch (the older
  /// axes and labels), then the labels and the foreground scale lines.
  void drawPointScaleLabels() const;

  /// Grid lines, then the scale lines of the line types or the walls of the 3-D column and bar
  /// types.
  void drawScalesCurrent() const;
  /// The line types' labels; every other type's scale lines and labels (none for Pie and Donut).
  void drawScaleAxesAndLabels() const;
  /// Lines and marks of the points, values and series elements, then the base-value lines of
  /// the 3-D graph types.
  void drawScaleAxisLines() const;
  /// The series and points scale lines of a 3-D graph once more at the height of the base value,
  /// unless the scale's own line lies there or it has none.
  void drawBaseValueScaleLines() const;
  /// The depth outlines of the points and values scales of the 3-D column and bar types.
  void drawScaleWalls3D() const;
  /// The labels of the three scales whose label location is not None.
  void drawScaleLabels() const;

 private:
  /// Points and values, one category step and one value step; the series step of the 3-D graphs.
  double categoryStepLength() const;
  double seriesStepLength() const;

  PaintContext m_context;
};

/// The painters' slots of the scales.
void paintScales(const PaintContext& context);
void paintPointScaleLabels(const PaintContext& context);

}  // namespace chart
