#include "paint/ChartHitRegion.h"

#include "paint/CubicBezier.h"
#include "paint/HitGeometry.h"
#include "paint/NearestPoint.h"
#include "paint/PaintRecords.h"
#include "paint/PixelTruncation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

constexpr double kSegmentReach = 10.0;
constexpr float kSegmentReachSquared = 100.0f;
constexpr double kCurveReachSquared = 100.0;
constexpr float kFloatEpsilon = 1.1920929e-7f;
constexpr double kTwoPi = 6.283185307179586;
constexpr float kPiF = 3.14159265f;
constexpr float kHalfPiF = 1.57079633f;
constexpr float kTwoPiF = 6.28318531f;

PointD curvePoint(const std::array<double, 16>& c, std::size_t offset, std::size_t i) {
  return PointD(c[offset + 2 * i], c[offset + 2 * i + 1]);
}

CubicBezier curveAt(const std::array<double, 16>& c, std::size_t offset) {
  return CubicBezier(curvePoint(c, offset, 0), curvePoint(c, offset, 1), curvePoint(c, offset, 2),
                     curvePoint(c, offset, 3));
}

std::array<double, 8> controlPoints(const std::array<double, 16>& c, std::size_t offset) {
  std::array<double, 8> out{};
  std::copy_n(c.begin() + static_cast<std::ptrdiff_t>(offset), 8, out.begin());
  return out;
}

/// The end of a curve the query lies nearer to along the curve's direction: its start point's
/// index when the distance to the end is not less than to the start.
int32_t nearerEnd(int32_t first, double toStart, double toEnd) {
  return toEnd >= toStart ? first : first + 1;
}

/// The first crossing of the curve at offset with the line y = py (alongY) or x = px; false when
/// it has none.
bool firstCrossing(const std::array<double, 16>& c, std::size_t offset, bool alongY, double at,
                   double& out) {
  CubicBezier curve = curveAt(c, offset);
  double found[3] = {0.0, 0.0, 0.0};
  const int32_t n = alongY ? curve.pointsAtY(at, found) : curve.pointsAtX(at, found);
  if (n < 1) return false;
  out = found[0];
  return true;
}

/// The areas between a curve and a base line or a second curve (kinds 4 to 7).
bool areaContains(const ChartHitRegion& r, double px, double py) {
  const std::array<double, 16>& c = r.coordinates;
  const bool acrossY =
      r.kind == ChartHitRegion::kBezierToVerticalBase || r.kind == ChartHitRegion::kBezierBand;
  // Kinds 4 and 5 run along y (their bound is an x at the query's y), 6 and 7 along x.
  const double along = acrossY ? py : px;
  const double start = acrossY ? c[1] : c[0];
  const double end = acrossY ? c[7] : c[6];
  if ((along - start) * (along - end) > 0.0) return false;
  double edge = 0.0;
  if (!firstCrossing(c, 0, acrossY, along, edge)) return false;
  double bound = r.base;
  if (r.kind == ChartHitRegion::kBezierBand || r.kind == ChartHitRegion::kBezierBandBetween) {
    if (!firstCrossing(c, 8, acrossY, along, bound)) return false;
  }
  const double across = acrossY ? px : py;
  return (across - edge) * (across - bound) <= 0.0;
}

bool wallContains(const ChartHitRegion& r, double px, double py) {
  const std::array<double, 16>& c = r.coordinates;
  const double cx = c[0], cy = c[1], rx = c[4], ry = c[5];
  const double ax = c[6], ay = c[7], bx = c[8], by = c[9], depth = c[10];
  if (!(py >= std::min(ay, by) && std::min(ax, bx) <= px && px <= std::max(ax, bx))) return false;
  const double rim = ry * std::sin(std::acos((px - cx) / rx));
  const double e = r.kind == ChartHitRegion::kOuterWall ? cy + rim : cy - rim;
  return e <= py && py <= e + depth;
}

