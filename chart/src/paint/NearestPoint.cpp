/*
 * Finds nearest points on a cubic Bezier curve, a line and an ellipse. On the curve, the distance
 * can only be least at an end or where the offset from the point is perpendicular to the tangent;
 * that condition is a degree-5 polynomial, whose roots are isolated by halving its control polygon
 * and then compared by distance. For the ellipse, the two points with a tangent parallel to the
 * line are compared through their projections on it.
 */
#include "paint/NearestPoint.h"

#include <array>
#include <cmath>
#include <vector>

namespace chart {

namespace {

constexpr int kDegree = 5;
constexpr int kMaxDepth = 64;
// A control polygon this flat has reached the resolution of doubles on [0, 1].
const double kFlatness = std::ldexp(1.0, -(kMaxDepth + 1));

using Polygon = std::array<PointD, kDegree + 1>;

/// The weights that turn the products of the curve's derivative and its offset from the point
/// into the coefficients of the degree-5 polynomial in Bezier form.
constexpr double kWeights[3][4] = {
    {1.0, 0.6, 0.3, 0.1}, {0.4, 0.6, 0.6, 0.4}, {0.1, 0.3, 0.6, 1.0}};

// The y values are the Bezier coefficients of offset times derivative; the x values are spaced
// evenly from 0 to 1, so that x stays the curve parameter t through every later split.
Polygon distanceCondition(const std::array<PointD, 4>& v, const PointD& point) {
  std::array<PointD, 4> c;
  for (int i = 0; i < 4; ++i) c[i] = v[i] - point;
  std::array<PointD, 3> d;
  for (int i = 0; i < 3; ++i) d[i] = (v[i + 1] - v[i]) * 3.0;
  Polygon w;
  for (int i = 0; i <= kDegree; ++i) w[i] = PointD(static_cast<double>(i) / kDegree, 0.0);
  for (int k = 0; k <= kDegree; ++k) {
    // These bounds keep i within the four offsets and j = k - i within the three derivative
    // vectors; k = 5 leaves only i = 3, j = 2.
    const int lower = k - 2 > 0 ? k - 2 : 0;
    const int upper = k < 3 ? k : 3;
    for (int i = lower; i <= upper; ++i) {
      const int j = k - i;
      w[i + j].y += dot(d[j], c[i]) * kWeights[j][i];
    }
  }
  return w;
}

// Zero counts as positive, so a coefficient of exactly zero adds no crossing beside positive ones.
int sign(double v) { return v < 0.0 ? -1 : 1; }

// A Bezier polynomial has at most as many roots inside its interval as its coefficients change
// sign, so zero crossings rule out the whole piece.
int crossingCount(const Polygon& w) {
  int crossings = 0;
  int previous = sign(w[0].y);
  for (int i = 1; i <= kDegree; ++i) {
    const int current = sign(w[i].y);
    if (current != previous) ++crossings;
    previous = current;
  }
  return crossings;
}

// Measures the band around the chord that holds all control points, as the width it cuts from the
// t axis. The root lies within that width.
bool flatEnough(const Polygon& w) {
  const double a = w[0].y - w[kDegree].y;
  const double b = w[kDegree].x - w[0].x;
  const double c = w[0].x * w[kDegree].y - w[kDegree].x * w[0].y;
  double above = 0.0;
  double below = 0.0;
  for (int i = 1; i < kDegree; ++i) {
    const double value = a * w[i].x + b * w[i].y + c;
    if (value > above)
      above = value;
    else if (value < below)
      below = value;
  }
  // Where the lines parallel to the chord through the farthest points cross the t axis.
  const double det = -a;
  if (det == 0.0) return false;
  const double first = (c - above) / det;
  const double second = (c - below) / det;
  return std::fabs(first - second) < kFlatness;
}

double chordIntercept(const Polygon& w) {
  const double dx = w[kDegree].x - w[0].x;
  const double dy = w[kDegree].y - w[0].y;
  const double det = -dy;
  if (det == 0.0) return (w[0].x + w[kDegree].x) / 2.0;
  return (dx * w[0].y - dy * w[0].x) / det;
}

// Splits at the middle by de Casteljau's scheme: the first entry of each level forms the left
// half, the last entry the right, and both share the final point.
void subdivide(const Polygon& w, Polygon& left, Polygon& right) {
  std::array<std::array<PointD, kDegree + 1>, kDegree + 1> table;
  table[0] = w;
  for (int i = 1; i <= kDegree; ++i)
    for (int j = 0; j <= kDegree - i; ++j)
      table[i][j] = (table[i - 1][j] + table[i - 1][j + 1]) * 0.5;
  for (int j = 0; j <= kDegree; ++j) {
    left[j] = table[j][0];
    right[j] = table[kDegree - j][j];
  }
}

// Appends roots in ascending t, as the left half is searched first.
void findRoots(const Polygon& w, int depth, std::vector<double>& roots) {
  const int crossings = crossingCount(w);
  if (crossings == 0) return;
  // The depth ends every branch, also one that keeps finding several crossings (a double root).
  if (depth >= kMaxDepth) {
    roots.push_back((w[0].x + w[kDegree].x) / 2.0);
    return;
  }
  if (crossings == 1 && flatEnough(w)) {
    roots.push_back(chordIntercept(w));
    return;
  }
  Polygon left;
  Polygon right;
  subdivide(w, left, right);
  findRoots(left, depth + 1, roots);
  findRoots(right, depth + 1, roots);
}

PointD evaluate(const std::array<PointD, 4>& v, double t) {
  std::array<PointD, 4> p = v;
  // Going up in j lets the levels share one array: p[j + 1] still holds the previous level when
  // p[j] is overwritten.
  for (int i = 1; i < 4; ++i)
    for (int j = 0; j < 4 - i; ++j) p[j] = p[j] + (p[j + 1] - p[j]) * t;
  return p[0];
}

double distance2(const PointD& a, const PointD& b) {
  const PointD d = a - b;
  return dot(d, d);
}

}  // namespace

PointD bezierNearestPoint(const PointD& p0, const PointD& p1, const PointD& p2, const PointD& p3,
                          const PointD& point) {
  const std::array<PointD, 4> v{p0, p1, p2, p3};
  std::vector<double> roots;
  findRoots(distanceCondition(v, point), 0, roots);
  PointD best = p0;
  double bestDistance = distance2(p0, point);
  for (double t : roots) {
    const PointD candidate = evaluate(v, t);
    const double d = distance2(candidate, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  // The ends need their own test because the distance may be least there without the polynomial
  // being zero. On a tie the earlier candidate stays.
  if (distance2(p3, point) < bestDistance) best = p3;
  return best;
}

// The foot lies on the infinite line and is not clamped; the result tells whether it falls within
// the segment. For (0, 0) to (10, 0) and the point (15, 3), u is 1.5, the foot (15, 0) and the
// result false.
bool projectPointOnSegment(double x1, double y1, double x2, double y2, const PointD& point,
                           PointD& foot) {
  const PointD a(x1, y1);
  const PointD d = PointD(x2, y2) - a;
  const double length2 = dot(d, d);
  if (length2 == 0.0) {
    foot = a;
    return true;
  }
  const double u = dot(point - a, d) / length2;
  foot = a + d * u;
  return u >= 0.0 && u <= 1.0;
}

// Treats the line as infinite. If it cuts the ellipse, the result is still a point with a parallel
// tangent, not an intersection. On false, out is left untouched.
bool ellipsePointNearestToLine(double cx, double cy, double rx, double ry, double x1, double y1,
                               double x2, double y2, PointD& out) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if ((dx == 0.0 && dy == 0.0) || rx == 0.0 || ry == 0.0) return false;
  PointD first;
  PointD second;
  if (dx == 0.0) {
    first = PointD(cx - rx, cy);
    second = PointD(cx + rx, cy);
  } else if (dy == 0.0) {
    first = PointD(cx, cy - ry);
    second = PointD(cx, cy + ry);
  } else {
    const double m = dy / dx;
    // k is the tangent of the ellipse's parameter angle and s its cosine. With both radii 5 and
    // slope 1, k is -1 and the points lie about (-3.54, 3.54) and (3.54, -3.54) from the centre.
    const double k = -(ry / rx) / m;
    const double s = std::sqrt(1.0 / (k * k + 1.0));
    first = PointD(cx - rx * s, cy - ry * s * k);
    second = PointD(cx + rx * s, cy + ry * s * k);
  }
  PointD footFirst;
  PointD footSecond;
  projectPointOnSegment(x1, y1, x2, y2, first, footFirst);
  projectPointOnSegment(x1, y1, x2, y2, second, footSecond);
  out = distance2(second, footSecond) < distance2(first, footFirst) ? second : first;
  return true;
}

}  // namespace chart
