/*
 * Converts four control points into power-basis coefficients on first use and answers evaluation,
 * turning points and axis crossings from them. The flags in m_flags tell which cached values still
 * match the points, so code that replaces a point clears them. Evaluation reads the coefficients
 * unchecked, which is why the queries that need them call ensureCoefficients first. Splitting
 * works on the control points alone. The two equation solvers return candidate parameters, and the
 * callers drop those outside [0, 1].
 */
#include "paint/CubicBezier.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOneThird = 0.3333333333333333;

// std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
// magnitude and the sign put back: -8 gives -2.
double signedCubeRoot(double v) {
  const double root = std::pow(std::fabs(v), kOneThird);
  return v < 0.0 ? -root : root;
}

double length(const PointD& p) { return std::sqrt(dot(p, p)); }

}  // namespace

int32_t solveQuadratic(double* roots, double a, double b, double c) {
  if (a == 0.0) {
    if (b != 0.0) {
      roots[0] = -c / b;
      return 1;
    }
    if (c == 0.0) {
      // Every t solves 0 = 0; one root near 0 stands for them.
      roots[0] = 1e-10;
      return 1;
    }
    return 0;
  }
  const double discriminant = b * b - 4.0 * a * c;
  // A discriminant of exactly 0 passes and reports the double root twice: t^2 - 2t + 1 gives 1 and
  // 1.
  if (discriminant < 0.0) return 0;
  const double root = std::sqrt(discriminant);
  roots[0] = ((root - b) / 2.0) / a;
  roots[1] = ((-b - root) / 2.0) / a;
  return 2;
}

int32_t solveCubic(double* roots, double d, double a, double b, double c) {
  if (a == 0.0) return solveQuadratic(roots, b, c, d);
  // Dividing by a and putting t = s - A/3 removes the square term and leaves s^3 + p s + q = 0.
  // The branches below solve for s.
  const double A = b / a;
  const double p = (3.0 * c / a - A * A) / 3.0;
  const double q = (2.0 * A * A * A - 9.0 * b * c / (a * a) + 27.0 * d / a) / 27.0;
  const double third = p / 3.0;
  const double half = q / 2.0;
  const double discriminant = third * third * third + half * half;
  int32_t count = 0;
  // The sign decides the case: positive means one real root, negative three distinct ones, zero a
  // repeated one.
  if (discriminant > 0.0) {
    const double root = std::sqrt(discriminant);
    roots[0] = signedCubeRoot(root - half) + signedCubeRoot(-half - root);
    count = 1;
  } else if (discriminant < 0.0) {
    // Rounding can carry the cosine a hair past 1; acos would give NaN there.
    const double cosine =
        std::clamp(-half / std::sqrt(std::pow(std::fabs(p), 3.0) / 27.0), -1.0, 1.0);
    // For t^3 - 6t^2 + 11t - 6, A = -6, p = -1 and q = 0, so phi is pi/2 and s comes out as 1, 0,
    // -1. Taking off A/3 = -2 gives t = 3, 2, 1, which shows that the roots are not ascending.
    const double phi = std::acos(cosine);
    const double r = std::sqrt(std::fabs(p) / 3.0);
    roots[0] = 2.0 * r * std::cos(phi / 3.0);
    roots[1] = -2.0 * r * std::cos((phi + kPi) / 3.0);
    roots[2] = -2.0 * r * std::cos((phi - kPi) / 3.0);
    count = 3;
  } else {
    // The double root is listed once here, unlike in solveQuadratic: t^3 - 3t + 2 has u = -1 and
    // gives -2 and 1.
    const double u = signedCubeRoot(-half);
    roots[0] = 2.0 * u;
    roots[1] = -u;
    count = 2;
  }
  for (int32_t i = 0; i < count; ++i) roots[i] -= A / 3.0;
  return count;
}

CubicBezier::CubicBezier(const PointD& p0, const PointD& p1, const PointD& p2, const PointD& p3)
    : m_points{p0, p1, p2, p3} {}