/// A wall band's sector angle as the sector test of the top ellipse takes it: shifted by a
/// quarter turn and brought from the circle's parameter onto the squashed ellipse's.
double wallSectorAngle(double angle, double rx, double ry) {
  const float a = std::fmod(static_cast<float>(angle) - kHalfPiF, kTwoPiF);
  const float rest = std::fabs(std::fmod(a, kHalfPiF));
  if (rest < kFloatEpsilon || std::fabs(rest - kHalfPiF) < kFloatEpsilon) return a;
  float b = std::atan(std::tan(a) * static_cast<float>(ry / rx));
  if ((kHalfPiF < a && a < 3 * kHalfPiF) || (-3 * kHalfPiF < a && a < -kHalfPiF)) b += kPiF;
  if (b < 0.0f && 0.0f < a)
    b += kTwoPiF;
  else if (b > 0.0f && 0.0f > a)
    b -= kTwoPiF;
  return b;
}

int32_t pixel(double v) { return truncatePixel(v); }

}  // namespace

float ChartHitRegion::segmentDistanceSquared(int32_t x, int32_t y) const {
  const float x1 = static_cast<float>(coordinates[0]), y1 = static_cast<float>(coordinates[1]);
  const float x2 = static_cast<float>(coordinates[2]), y2 = static_cast<float>(coordinates[3]);
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  const float ex = x2 - x1, ey = y2 - y1;
  const float along = (px - x1) * ex + (py - y1) * ey;
  const float length = ex * ex + ey * ey;
  float fx = x1, fy = y1;
  if (along >= length) {
    fx = x2;
    fy = y2;
  } else if (along > 0.0f) {
    const float t = along / length;
    fx = x1 + t * ex;
    fy = y1 + t * ey;
  }
  return (px - fx) * (px - fx) + (py - fy) * (py - fy);
}

bool ChartHitRegion::containsPoint(int32_t x, int32_t y) {
  const std::array<double, 16>& c = coordinates;
  const double px = x, py = y;
  switch (kind) {
    case kSegment: {
      // The grown box is a cheap first test; the distance itself is strict.
      if (px < std::min(c[0], c[2]) - kSegmentReach || px > std::max(c[0], c[2]) + kSegmentReach ||
          py < std::min(c[1], c[3]) - kSegmentReach || py > std::max(c[1], c[3]) + kSegmentReach)
        return false;
      return segmentDistanceSquared(x, y) < kSegmentReachSquared;
    }
    case kQuadrilateral: {
      grphcs::PointF corners[5];
      for (std::size_t i = 0; i < 4; ++i)
        corners[i] = grphcs::PointF(static_cast<float>(c[i]), static_cast<float>(c[4 + i]));
      corners[4] = corners[0];
      // No edge spans a point above or below every corner, so its winding number is 0: most of a
      // large store is passed over here.
      const float qy = static_cast<float>(py);
      const auto [low, high] =
          std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      if (qy < low || qy >= high) return false;
      // A triangle given with its first corner repeated needs no closing vertex.
      const bool closed = std::fabs(corners[3].x - corners[0].x) < kFloatEpsilon &&
                          std::fabs(corners[3].y - corners[0].y) < kFloatEpsilon;
      const grphcs::PointF query(static_cast<float>(px), static_cast<float>(py));
      return polygonWindingNumber(query, corners, closed ? 4 : 5) != 0;
    }
    case kSector: {
      // The sector test compares the distance from the centre with a point of the ellipse, never
      // farther than the larger radius.
      const double reach = std::max(std::fabs(c[4]), std::fabs(c[5]));
      if (std::fabs(px - c[0]) > reach || std::fabs(py - c[1]) > reach) return false;
      if (!isPointInEllipseSector(c[2], c[3], px, py, c[0], c[1], c[4], c[5])) return false;
      const bool ring = c[6] != 0.0 && c[7] != 0.0;
      return !(ring && isPointInEllipseSector(c[2], c[3], px, py, c[0], c[1], c[6], c[7]));
    }
    case kBezier: {
      const PointD query(px, py);
      const PointD p0 = curvePoint(c, 0, 0), p3 = curvePoint(c, 0, 3);
      const PointD nearest =
          bezierNearestPoint(p0, curvePoint(c, 0, 1), curvePoint(c, 0, 2), p3, query);
      if (dot(nearest - query, nearest - query) > kCurveReachSquared) return false;
      // A trend line keeps its number; only a value's curve names the nearer point.
      if (secondPoint >= 0 && itemKind == kRoleValue)
        point = nearerEnd(secondPoint, dot(query - p0, query - p0), dot(query - p3, query - p3));
      return true;
    }
    case kBezierToVerticalBase:
    case kBezierBand:
    case kBezierArea:
    case kBezierBandBetween: {
      if (!areaContains(*this, px, py)) return false;
      if (secondPoint < 0) return true;
      if (kind == kBezierToVerticalBase || kind == kBezierBand)
        point = nearerEnd(secondPoint, std::fabs(py - c[1]), std::fabs(py - c[7]));
      else
        point = nearerEnd(secondPoint, std::fabs(px - c[0]), std::fabs(px - c[6]));
      return true;
    }
    case kOuterWall:
    case kInnerWall:
      return wallContains(*this, px, py);
    default:
      return false;
  }
}

