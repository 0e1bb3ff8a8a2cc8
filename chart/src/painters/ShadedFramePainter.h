#pragma once
// Relief frames that hosts draw with the chart's shades.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Draws relief frames on a borrowed target; a null target draws nothing.
class ShadedFramePainter {
 public:
  explicit ShadedFramePainter(grphcs::IGraphics* target) : m_target(target) {}

  /// Frames each of count rectangles (normalised first; those under one pixel are skipped): the
  /// left and top edges in color made lighter by percent, the right and bottom edges darker,
  /// on the last column and row inside. Null rects or a count below 1 draw nothing.
  void draw(const core::Rect* rects, int32_t count, uint32_t color, int32_t percent) const;

 private:
  grphcs::IGraphics* m_target;
};

}  // namespace chart
