/*
 * Supplies the shapes and the geometry for outlining a selection. The two outline classes keep
 * what they need at construction and draw it later, when paint gets a target. appendRegionOutline
 * turns a hit region into a PathOutline and adds it to the caller's list, while pieSliceCentre
 * computes only a point.
 */
#include "interactive/SelectionOutlines.h"

#include <cmath>

#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/PixelRounding.h"
#include "paint/PointMarker.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

MarkerOutline::MarkerOutline(int32_t x, int32_t y, double size, int32_t kind,
                             const grphcs::BrushSpec& fill) {
  // The integers are stored as floats, which are exact up to 16,777,216; paint casts x, y and kind
  // back to int32_t.
  setGeometry(ParamGeometry{static_cast<float>(x), static_cast<float>(y), static_cast<float>(size),
                            static_cast<float>(kind), 0.0f});
  drawStyle().brush() = fill;
}

void MarkerOutline::paint(const RenderTransform& context) {
  if (!context.target) return;
  const ParamGeometry& g = geometry();
  draw_marker(static_cast<int32_t>(g[3]), &drawStyle().brush(), *context.target,
              static_cast<int32_t>(g[0]), static_cast<int32_t>(g[1]), g[2], nullptr, 0.0);
}

PathOutline::PathOutline(com::ComPtr<grphcs::GraphicsPath> path) : m_path(std::move(path)) {
  drawStyle().pen() = grphcs::PenSpec(0xFF000000u, 1);
}

void PathOutline::paint(const RenderTransform& context) {
  drawStyle().draw(context.target, m_path.get());
}

core::Point pieSliceCentre(const ChartCalculator& calculation, const PieSlice& slice) {
  constexpr double kHalfPi = 1.57079632679489661923;
  constexpr double kTwoPi = 6.28318530717958647692;
  core::Point centre(calculation.originX, calculation.originY);
  const double a0 = slice.sliceStart;
  const double a1 = slice.sliceEnd;
  if (slice.sliceSeparated && std::fabs(a1 - a0) < kTwoPi) {
    // Turns the slice's middle angle, clockwise from twelve o'clock, into one counter-clockwise
    // from the x axis. A slice from 0 to pi/2 has its middle at pi/4 and m = pi/4, so it moves
    // right and up.
    double m = kHalfPi - (a0 + a1) / 2;
    if (m < 0.0) m += kTwoPi;
    centre.x = addPixels(centre.x, roundPixel(std::cos(m) * calculation.pieSeparationX));
    // Pixel y grows downwards, hence the minus; widening first lets even the lowest 32-bit value
    // be negated.
    centre.y = addPixels(centre.y, -int64_t{roundPixel(std::sin(m) * calculation.pieSeparationY)});
  }
  return centre;
}

void appendRegionOutline(grphcs::IGraphics* target, const ChartHitRegion& region,
                         std::vector<std::shared_ptr<ShapeElement>>& outlines) {
  if (!target) return;
  // Tested before createPath, so that other kinds cost no path.
  if (region.kind != ChartHitRegion::kSegment && region.kind != ChartHitRegion::kQuadrilateral)
    return;
  grphcs::GraphicsPath* raw = nullptr;
  if (FAILED(target->createPath(&raw)) || !raw) return;
  com::ComPtr<grphcs::GraphicsPath> path = com::ComPtr<grphcs::GraphicsPath>::adopt(raw);
  const std::array<double, 16>& c = region.coordinates;
  auto f = [](double value) { return static_cast<float>(value); };
  if (region.kind == ChartHitRegion::kSegment) {
    // A segment stores its ends as x, y pairs.
    path->addLineF(f(c[0]), f(c[1]), f(c[2]), f(c[3]));
  } else {
    // A quadrilateral stores four x values, then four y values at i + 4. Three lines join the
    // corners and closeFigure adds the fourth side.
    for (std::size_t i = 0; i < 3; ++i)
      path->addLineF(f(c[i]), f(c[i + 4]), f(c[i + 1]), f(c[i + 5]));
    path->closeFigure();
  }
  outlines.push_back(std::make_shared<PathOutline>(std::move(path)));
}

}  // namespace chart
