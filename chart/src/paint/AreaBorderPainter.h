#pragma once
// The frames of the title, legend and plot areas by border kind.
#include <cstdint>

#include "platform/core/Border.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Draws area borders on a borrowed target; a null target draws nothing.
class AreaBorderPainter {
 public:
  explicit AreaBorderPainter(grphcs::IGraphics* target) : m_target(target) {}

  /// Frames rect (its last pixels inside) by the border's kind and width, turned by angle
  /// (radians, not finite: 0) about its centre: single, raised, sunken, underline, double
  /// underline, overline and double frame; unknown kinds draw nothing. The inner lines of the
  /// double kinds are drawn only as far as the area has room for them.
  void draw(const core::KyBorderDescription& border, const core::Rect& rect, uint32_t background,
            uint32_t borderColor, double angle) const;

 private:
  grphcs::IGraphics* m_target;
};

}  // namespace chart
