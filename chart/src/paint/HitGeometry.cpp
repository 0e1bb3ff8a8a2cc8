/*
 * Answers yes-or-no hit questions for points and segments against polygons, quadrilaterals, ring
 * sectors and ellipses, and computes the pixel bounds of sectors and bands. The polygon and
 * rectangle tests build on two primitives, a winding count and a parametric segment clip, which
 * the turned-rectangle, quadrilateral and Bezier tests reuse. The ring and arc tests divide y by
 * the aspect ratio so that an ellipse becomes a circle, then settle the angle through
 * isAngleInRange. The elliptic sector tests use clockwise angles from clockwiseSectorAngle
 * instead, so the two groups of angles must not be mixed. Results depend on the arguments alone.
 */
#include "paint/HitGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"

namespace chart {

namespace {

constexpr float kFloatEpsilon = 1.1920929e-7f;
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr float kTwoPiF = 6.2831855f;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;

/// The clockwise sector angle of (dx, dy) (offsets from the centre, y down) on an ellipse of the
/// aspect ratio, in [0, 2 pi).
double clockwiseSectorAngle(float dx, float dy, double ratio) {
  // The result is the ellipse's parameter, not the visible angle. With ratio 2 and offset (10,
  // -5), the tangent 0.5 becomes 1, so the parameter is pi/4 and the result pi/4, although the
  // point is seen about 1.11 clockwise from straight up.
  double parametric;
  // The centre itself, with both offsets zero, takes the "above" case and comes out as 0.
  if (dx == 0.0f) {
    // Straight above or below: the tangent is unbounded, so the quarter is taken from the side.
    parametric = dy > 0.0f ? 1.5 * kPi : kHalfPi;
  } else {
    double a = std::atan2(-static_cast<double>(dy), static_cast<double>(dx));
    parametric = std::atan(std::tan(a) * ratio);
    // atan only covers the right half, so points left of the centre need half a turn added.
    if (dx < 0.0f) parametric += kPi;
  }
  // fmod keeps the sign of its dividend, so a negative remainder still has to be lifted. A
  // parameter of -pi/4 becomes 7 pi/4, and the clockwise angle -5 pi/4 then becomes 3 pi/4.
  parametric = std::fmod(parametric, kTwoPi);
  if (parametric < 0.0) parametric += kTwoPi;
  double s = kHalfPi - parametric;
  if (s < 0.0) s += kTwoPi;
  return s;
}

// Starts inverted, so that the first point added sets all four edges.
struct Extent {
  float left = FLT_MAX;
  float top = FLT_MAX;
  float right = -FLT_MAX;
  float bottom = -FLT_MAX;