// The index is not checked and must be 0 to 3.
void CubicBezier::setPoint(std::size_t i, const PointD& p) {
  m_points[i] = p;
  m_flags = 0;
}

bool CubicBezier::computeCoefficients() {
  const PointD& p0 = m_points[0];
  const PointD& p1 = m_points[1];
  const PointD& p2 = m_points[2];
  const PointD& p3 = m_points[3];
  // Evenly spaced values 0, 1, 2, 3 give 0, 3, 0, 0, that is 3t. The solvers then meet a leading
  // coefficient of 0 and take their lower-degree cases.
  m_a = {p0.x, 3.0 * (p1.x - p0.x), 3.0 * (p0.x + p2.x) - 6.0 * p1.x,
         3.0 * (p1.x - p2.x) + p3.x - p0.x};
  m_b = {p0.y, 3.0 * (p1.y - p0.y), 3.0 * (p0.y + p2.y) - 6.0 * p1.y,
         3.0 * (p1.y - p2.y) + p3.y - p0.y};
  return true;
}

bool CubicBezier::ensureCoefficients() {
  if (m_flags & kCoefficientsValid) return true;
  // Both bits go, since extrema found with earlier coefficients would not fit new ones. The valid
  // bit is set only after success because computeCoefficients is virtual and an override may fail.
  m_flags = 0;
  if (!computeCoefficients()) return false;
  m_flags |= kCoefficientsValid;
  return true;
}

PointD CubicBezier::evaluate(double t) const {
  return PointD(m_a[0] + t * (m_a[1] + t * (m_a[2] + t * m_a[3])),
                m_b[0] + t * (m_b[1] + t * (m_b[2] + t * m_b[3])));
}

PointD CubicBezier::derivative(double t) const {
  return PointD(m_a[1] + t * (2.0 * m_a[2] + t * 3.0 * m_a[3]),
                m_b[1] + t * (2.0 * m_b[2] + t * 3.0 * m_b[3]));
}

bool CubicBezier::pointsAt(const double* t, PointD* out, std::size_t count) {
  if (!t || !out || count == 0 || !ensureCoefficients()) return false;
  for (std::size_t i = 0; i < count; ++i) out[i] = evaluate(t[i]);
  return true;
}

void CubicBezier::split(CubicBezier* first, CubicBezier* second, double t) {
  const PointD p01 = m_points[0] + (m_points[1] - m_points[0]) * t;
  const PointD p12 = m_points[1] + (m_points[2] - m_points[1]) * t;
  const PointD p23 = m_points[2] + (m_points[3] - m_points[2]) * t;
  const PointD p012 = p01 + (p12 - p01) * t;
  const PointD p123 = p12 + (p23 - p12) * t;
  const PointD p0123 = p012 + (p123 - p012) * t;
  // Both halves are complete before anything is written, as the code below may overwrite m_points.
  // They share p0123, the curve's point at t.
  const CubicBezier left(m_points[0], p01, p012, p0123);
  const CubicBezier right(p0123, p123, p23, m_points[3]);
  if (first) *first = left;
  if (second) *second = right;
  if (first && !second) {
    m_points = right.m_points;
    m_flags = 0;
  } else if (!first) {
    m_points = left.m_points;
    m_flags = 0;
  }
}

int32_t CubicBezier::computeExtrema() {
  if (!ensureCoefficients()) return -1;
  m_extremaCount = 0;
  for (const std::array<double, 4>* c : {&m_a, &m_b}) {
    double roots[2];
    const int32_t found = solveQuadratic(roots, 3.0 * (*c)[3], 2.0 * (*c)[2], (*c)[1]);
    for (int32_t i = 0; i < found; ++i) {
      // Written as a negated range test so that a NaN root is dropped too.
      if (!(roots[i] >= 0.0 && roots[i] <= 1.0)) continue;
      const std::size_t slot = static_cast<std::size_t>(m_extremaCount++);
      m_extremaT[slot] = roots[i];
      m_extremaPoints[slot] = evaluate(roots[i]);
    }
  }
  return m_extremaCount;
}