ChartHitRegion::Reach ChartHitRegion::hitBounds(std::array<double, 4>& box) const {
  const std::array<double, 16>& c = coordinates;
  // How many coordinates the kind's test reads, and whether it reads the base.
  std::size_t used = 0;
  bool usesBase = false;
  switch (kind) {
    case kSegment:
      used = 4;
      break;
    case kSector:
      used = 6;
      break;
    case kQuadrilateral:
    case kBezier:
      used = 8;
      break;
    case kBezierToVerticalBase:
    case kBezierArea:
      used = 8;
      usesBase = true;
      break;
    case kBezierBand:
    case kBezierBandBetween:
      used = 16;
      break;
    case kOuterWall:
    case kInnerWall:
      used = 11;
      break;
    default:
      return Reach::Nowhere;
  }
  if (!std::all_of(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(used),
                   [](double v) { return std::isfinite(v); }) ||
      (usesBase && !std::isfinite(base)))
    return Reach::Anywhere;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  // The box of the points (x, y pairs) from first to last, widened by reach.
  auto pointsBox = [&](std::size_t first, std::size_t last, double reach) {
    left = right = c[first];
    top = bottom = c[first + 1];
    for (std::size_t i = first + 2; i < last; i += 2) {
      left = std::min(left, c[i]);
      right = std::max(right, c[i]);
      top = std::min(top, c[i + 1]);
      bottom = std::max(bottom, c[i + 1]);
    }
    left -= reach;
    right += reach;
    top -= reach;
    bottom += reach;
  };
  switch (kind) {
    case kSegment:
      pointsBox(0, 4, kSegmentReach);
      break;
    case kQuadrilateral: {
      // The test runs on the corners in single precision.
      float fx[4], fy[4];
      for (std::size_t i = 0; i < 4; ++i) {
        fx[i] = static_cast<float>(c[i]);
        fy[i] = static_cast<float>(c[4 + i]);
      }
      left = *std::min_element(fx, fx + 4);
      right = *std::max_element(fx, fx + 4);
      top = *std::min_element(fy, fy + 4);
      bottom = *std::max_element(fy, fy + 4);
      // A corner list taken as closed without being closed exactly leaves its winding unbalanced
      // along a row, so the row holds points beyond the corners.
      const bool closed =
          std::fabs(fx[3] - fx[0]) < kFloatEpsilon && std::fabs(fy[3] - fy[0]) < kFloatEpsilon;
      if (closed && (fx[3] != fx[0] || fy[3] != fy[0])) {
        left = -std::numeric_limits<double>::infinity();
        right = std::numeric_limits<double>::infinity();
      }
      break;
    }
    case kSector: {
      const double reach = std::max(std::fabs(c[4]), std::fabs(c[5]));
      left = c[0] - reach;
      right = c[0] + reach;
      top = c[1] - reach;
      bottom = c[1] + reach;
      break;
    }
    case kBezier:
      // A curve lies within the hull of its control points.
      pointsBox(0, 8, kSegmentReach);
      break;
    case kBezierToVerticalBase:
      pointsBox(0, 8, 0.0);
      left = std::min(left, base);
      right = std::max(right, base);
      break;
    case kBezierArea:
      pointsBox(0, 8, 0.0);
      top = std::min(top, base);
      bottom = std::max(bottom, base);
      break;
    case kBezierBand:
    case kBezierBandBetween:
      pointsBox(0, 16, 0.0);
      break;
    default: {
      // A wall band: between its top points across, from their higher one down to the rim's
      // lowest point plus the depth.
      left = std::min(c[6], c[8]);
      right = std::max(c[6], c[8]);
      top = std::min(c[7], c[9]);
      bottom = c[1] + std::fabs(c[5]) + std::max(c[10], 0.0);
      break;
    }
  }
  // Room for the rounding of the tests (single-precision corners, curve roots found numerically).
  auto grow = [](double v) { return 1.0 + std::fabs(v) * 0x1p-20; };
  box = {left - grow(left), top - grow(top), right + grow(right), bottom + grow(bottom)};
  return Reach::Box;
}

