#pragma once
// A scale element: the piece of a scale (line, ticks, labels) that the current layout pass asks
// how much room its labels need and that the scale painting draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "paint/TextQuadRecord.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartCalculator;
class ChartSource;
class ChartScaleView;

/// The element kinds the layout pass makes.
enum class ScaleElementKind : int32_t { Vertical, Horizontal, DataTable, Depth, Radar };

/// Bound to one scale of one chart and to the chart's calculation (all borrowed; the chart and
/// its calculator outlive the calculator's elements). No operation reports an error: an unbound
/// element, a scale without labels or degenerate lengths measure and draw nothing.
class IsometricElement {
 public:
  virtual ~IsometricElement() = default;
  /// Binds the element and makes its labels; a null scale leaves it unbound.
  virtual void init(const ChartSource& chart, ChartCalculator& calculation, ChartScaleView scale,
                    grphcs::IGraphics* target) = 0;
  /// The margins (left, top, right, bottom distances, not a rectangle) that the labels need
  /// around plot for an axis of that length; the first label sits startFraction of the length
  /// from the axis start. Leaves the label angle, step and rows for the drawing.
  virtual core::Rect measure(const core::Rect& plot, int32_t axisLength, double startFraction,
                             grphcs::IGraphics* target, double angle) = 0;
  /// The outline of the scale's wall in depth (3-D column and bar charts).
  virtual void drawDepthWall(grphcs::IGraphics& target, bool monochrome, const core::Point& depth,
                             double position) = 0;
  /// The scale line and its ticks; unit is the pixels of one scale unit.
  virtual void drawAxis(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome,
                        double unit, double scaleFactor) = 0;
  /// The labels as the last measure laid them out; cellOffset is half a cell for labels that sit
  /// in cells. regions, when given, gets the text region of every drawn point or series label.
  virtual void drawLabels(grphcs::IGraphics& target, const core::Rect& plot, bool monochrome,
                          double unit, int32_t cellOffset,
                          std::vector<TextQuadRecord>* regions) = 0;
  /// The step between grid lines and ticks, in scale units.
  virtual double effectiveStep() const = 0;
};

/// A new element of that kind, or null while the kind is not available; the layout then leaves
/// that scale unmeasured (no room is kept for its labels).
std::shared_ptr<IsometricElement> createScaleElement(ScaleElementKind kind);

}  // namespace chart
