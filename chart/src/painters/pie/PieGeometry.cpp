/*
 * Turns sector angles into the angles, paths and offsets that the painters draw with. The angle
 * functions feed the two path builders, and pieSweepClip can shorten a sector between these steps,
 * so it relies on arc angles that fall from 90 to -270. The functions keep no state; what the
 * sweep changes goes back through its reference arguments. A path that cannot be made comes back
 * empty, which callers have to test.
 */
#include "painters/pie/PieGeometry.h"

#include <algorithm>
#include <cmath>

#include "paint/AnimationTransform.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDegrees = 180.0 / kPi;
constexpr double kFullTurnTolerance = 1e-6;

// The arctangent covers only half a turn, so the branches add what puts t in its quarter. At
// squash 0.5, pi/4 gives about 26.6, 3 pi/4 about -26.6 and 5 pi/4 about -153.4.
double arcAngle(double t, double squash) {
  double v = std::atan(squash * std::tan(kPi / 2.0 - t));
  if (v >= 0.0) {
    // The upper bound matters at t = 2 pi, where rounding decides the tangent's sign: either sign
    // must end at -270.
    if (t > kPi / 2.0 && t < kTwoPi) v += kPi;
  } else {
    v += t <= kPi ? kTwoPi : kPi;
  }
  if (t > kPi / 2.0) v -= kTwoPi;
  return v * kDegrees;
}

com::ComPtr<grphcs::GraphicsPath> newPath(grphcs::IGraphics* target) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (!target || FAILED(target->createPath(path.put()))) return {};
  return path;
}

float toFloat(double value) { return static_cast<float>(value); }

}  // namespace

// One added turn is enough for t up to 2 pi. Both 0 and 2 pi give pi/2, so callers compare sector
// angles too when they look for a full circle.
double pieScreenAngle(double t) {
  const double a = kPi / 2.0 - t;
  return a < 0.0 ? a + kTwoPi : a;
}

double pie_label_mid_angle(double end, double start) {
  const double a = kPi / 2.0 - (start + end) / 2.0;
  return a < 0.0 ? a + kTwoPi : a;
}

PieArcAngles pie_arc_angles(double t1, double t2, double squash) {
  return {arcAngle(t1, squash), arcAngle(t2, squash)};
}

// A sector wholly on the back half gives a reversed pair, so the caller checks for an overlap
// first.
PieArcAngles pie_front_arc_angles(double t1, double t2, double squash) {
  return pie_arc_angles(std::max(t1, kPi / 2.0), std::min(t2, 3.0 * kPi / 2.0), squash);
}

com::ComPtr<grphcs::GraphicsPath> add_sector_to_path(grphcs::IGraphics* target,
                                                     const grphcs::PointF& centre, double a0,
                                                     double a1, double innerRadius,
                                                     double outerRadius, double squash) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  // A sector runs clockwise, from a0 down to a1.
  if (a1 > a0) a1 -= kTwoPi;
  double sweep = a1 - a0;
  const bool fullTurn =
      std::fabs(sweep) + kFullTurnTolerance >= kTwoPi || std::fabs(sweep) < kFullTurnTolerance;
  if (fullTurn) sweep = kTwoPi;
  const double cx = centre.x;
  const double cy = centre.y;
  path->addArcF(toFloat(cx - outerRadius), toFloat(cy - squash * outerRadius),
                toFloat(2.0 * outerRadius), toFloat(2.0 * squash * outerRadius), a0 * kDegrees,
                sweep * kDegrees);
  if (innerRadius == 0.0) {
    // The empty line at the centre makes the outline run there from the arc's end; closing the
    // figure adds the other edge.
    if (!fullTurn) path->addLineF(centre.x, centre.y, centre.x, centre.y);
  } else {
    if (fullTurn) {
      // The hole is a figure of its own.
      path->closeFigure();
      path->startFigure();
    }
    path->addArcF(toFloat(cx - innerRadius), toFloat(cy - squash * innerRadius),
                  toFloat(2.0 * innerRadius), toFloat(2.0 * squash * innerRadius),
                  (a0 + sweep) * kDegrees, -sweep * kDegrees);
  }
  path->closeFigure();
  return path;
}

com::ComPtr<grphcs::GraphicsPath> buildPieWallPath(grphcs::IGraphics* target,
                                                   const grphcs::PointF& centre, double rx,
                                                   double ry, double depth, double first,
                                                   double second) {
  com::ComPtr<grphcs::GraphicsPath> path = newPath(target);
  if (!path) return path;
  const float x = toFloat(centre.x - rx);
  const float y = toFloat(centre.y - ry);
  const float w = toFloat(2.0 * rx);
  const float h = toFloat(2.0 * ry);
  path->addArcF(x, y, w, h, first, second - first);
  // Running the lower arc backwards lets the joins at both ends become the upright edges of the
  // band.
  path->addArcF(x, toFloat(centre.y - ry + depth), w, h, second, first - second);
  path->closeFigure();
  return path;
}

bool pieSweepClip(bool& stop, bool& fullCircle, double& s, double& e, double f) {
  // Written as a negation so that NaN also draws nothing.
  if (!(f > 0.0)) return false;
  if (f >= 1.0) return true;
  const double front = 90.0 - 360.0 * f;
  if (fullCircle) {
    s = 90.0;
    e = front;
    fullCircle = false;
    stop = true;
    return true;
  }
  // At f = 0.375 the front is -45: a sector from 0 to -90 is cut to end there, and one from -90 on
  // is not drawn.
  if ((e - 90.0) / (-360.0 * f) > 1.0) {
    stop = true;
    if ((s - 90.0) / (-360.0 * f) > 1.0) return false;
    e = front;
  }
  return true;
}

core::Point pieSlideOffset(const core::Rect& area, int32_t explodeX, int32_t explodeY,
                           const AnimationTransform& transform, double midAngle) {
  if (transform.effect != 2) return core::Point(0, 0);
  const double distance = std::min(rectWidth(area), rectHeight(area)) * (1.0 - transform.progress);
  double u = std::cos(midAngle) * distance;
  double v = std::sin(midAngle) * distance;
  // Squared in 64 bits, as 50,000 squared already exceeds int32_t. Distances 3 and 4 scale u by
  // 0.6 and v by 0.8.
  const int64_t squared = int64_t{explodeX} * explodeX + int64_t{explodeY} * explodeY;
  if (squared > 0) {
    const double length = std::sqrt(static_cast<double>(squared));
    u *= explodeX / length;
    v *= explodeY / length;
  }
  return core::Point(roundPixel(u), roundPixel(v));
}

}  // namespace chart
