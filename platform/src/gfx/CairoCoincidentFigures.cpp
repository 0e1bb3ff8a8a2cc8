// Fills that Cairo takes as one outline gone round both ways, which leave every pixel as it was.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoTargetDetail.h"

namespace grphcs::cairopaint {

namespace {

/// Cairo's fixed point: 24.8, rounded to nearest.
constexpr double kFixedOne = 256.0;
/// How near the tolerance a piece's flatness may come and still count as deciding alike from
/// either end (rounding moves it by far less).
constexpr double kDecisionMargin = 1e-7;

/// A run of curves of a path: its first point and each curve's three, and how many curves.
struct Figure {
  std::size_t firstPoint = 0;
  std::size_t curves = 0;
};

/// The curves after verb i (a move or line at point), up to the next other verb.
std::size_t curvesFrom(const std::vector<PathVerb>& verbs, std::size_t& i, std::size_t point,
                       Figure& run) {
  run.firstPoint = point++;
  run.curves = 0;
  for (++i; i < verbs.size() && verbs[i] == PathVerb::Cubic; ++i) {
    ++run.curves;
    point += 3;
  }
  return point;
}

/// The two runs of curves of path when it is two figures, each a move, curves only and a close
/// (a full ring), or one figure of a move, curves, a line, curves and a close (a ring's sector).
bool twoCurveRuns(const PathData& path, Figure& first, Figure& second) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.empty() || verbs[0] != PathVerb::Move) return false;
  std::size_t i = 0;
  std::size_t point = curvesFrom(verbs, i, 0, first);
  if (i + 1 < verbs.size() && verbs[i] == PathVerb::Close && verbs[i + 1] == PathVerb::Move) {
    ++i;
  } else if (i >= verbs.size() || verbs[i] != PathVerb::Line) {
    return false;
  }
  curvesFrom(verbs, i, point, second);
  return i + 1 == verbs.size() && verbs[i] == PathVerb::Close && first.curves != 0 &&
         first.curves == second.curves;
}

/// The coordinate in Cairo's fixed point, false out of its range. Cairo converts by adding a
/// magic number of 1.5 x 2^44, which rounds the double to a multiple of 1/256 in the default
/// rounding mode: to nearest, a tie to the even step, as nearbyint rounds the exact product by
/// 256. A float coordinate of a thousand pixels or so lies on a half step once in sixteen, so
/// ties are common and must round as Cairo rounds them, not be given up.
bool fixedOf(float mapped, int64_t& out) {
  const double v = deviceCoordinate(mapped, 0.0) * kFixedOne;
  if (!(std::fabs(v) < kCoordinateLimit * kFixedOne)) return false;
  out = static_cast<int64_t>(std::nearbyint(v));
  return true;
}

struct FixedPoint {
  int64_t x = 0;
  int64_t y = 0;
};

/// Cairo's halving in fixed point, which rounds alike from either end.
FixedPoint half(const FixedPoint& a, const FixedPoint& b) {
  return FixedPoint{a.x + ((b.x - a.x) >> 1), a.y + ((b.y - a.y) >> 1)};
}

/// How far a curve's inner control points lie from the line of its ends, squared, as Cairo
/// measures it to decide whether the curve is flat enough.
double flatnessError(const FixedPoint& a, const FixedPoint& b, const FixedPoint& c,
                     const FixedPoint& d) {
  double bdx = (b.x - a.x) / kFixedOne, bdy = (b.y - a.y) / kFixedOne;
  double cdx = (c.x - a.x) / kFixedOne, cdy = (c.y - a.y) / kFixedOne;
  if (a.x != d.x || a.y != d.y) {
    const double dx = (d.x - a.x) / kFixedOne, dy = (d.y - a.y) / kFixedOne;
    const double v = dx * dx + dy * dy;
    auto toLine = [&](double& px, double& py) {
      const double u = px * dx + py * dy;
      if (u <= 0) return;
      if (u >= v) {
        px -= dx;
        py -= dy;
      } else {
        px -= u / v * dx;
        py -= u / v * dy;
      }
    };
    toLine(bdx, bdy);
    toLine(cdx, cdy);
  }
  return std::max(bdx * bdx + bdy * bdy, cdx * cdx + cdy * cdy);
}

/// Whether Cairo halves the curve into the same pieces from either end: its flatness is
/// measured from the first end, so a piece whose error lies within rounding of the tolerance
/// could be halved one way and not the other. False when any piece comes that near.
bool halvesAlikeBothWays(const FixedPoint& a, const FixedPoint& b, const FixedPoint& c,
                         const FixedPoint& d, double toleranceSquared, int32_t depth = 0) {
  // Far more than Cairo's pieces of any curve within its coordinates.
  constexpr int32_t kMaxDepth = 40;
  const double error = flatnessError(a, b, c, d);
  if (std::fabs(error - toleranceSquared) <= kDecisionMargin * toleranceSquared ||
      depth > kMaxDepth)
    return false;
  if (error < toleranceSquared) return true;
  const FixedPoint ab = half(a, b), bc = half(b, c), cd = half(c, d);
  const FixedPoint abbc = half(ab, bc), bccd = half(bc, cd);
  const FixedPoint middle = half(abbc, bccd);
  return halvesAlikeBothWays(a, ab, abbc, middle, toleranceSquared, depth + 1) &&
         halvesAlikeBothWays(middle, bccd, cd, d, toleranceSquared, depth + 1);
}

}  // namespace

bool fillsNothing(const PathData& path, const Matrix& transform, double tolerance,
                  CurveVerdicts* verdicts) {
  Figure outer, inner;
  if (!twoCurveRuns(path, outer, inner)) return false;
  const std::vector<PointF>& points = path.points();
  const std::size_t count = 3 * outer.curves + 1;
  const bool isIdentity = transform.isIdentity();
  // The first run's points in order must be the second's backwards, coordinate by coordinate
  // in fixed point: Cairo then builds the same curves, each gone the other way, halves each in
  // fixed point alike from either end, and every edge of one run lies on an edge of the other,
  // gone the other way. A line or close between the runs joins two equal points and makes no
  // edge. Every sample lies inside both outlines or neither, and neither fill rule covers it.
  std::vector<FixedPoint> fixed(count);
  for (std::size_t k = 0; k < count; ++k) {
    PointF a = points[outer.firstPoint + k];
    PointF b = points[inner.firstPoint + count - 1 - k];
    if (!isIdentity) {
      a = transform.map(a);
      b = transform.map(b);
    }
    int64_t ax = 0, ay = 0, bx = 0, by = 0;
    if (!fixedOf(a.x, ax) || !fixedOf(a.y, ay) || !fixedOf(b.x, bx) || !fixedOf(b.y, by) ||
        ax != bx || ay != by)
      return false;
    fixed[k] = FixedPoint{ax, ay};
  }
  const double toleranceSquared = tolerance * tolerance;
  for (std::size_t k = 0; k + 3 < count; k += 3) {
    const FixedCurve curve{fixed[k].x,     fixed[k].y,     fixed[k + 1].x, fixed[k + 1].y,
                           fixed[k + 2].x, fixed[k + 2].y, fixed[k + 3].x, fixed[k + 3].y};
    std::optional<bool> alike = verdicts ? verdicts->find(curve, tolerance) : std::nullopt;
    if (!alike) {
      alike =
          halvesAlikeBothWays(fixed[k], fixed[k + 1], fixed[k + 2], fixed[k + 3], toleranceSquared);
      if (verdicts) verdicts->keep(curve, tolerance, *alike);
    }
    if (!*alike) return false;
  }
  return true;
}

}  // namespace grphcs::cairopaint