bool ChartHitRegion::intersectsRect(const core::Rect& rect) const {
  const std::array<double, 16>& c = coordinates;
  switch (kind) {
    case kSegment:
      return segmentIntersectsRect(c[0], c[1], c[2], c[3], rect);
    case kQuadrilateral:
      for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        if (segmentIntersectsRect(c[i], c[4 + i], c[j], c[4 + j], rect)) return true;
      }
      return false;
    case kSector: {
      const core::Point centre(pixel(c[0]), pixel(c[1]));
      const int32_t rx = pixel(c[4]), ry = pixel(c[5]), ix = pixel(c[6]), iy = pixel(c[7]);
      if (rx == ry && std::fabs(c[2] - c[3]) >= kTwoPi && ix == 0 && iy == 0) {
        const double nx = std::clamp<double>(centre.x, rect.left, rect.right);
        const double ny = std::clamp<double>(centre.y, rect.top, rect.bottom);
        const double dx = nx - centre.x, dy = ny - centre.y;
        return dx * dx + dy * dy < static_cast<double>(rx) * rx;
      }
      return ellipseSectorIntersectsRect(centre, rx, ry, ix, iy, rect, std::min(c[2], c[3]),
                                         std::max(c[2], c[3]));
    }
    case kBezier:
    case kBezierToVerticalBase:
    case kBezierArea:
      return bezierIntersectsRect(controlPoints(c, 0), rect);
    case kBezierBand:
    case kBezierBandBetween:
      return bezierIntersectsRect(controlPoints(c, 0), rect) ||
             bezierIntersectsRect(controlPoints(c, 8), rect);
    case kOuterWall:
    case kInnerWall: {
      const core::Point centre(pixel(c[0]), pixel(c[1]));
      return ellipseSectorIntersectsRect(centre, pixel(c[4]), pixel(c[5]), 0, 0, rect,
                                         wallSectorAngle(c[2], c[4], c[5]),
                                         wallSectorAngle(c[3], c[4], c[5]));
    }
    default:
      return false;
  }
}

bool quadContainsPoint(const std::array<double, 4>& x, const std::array<double, 4>& y, double px,
                       double py) {
  return quadHoldsPoint(x.data(), y.data(), px, py);
}

std::vector<LegendRegion> secondaryHitRegions(const PaintRecords& records) {
  std::vector<LegendRegion> regions = records.legendRegions();
  for (const TextQuadRecord& text : records.textRegions()) {
    if (text.itemKind != kTextRegionSeries && text.itemKind != kTextRegionPoint) continue;
    LegendRegion region;
    std::copy(std::begin(text.cornerX), std::end(text.cornerX), region.x.begin());
    std::copy(std::begin(text.cornerY), std::end(text.cornerY), region.y.begin());
    region.first = text.itemIndex;
    region.second = text.secondIndex;
    region.kind = text.itemKind;
    region.textClipped = text.flag;
    regions.push_back(region);
  }
  return regions;
}

}  // namespace chart