  // The accumulated value is the first argument on purpose: min and max return it when the
  // comparison with a NaN coordinate fails, so such a point leaves the extent as it was.
  void add(float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  core::Rect rounded() const {
    return core::Rect(roundPixel(left), roundPixel(top), roundPixel(right), roundPixel(bottom));
  }
};

/// The points of an elliptic band's edges at its ends, and its extreme points on the axes whose
/// angles lie between the ends.
core::Rect bandExtent(float cx, float cy, float innerX, float innerY, float outerX, float outerY,
                      float a0, float a1) {
  // For radii 5 and 10 about (0, 0) from pi/4 to 3 pi/4, the ends give x from -7.07 to 7.07 and y
  // from -7.07 to -3.54. The axis point at pi/2 then raises the top to -10.
  Extent extent;
  for (float a : {a0, a1}) {
    const float c = std::cos(a), s = std::sin(a);
    extent.add(cx + outerX * c, cy - outerY * s);
    extent.add(cx + innerX * c, cy - innerY * s);
  }
  const float pi = static_cast<float>(kPi);
  // Only the outer edge needs axis points, as the inner edge does not reach beyond it while the
  // outer radii are the larger ones.
  const struct {
    float angle, x, y;
  } axes[] = {{pi, cx - outerX, cy},
              {0.0f, cx + outerX, cy},
              {0.5f * pi, cx, cy - outerY},
              {1.5f * pi, cx, cy + outerY}};
  for (const auto& axis : axes)
    if (isAngleInRange(axis.angle, a0, a1)) extent.add(axis.x, axis.y);
  return extent.rounded();
}

}  // namespace

int32_t polygonWindingNumber(const grphcs::PointF& point, const grphcs::PointF* points, int32_t n) {
  if (!points || n < 2) return 0;
  int32_t winding = 0;
  for (int32_t i = 0; i + 1 < n; ++i) {
    const grphcs::PointF& a = points[i];
    const grphcs::PointF& b = points[i + 1];
    // Twice the signed area of the triangle a, b, point. Truncation makes a value between -1 and 1
    // zero, and the strict sign tests below then skip the edge.
    const int32_t c = truncatePixel((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x));
    // Each edge owns its smaller y but not its larger one, so a vertex between two edges is not
    // counted twice and horizontal edges drop out. With the signs of c, only edges at larger x
    // than the point count: in the square (0,0), (10,0), (10,10), (0,10), the point (5,5) gets 1
    // from the edge at x = 10 and nothing from x = 0.
    if (a.y <= point.y && point.y < b.y && c > 0) ++winding;
    if (b.y <= point.y && point.y < a.y && c < 0) --winding;
  }
  return winding;
}

bool isPointInRotatedRect(const grphcs::PointF& point, float x, float y, float width, float height,
                          float angle) {
  if (std::fabs(angle) < kFloatEpsilon)
    return x < point.x && point.x < x + width && y < point.y && point.y < y + height;
  const float c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](float u, float v) {
    return grphcs::PointF(x + c * (u - x) - s * (v - y), y + s * (u - x) + c * (v - y));
  };
  // The first corner is repeated because the winding count does not close the polygon itself.
  const grphcs::PointF corners[5] = {turn(x, y), turn(x + width, y), turn(x + width, y + height),
                                     turn(x, y + height), turn(x, y)};
  // Either sign is a hit, so it does not matter which way round the corners run.
  return polygonWindingNumber(point, corners, 5) != 0;
}

bool segmentIntersectsRect(double x0, double y0, double x1, double y1, const core::Rect& rect) {
  return segmentIntersectsBounds(x0, y0, x1, y1, rect.left, rect.top, rect.right, rect.bottom);
}

bool segmentIntersectsBounds(double x0, double y0, double x1, double y1, double left, double top,
                             double right, double bottom) {
  const double dx = x1 - x0, dy = y1 - y0;
  // Each pair holds for one side: the point at parameter t is on the inner side when t * p <= q. A
  // negative p means the segment is entering across that side, a positive p that it is leaving.
  const double pairs[4][2] = {
      {-dx, x0 - left}, {dx, right - x0}, {-dy, y0 - top}, {dy, bottom - y0}};
  double enter = -DBL_MAX, leave = DBL_MAX;
  for (const auto& [p, q] : pairs) {
    // Parallel to this side: the segment is out if it lies beyond it, while q == 0, running along
    // the edge, stays in.
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0.0)
      enter = std::max(enter, r);
    else
      leave = std::min(leave, r);
  }
  // On a rectangle from 0 to 10, the segment (-5,5) to (5,5) has enter 0.5 and leave 1.5 and hits.
  // Stopping at (0,5) gives enter 1 and fails. Touching just a corner makes enter equal to leave,
  // which the strict comparison refuses. A segment wholly inside passes.
  return enter < leave && enter < 1.0 && leave > 0.0;
}

bool quadHoldsPoint(const double* x, const double* y, double px, double py) {
  int32_t crossings = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t j = (i + 1) % 4;
    if (y[i] == y[j]) continue;
    if (py < std::min(y[i], y[j]) || py > std::max(y[i], y[j])) continue;
    // "Upper" means the larger y, which is further down on the screen.
    const bool iIsUpper = y[i] > y[j];
    const double upperX = iIsUpper ? x[i] : x[j];
    const double upperY = iIsUpper ? y[i] : y[j];
    const double lowerY = iIsUpper ? y[j] : y[i];
    // A vertex counts only for edges that have it as their larger-y end. The ray towards larger x
    // thus counts once where the outline passes through a vertex, and twice or not at all where it
    // merely touches one, which keeps the parity right.
    if (py == lowerY) continue;
    if (py == upperY) {
      if (upperX >= px) ++crossings;
      continue;
    }
    const double t = (py - y[i]) / (y[j] - y[i]);
    if (t > 0.0 && t < 1.0 && x[i] + t * (x[j] - x[i]) >= px) ++crossings;
  }
  return crossings % 2 == 1;
}

