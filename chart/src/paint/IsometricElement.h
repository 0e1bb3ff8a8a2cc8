#pragma once
// A scale element: the piece of a scale (labels, marks and title along one axis) that the current
// layout pass asks how much room it needs beyond its axis.
#include <cstdint>
#include <memory>

#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class ChartSource;
struct IChartScale;

/// The element kinds the layout pass makes.
enum class ScaleElementKind : int32_t { Vertical, Horizontal, DataTable, Depth, Radar };

/// Bound to one scale of one chart (both borrowed; the chart outlives its calculator's
/// elements). measure gives the extents (left, top, right, bottom) that the element needs beyond
/// its axis of the given length; it reports no errors.
class IsometricElement {
 public:
  virtual ~IsometricElement() = default;
  virtual void bind(const ChartSource& chart, IChartScale* scale, grphcs::IGraphics* target) = 0;
  virtual core::Rect measure(const core::Rect& plot, int32_t axisLength, double offset, grphcs::IGraphics* target,
                             double angle) = 0;
};

/// A new element of that kind, or null while the kind is not available; the layout then leaves
/// that scale unmeasured (no room is kept for its labels).
std::shared_ptr<IsometricElement> createScaleElement(ScaleElementKind kind);

}  // namespace chart
