#pragma once
// Drawing operations of the chart service outside the painters: text written character by
// character along a circular arc, and a small filled triangle pointing in one of four directions.
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Directions of fillTriangle: where the tip points.
enum class TriangleDirection : int32_t {
  Left = 0,
  Right = 1,
  Down = 2,
  Up = 3,
};

/// Stateless drawing helpers.
class ServiceDrawing {
 public:
  ServiceDrawing() = delete;

  /// Writes text clockwise along the circle of radius about (cx, cy) from *startAngle towards
  /// *endAngle (radians, counter-clockwise from +x, so the angles decrease along the text), in
  /// the ARGB colour, shortened with dots to the arc's length. proportional places the text by
  /// placement (0 at the start, 0.5 centred, 1 at the end); otherwise placement is the start
  /// angle. The angles actually used are written back. Nothing is drawn and the angles stay when
  /// *endAngle is not below *startAngle, the text is empty or nothing of it fits, the radius is
  /// not positive or an angle is not finite; the target's text rendering mode is always restored.
  static void drawTextOnArc(grphcs::IGraphics& graphics, const core::KyLogFont& font, uint32_t argb,
                            int32_t cx, int32_t cy, int32_t radius, double& startAngle,
                            double& endAngle, const tql::WString& text, double placement,
                            bool proportional);
  /// Fills the triangle with its tip at (x, y) and its base size - 1 pixels away in the
  /// direction opposite to the tip's; another direction draws nothing.
  static void fillTriangle(grphcs::IGraphics& graphics, int32_t direction, int32_t x, int32_t y,
                           int32_t size, const grphcs::BrushBase* brush);
};

}  // namespace chart