bool quadMeetsRect(const double* x, const double* y, const core::Rect& rect) {
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t j = (i + 1) % 4;
    if (segmentIntersectsRect(x[i], y[i], x[j], y[j], rect)) return true;
  }
  // No edge crosses: the rectangle is wholly inside or wholly outside, and its centre tells which.
  const double cx = (static_cast<double>(rect.left) + rect.right) / 2.0;
  // Widening before the sum avoids integer overflow and keeps halves: edges 0 and 5 give 2.5.
  const double cy = (static_cast<double>(rect.top) + rect.bottom) / 2.0;
  return quadHoldsPoint(x, y, cx, cy);
}

bool bezierIntersectsRect(const std::array<double, 8>& cp, const core::Rect& rect) {
  auto cell = [](double v) { return truncatePixel(v + 0.5); };
  const int32_t minX = cell(std::min({cp[0], cp[2], cp[4], cp[6]})),
                maxX = cell(std::max({cp[0], cp[2], cp[4], cp[6]}));
  const int32_t minY = cell(std::min({cp[1], cp[3], cp[5], cp[7]})),
                maxY = cell(std::max({cp[1], cp[3], cp[5], cp[7]}));
  // A Bezier curve stays within the box of its control points, so a box clear of the rectangle
  // settles the answer without flattening.
  if (maxX < rect.left || minX > rect.right || maxY < rect.top || minY > rect.bottom) return false;
  double px = cp[0], py = cp[1];
  for (int32_t i = 1; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 6.0f, u = 1.0f - t;
    const float w0 = u * u * u, w1 = 3.0f * t * u * u, w2 = 3.0f * t * t * u, w3 = t * t * t;
    const double x = w0 * cp[0] + w1 * cp[2] + w2 * cp[4] + w3 * cp[6];
    const double y = w0 * cp[1] + w1 * cp[3] + w2 * cp[5] + w3 * cp[7];
    // A curve wholly inside the rectangle is found too, since the segment test accepts a chord
    // that crosses no side.
    if (segmentIntersectsRect(px, py, x, y, rect)) return true;
    px = x;
    py = y;
  }
  return false;
}

bool isAngleInRange(float angle, float end1, float end2) {
  const float lo = std::min(end1, end2), hi = std::max(end1, end2);
  // Lifts the angle by whole turns to lo or just above. For ends 6 and 7, an angle of 0.5 becomes
  // about 6.78 and is in range.
  if (angle < lo) angle += std::ceil((lo - angle) / kTwoPiF) * kTwoPiF;
  if (angle > hi) angle -= std::ceil((angle - hi) / kTwoPiF) * kTwoPiF;
  // The product is negative between the ends and positive outside. The tolerance applies to the
  // product, so the slack in angle depends on the span: about 1.2e-7 for a span of 1, but about
  // 0.00035 when both ends coincide.
  return (angle - lo) * (angle - hi) < kFloatEpsilon;
}

bool segmentIntersectsArc(const grphcs::PointF& center, float ratio, const grphcs::PointF& p1,
                          const grphcs::PointF& p2, float radius, float start, float sweep) {
  const float x1 = p1.x - center.x, y1 = (p1.y - center.y) / ratio;
  const float dx = p2.x - p1.x, dy = (p2.y - center.y) / ratio - y1;
  const float a = dx * dx + dy * dy;
  const float b = 2.0f * (x1 * dx + y1 * dy);
  const float c = x1 * x1 + y1 * y1 - radius * radius;
  const float d = b * b - 4.0f * a * c;
  // Written negated so that NaN is refused as well. A zero-length segment has a, b and d all zero
  // and leaves here, before the divisions by 2a.
  if (!(d >= kFloatEpsilon)) return false;
  const float root = std::sqrt(d);
  for (float t : {(-b - root) / (2.0f * a), (root - b) / (2.0f * a)}) {
    if (!(-kFloatEpsilon < t && t < 1.0000001f)) continue;
    // Negated because y grows downwards. Both crossings are tried, as the first may lie outside
    // the sweep while the second is within it.
    const float angle = -std::atan2(y1 + t * dy, x1 + t * dx);
    if (isAngleInRange(angle, start, start + sweep)) return true;
  }
  return false;
}

