#include "render_model/SliceShape.h"

#include <array>
#include <cmath>

#include "painters/pie/PieGeometry.h"

namespace chart {

namespace {

constexpr double kTurn = 6.283185307179586;

std::array<float, 7> fields(const SliceGeometry& g) {
  return {g.startAngle, g.sweep, g.yScale, g.centerX, g.centerY, g.innerRadius, g.outerRadius};
}

SliceGeometry fromFields(const std::array<float, 7>& f) { return {f[0], f[1], f[2], f[3], f[4], f[5], f[6]}; }

}  // namespace

bool GeometryTraits<SliceGeometry>::same(const SliceGeometry& a, const SliceGeometry& b) {
  return geometry_detail::nearlyEqual(fields(a), fields(b));
}

void GeometryTraits<SliceGeometry>::interpolate(const SliceGeometry& from, const SliceGeometry& to, double t,
                                                SliceGeometry& out) {
  std::array<float, 7> result{};
  geometry_detail::lerpArray(fields(from), fields(to), t, result);
  out = fromFields(result);
}

void SliceShape::buildPath(grphcs::IGraphics* target) {
  grphcs::GraphicsPath* path = newPath(target);
  const SliceGeometry& g = geometry();
  if (!path || GeometryTraits<SliceGeometry>::isEmpty(g) || !(std::fabs(g.sweep) >= kGeometryEpsilon)) return;
  // The sector outline runs clockwise from its first angle; a slice of positive sweep is the same
  // sector taken from its end.
  const double first = g.sweep < 0.0f ? g.startAngle : g.endAngle();
  const double second = first - std::fabs(static_cast<double>(g.sweep));
  com::ComPtr<grphcs::GraphicsPath> sector = add_sector_to_path(
      target, grphcs::PointF(g.centerX, g.centerY), first, second, g.innerRadius, g.outerRadius, g.yScale);
  if (sector) path->addPath(sector.get());
  setBounds(pathBounds());
}

bool SliceShape::hitTestShape(const PointF& point) const {
  const SliceGeometry& g = geometry();
  if (!(g.yScale != 0.0f) || !(std::fabs(g.sweep) >= kGeometryEpsilon)) return false;
  const double dx = point.x - g.centerX;
  const double dy = (g.centerY - point.y) / static_cast<double>(g.yScale);
  const double distance = std::hypot(dx, dy);
  if (!(distance >= g.innerRadius && distance < g.outerRadius)) return false;
  if (std::fabs(g.sweep) >= kTurn) return true;
  const double lo = std::min(g.startAngle, g.endAngle());
  const double angle = std::atan2(dy, dx);
  // The direction measured from the sweep's low end, within one turn.
  const double offset = std::fmod(std::fmod(angle - lo, kTurn) + kTurn, kTurn);
  return offset <= std::fabs(static_cast<double>(g.sweep));
}

}  // namespace chart