bool CubicBezier::ensureExtrema() {
  if (!ensureCoefficients()) return false;
  if (m_flags & kExtremaValid) return true;
  if (computeExtrema() < 0) return false;
  m_flags |= kExtremaValid;
  return true;
}

double CubicBezier::firstExtremumAwayFromEnds(double r) {
  if (!ensureExtrema() || m_extremaCount == 0) return -1.0;
  const double r2 = r * r;
  double best = 1.0;
  bool found = false;
  // The x roots are stored before the y roots, so the list is not sorted by t and has to be
  // searched for the smallest.
  for (int32_t i = 0; i < m_extremaCount; ++i) {
    const double t = m_extremaT[static_cast<std::size_t>(i)];
    if (t == 0.0) continue;
    const PointD& p = m_extremaPoints[static_cast<std::size_t>(i)];
    const PointD fromStart = p - m_points[0];
    const PointD fromEnd = p - m_points[3];
    if (dot(fromStart, fromStart) < r2 || dot(fromEnd, fromEnd) < r2) continue;
    if (!found || t < best) best = t;
    found = true;
  }
  return found ? best : 1.0;
}

int32_t CubicBezier::pointsAtCoordinate(bool alongX, double value, double* others) {
  if (!ensureCoefficients()) return -1;
  const std::array<double, 4>& c = alongX ? m_a : m_b;
  double roots[3];
  // Moving value into the constant term turns the crossing into a root search. With coordinates 0,
  // 1, 2, 3 and value 1.5 it solves 3t - 1.5 = 0, so t = 0.5. The array others needs room for
  // three results.
  const int32_t found = solveCubic(roots, c[0] - value, c[3], c[2], c[1]);
  int32_t kept = 0;
  for (int32_t i = 0; i < found; ++i) {
    if (!(roots[i] >= 0.0 && roots[i] <= 1.0)) continue;
    const PointD p = evaluate(roots[i]);
    others[kept++] = alongX ? p.y : p.x;
  }
  return kept;
}

int32_t CubicBezier::pointsAtX(double x, double* ys) { return pointsAtCoordinate(true, x, ys); }
int32_t CubicBezier::pointsAtY(double y, double* xs) { return pointsAtCoordinate(false, y, xs); }

std::size_t CubicBezier::appendFlattened(std::vector<PointD>& list, double t0, double t1,
                                         double stepLength, double tolerance) {
  if (!ensureCoefficients()) return list.size();
  list.push_back(evaluate(t0));
  // A probe never advances by less than this, so the walk ends however long the curve is.
  const double minimumStep = std::fabs(t1 - t0) / static_cast<double>(kMaxFlatteningProbes);
  double tp = t0;
  PointD start = evaluate(tp);
  PointD slope = derivative(tp);
  // Converts a pixel distance into a parameter step through the curve's speed: 5 pixels at speed
  // 100 is 0.05. Where the speed is 0 the step is the whole range, so no probe follows from there.
  auto stepFrom = [&](const PointD& d) {
    const double speed = length(d);
    const double dt = speed > 0.0 ? stepLength / speed : (t1 - t0);
    return std::isfinite(dt) ? std::max(dt, minimumStep) : (t1 - t0);
  };
  double dt = stepFrom(slope);
  for (double t = tp + dt; t < t1 && dt > 0.0; t += dt) {
    const PointD p = evaluate(t);
    // The prediction follows the tangent at the last appended point, not a chord. Once the drift
    // exceeds the tolerance, the probe becomes the new start, with its own tangent and step.
    const PointD predicted = start + slope * (t - tp);
    const PointD off = p - predicted;
    if (dot(off, off) > tolerance * tolerance) {
      list.push_back(p);
      tp = t;
      start = p;
      slope = derivative(t);
      dt = stepFrom(slope);
    }
  }
  // The end is appended even when no probe ran, so t0 equal to t1 adds the same point twice.
  list.push_back(evaluate(t1));
  return list.size();
}

}  // namespace chart