bool isPointInRingSector(const RingSector& sector, const grphcs::PointF& point) {
  const float dx = point.x - sector.centerX;
  const float dy = (point.y - sector.centerY) / sector.ratio;
  const float distance = std::hypot(dx, dy);
  if (!(sector.innerRadius <= distance && distance <= sector.outerRadius)) return false;
  return isAngleInRange(std::atan2(-dy, dx), sector.start, sector.start + sector.sweep);
}

bool isPointInEllipseSector(double start, double end, double x, double y, double centerX,
                            double centerY, double rx, double ry) {
  const double dx = x - centerX, dy = y - centerY;
  if (dx == 0.0 && dy == 0.0) return true;
  if (std::fabs(std::fabs(start - end) - kTwoPi) < kDoubleEpsilon)
    return dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1.0;
  double a = std::atan2(-dy, dx);
  if (a < 0.0) a += kTwoPi;
  // Without a half-turn correction t may point to the opposite side, which is harmless because ex
  // and ey are only used squared.
  const double t = std::atan(std::tan(a) * rx / ry);
  const double s = clockwiseSectorAngle(static_cast<float>(dx), static_cast<float>(dy), rx / ry);
  // No whole turns are tried here, so start and end must be on the same 0 to 2 pi scale as s.
  if (s < std::min(start, end) || s > std::max(start, end)) return false;
  const double ex = rx * std::cos(t), ey = ry * std::sin(t);
  // Compares squared distances from the centre along one direction. For radii 20 and 10 and offset
  // (10, -5), the boundary gives 200 + 50 = 250 against 125, so the point is inside.
  return ey * ey + ex * ex >= dx * dx + dy * dy;
}

bool ellipseAxisSegmentCrossings(const grphcs::PointF& center, const grphcs::PointF& p1,
                                 const grphcs::PointF& p2, grphcs::PointF& first,
                                 grphcs::PointF& second, double rx, double ry) {
  grphcs::PointF found[2];
  int32_t count = 0;
  auto between = [](double v, double a, double b) {
    return std::min(a, b) < v && v < std::max(a, b);
  };
  if (p1.x == p2.x) {
    // For radii 20 and 10 about (0, 0) and a segment at x = 12, u is 0.6, rest 0.64 and h 8,
    // giving crossings at y = 8 and y = -8.
    const double u = (p1.x - center.x) / rx;
    const double rest = 1.0 - u * u;
    if (!(rest >= 0.0)) return false;
    const double h = ry * std::sqrt(rest);
    for (double y : {center.y + h, center.y - h})
      if (between(y, p1.y, p2.y) && count < 2)
        found[count++] = grphcs::PointF(p1.x, grphcs::saturatedFloat(y));
  } else if (p1.y == p2.y) {
    const double v = (p1.y - center.y) / ry;
    const double rest = 1.0 - v * v;
    if (!(rest >= 0.0)) return false;
    const double w = rx * std::sqrt(rest);
    for (double x : {center.x + w, center.x - w})
      if (between(x, p1.x, p2.x) && count < 2)
        found[count++] = grphcs::PointF(grphcs::saturatedFloat(x), p1.y);
  } else {
    return false;
  }
  if (count == 0) return false;
  // The outputs are written only on success; on false the caller's points stay untouched.
  first = found[0];
  second = found[count - 1];
  return true;
}

