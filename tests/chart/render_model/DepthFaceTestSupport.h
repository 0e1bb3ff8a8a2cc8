#pragma once
// The faces of 3-D bars and Cairo's fill of them, for the tests of the shortcuts that draw them.
#include <cstdint>

#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsPath.h"
#include "render_model/ShapeGeometry.h"

namespace chart::test {

inline constexpr uint32_t kFaceBrush = 0xFF2DB4FFu;

/// The corners filled in kFaceBrush under the fill mode, on a target of the size and options
/// over a ground of one colour.
inline com::ComPtr<grphcs::IGraphics> filledFace(const PathGeometry& corners, core::Size size,
                                                 uint32_t ground, int32_t mode,
                                                 const grphcs::CairoGraphics::Options& options) {
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size, options);
  const grphcs::BrushSpec groundBrush(ground), brush(kFaceBrush);
  target->fillRectangle(&groundBrush, core::Rect(0, 0, size.width, size.height), nullptr);
  com::ComPtr<grphcs::GraphicsPath> path;
  target->createPath(path.put());
  path->setFillMode(mode);
  const std::size_t n = corners.size() / 2;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = (k + 1) % n;
    path->addLineF(static_cast<float>(corners[2 * k]), static_cast<float>(corners[2 * k + 1]),
                   static_cast<float>(corners[2 * j]), static_cast<float>(corners[2 * j + 1]));
  }
  path->closeFigure();
  target->fillPath(&brush, path.get(), nullptr);
  return target;
}

/// A 3-D bar's top face: its front's top edge from x to x + length at y, pushed back by depth.
inline PathGeometry topFace(double x, double y, double length, double depth) {
  return {x, y, x + depth, y - depth, x + length + depth, y - depth, x + length, y};
}

/// A 3-D bar's end face: its front's end at x from top to bottom, pushed back by depth.
inline PathGeometry sideFace(double x, double top, double bottom, double depth) {
  return {x, top, x + depth, top - depth, x + depth, bottom - depth, x, bottom};
}

}  // namespace chart::test
