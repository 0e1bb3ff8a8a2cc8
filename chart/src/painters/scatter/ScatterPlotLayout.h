#pragma once
// Where the scatter plot lies: the area it was given and the plot rectangle inside it, and the
// values at which its two axis lines cross.
#include "platform/core/Geometry.h"
#include "platform/core/Numeric.h"

namespace chart {

/// Both rectangles are empty and both crossings 0 until the first layout.
struct ScatterPlotLayout {
  core::Rect area;
  /// Every mapping of the scatter plot uses this rectangle.
  core::Rect plot;
  /// The value on the vertical axis at which the horizontal axis line lies.
  core::Numeric yCross;
  /// The value on the horizontal axis at which the vertical axis line lies.
  core::Numeric xCross;
};

}  // namespace chart