void sectorAngleSpan(const std::vector<grphcs::PointF>& points, const grphcs::PointF& center,
                     double ratio, double& lo, double& hi) {
  std::vector<double> angles;
  angles.reserve(points.size());
  bool firstQuarter = false, lastQuarter = false;
  for (const grphcs::PointF& p : points) {
    const double s = clockwiseSectorAngle(p.x - center.x, p.y - center.y, ratio);
    firstQuarter = firstQuarter || (s >= 0.0 && s <= kHalfPi);
    lastQuarter = lastQuarter || (s >= 1.5 * kPi && s <= kTwoPi);
    angles.push_back(s);
  }
  // Points on both sides of straight up: the span runs across it, not around the other way.
  const bool acrossTop = firstQuarter && lastQuarter;
  lo = 3.0 * kPi;
  hi = -3.0 * kPi;
  for (double s : angles) {
    // Angles 0.2 and 6.1 become 0.2 and about -0.18, a narrow span instead of nearly a whole turn.
    if (acrossTop && s > kPi) s -= kTwoPi;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
}

bool ellipseSectorIntersectsRect(const core::Point& center, int32_t rx, int32_t ry, int32_t ix,
                                 int32_t iy, const core::Rect& rect, double start, double end) {
  if (rect.left < center.x && center.x < rect.right && rect.top < center.y &&
      center.y < rect.bottom) {
    if (ix == 0) return true;
    // Each quarter has the centre as a corner, not strictly inside, so the recursion goes one
    // level deep.
    const core::Rect quarters[4] = {core::Rect(rect.left, rect.top, center.x, center.y),
                                    core::Rect(center.x, rect.top, rect.right, center.y),
                                    core::Rect(center.x, center.y, rect.right, rect.bottom),
                                    core::Rect(rect.left, center.y, center.x, rect.bottom)};
    for (const core::Rect& quarter : quarters)
      if (ellipseSectorIntersectsRect(center, rx, ry, ix, iy, quarter, start, end)) return true;
    return false;
  }
  const double nearX = std::clamp<double>(center.x, rect.left, rect.right);
  const double nearY = std::clamp<double>(center.y, rect.top, rect.bottom);
  // Cheap rejection by the circle of the larger radius, which encloses the ellipse; merely
  // touching it is a miss.
  const double reach = std::max(rx, ry);
  const double ddx = nearX - center.x, ddy = nearY - center.y;
  if (reach * reach <= ddx * ddx + ddy * ddy) return false;

  const core::Point corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                  rect.bottomLeft()};
  for (const core::Point& corner : corners) {
    // In the outer sector but not in the hole. When both inner radii are 0, the divisions give
    // infinities or NaN, the comparisons fail, and the hole holds just the centre.
    if (isPointInEllipseSector(start, end, corner.x, corner.y, center.x, center.y, rx, ry) &&
        !isPointInEllipseSector(start, end, corner.x, corner.y, center.x, center.y, ix, iy))
      return true;
  }

  std::vector<grphcs::PointF> crossings;
  crossings.reserve(12);
  const grphcs::PointF c(static_cast<float>(center.x), static_cast<float>(center.y));
  for (int32_t i = 0; i < 4; ++i) {
    const grphcs::PointF a(static_cast<float>(corners[i].x), static_cast<float>(corners[i].y));
    const grphcs::PointF b(static_cast<float>(corners[(i + 1) % 4].x),
                           static_cast<float>(corners[(i + 1) % 4].y));
    grphcs::PointF first, second;
    if (ellipseAxisSegmentCrossings(c, a, b, first, second, rx, ry)) {
      crossings.push_back(first);
      // A lone crossing fills both outputs, so the copy is dropped.
      if (!(second == first)) crossings.push_back(second);
    }
  }
  if (crossings.empty()) return false;
  double lo = 0.0, hi = 0.0;
  sectorAngleSpan(crossings, c, static_cast<double>(rx) / static_cast<double>(ry), lo, hi);
  if (lo < -kHalfPi) {
    lo += kTwoPi;
    hi += kTwoPi;
  }
  const double from = std::min(start, end), to = std::max(start, end);
  // The span may lie a whole turn away from the sector's ends. A span of -0.18 to 0.2 misses a
  // sector from 6.0 to 6.2 until it is shifted up to about 6.1 to 6.48.
  for (double shift : {0.0, -kTwoPi, kTwoPi})
    if (lo + shift <= to && from <= hi + shift) return true;
  return false;
}

core::Rect sectorBounds(const RingSector& sector) {
  const float outer = sector.outerRadius, inner = sector.innerRadius, k = sector.ratio;
  return bandExtent(sector.centerX, sector.centerY, inner, k * inner, outer, k * outer,
                    sector.start, sector.start + sector.sweep);
}

core::Rect arcShapeBounds(const ArcBand& band) {
  // The width is added equally to both radii, so the outer edge has a different aspect ratio:
  // radii 20 and 10 with width 5 give 25 and 15.
  return bandExtent(band.centerX, band.centerY, band.radiusX, band.radiusY,
                    band.radiusX + band.width, band.radiusY + band.width, band.start, band.end);
}

}  // namespace chart
