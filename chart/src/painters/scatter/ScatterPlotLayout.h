#pragma once
// Where the scatter plot lies: the area it was given, the plot rectangle inside it less the room
// of the two scales' labels, the scale elements that measured them, and the values at which the
// two axis lines cross.
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class IsometricElement;
class ScatterAxes;
class ScatterAxisContext;

/// Axis context and axes are the scatter plot's, borrowed. Both rectangles are empty, both
/// elements null and both crossings 0 until the first layout.
class ScatterPlotLayout {
 public:
  ScatterPlotLayout(ScatterAxisContext* context, ScatterAxes* axes)
      : m_context(context), m_axes(axes) {}

  /// Makes the scale elements (bound to calculation) and fits the plot rectangle into area,
  /// leaving room for their labels; without "ShowScale" the plot is the whole area.
  void fitMargins(const core::Rect& area, grphcs::IGraphics* target, ChartCalculator& calculation);
  /// The vertical axis line stands on the points axis' base value or the x minimum, the
  /// horizontal one on the values axis' base value or the y minimum, each clamped into its scale.
  void updateAxisCrossings();

  core::Rect area;
  /// Every mapping of the scatter plot uses this rectangle.
  core::Rect plot;
  std::shared_ptr<IsometricElement> xElement;
  std::shared_ptr<IsometricElement> yElement;
  /// The value on the vertical axis at which the horizontal axis line lies.
  core::Numeric yCross;
  /// The value on the horizontal axis at which the vertical axis line lies.
  core::Numeric xCross;

 private:
  ScatterAxisContext* m_context;
  ScatterAxes* m_axes;
};

}  // namespace chart
