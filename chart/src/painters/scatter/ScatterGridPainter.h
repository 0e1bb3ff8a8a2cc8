#pragma once
// The grid lines and axis lines of a Scatter or Bubble chart, and the labels of its two scales.
#include <cstdint>

namespace chart {

class ScatterAxes;
class ScatterPlotLayout;
struct PaintContext;

/// Made for one paint call over the scatter plot's axes and layout (borrowed). The chart's paint
/// calls it only while "ShowScale" is set; a layout without scale elements draws no axis lines
/// and no labels. Nothing raises an error.
class ScatterGridPainter {
 public:
  ScatterGridPainter(const PaintContext& context, const ScatterAxes& axes,
                     const ScatterPlotLayout& layout)
      : m_context(context), m_axes(axes), m_layout(layout) {}

  /// The grid lines of the scales whose "GridLinesShowMode" is not DontShow, none where the
  /// other axis line stands.
  void drawGridLines() const;
  void drawXGridLines() const;
  void drawYGridLines() const;
  /// The two scale elements' axis lines and ticks.
  void drawAxisLines() const;
  /// The two scale elements' labels, unless a scale shows none.
  void drawScaleLabels() const;

 private:
  /// The pixels of one scale step along each axis: the scale elements' unit length.
  double unitX() const;
  double unitY() const;

  const PaintContext& m_context;
  const ScatterAxes& m_axes;
  const ScatterPlotLayout& m_layout;
};

}  // namespace chart
