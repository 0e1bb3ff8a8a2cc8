// Fills that Cairo takes as one outline gone round both ways, which leave every pixel as it was.
#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoTargetDetail.h"

namespace grphcs::cairopaint {

namespace {

/// Cairo's fixed point: 24.8, rounded to nearest.
constexpr double kFixedOne = 256.0;
/// How near a half step a coordinate may come and still count as rounding one way.
constexpr double kTieMargin = 1e-6;

/// A figure of a path: its first point and each curve's three, and how many curves.
struct Figure {
  std::size_t firstPoint = 0;
  std::size_t curves = 0;
};

/// The two figures of path when it is just that: each a move, curves only, and a close.
bool twoCurvedFigures(const PathData& path, Figure& first, Figure& second) {
  const std::vector<PathVerb>& verbs = path.verbs();
  Figure figures[2];
  std::size_t figure = 0, point = 0, i = 0;
  while (i < verbs.size()) {
    if (figure == 2 || verbs[i] != PathVerb::Move) return false;
    figures[figure].firstPoint = point++;
    for (++i; i < verbs.size() && verbs[i] == PathVerb::Cubic; ++i) {
      ++figures[figure].curves;
      point += 3;
    }
    if (i == verbs.size() || verbs[i] != PathVerb::Close || figures[figure].curves == 0)
      return false;
    ++i;
    ++figure;
  }
  if (figure != 2 || figures[0].curves != figures[1].curves) return false;
  first = figures[0];
  second = figures[1];
  return true;
}

/// The coordinate in Cairo's fixed point, false near a tie or out of its range.
bool fixedOf(float mapped, int64_t& out) {
  const double v = deviceCoordinate(mapped, 0.0) * kFixedOne;
  if (!(std::fabs(v) < kCoordinateLimit * kFixedOne)) return false;
  const double rounded = std::nearbyint(v);
  if (std::fabs(v - rounded) > 0.5 - kTieMargin) return false;
  out = static_cast<int64_t>(rounded);
  return true;
}

}  // namespace

bool fillsNothing(const PathData& path, const Matrix& transform) {
  Figure outer, inner;
  if (!twoCurvedFigures(path, outer, inner)) return false;
  const std::vector<PointF>& points = path.points();
  const std::size_t count = 3 * outer.curves + 1;
  const bool isIdentity = transform.isIdentity();
  // The first figure's points in order must be the second's backwards, coordinate by coordinate
  // in fixed point: Cairo then builds the same curves, each gone the other way, halves each in
  // fixed point alike from either end, and every edge of one outline lies on an edge of the
  // other, gone the other way. Every sample lies inside both outlines or neither, and neither
  // fill rule covers it.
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
  }
  return true;
}

}  // namespace grphcs::cairopaint
