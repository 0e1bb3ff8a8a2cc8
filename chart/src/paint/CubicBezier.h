#pragma once
// One cubic Bezier segment of a smoothed series line with the questions painters and hit tests
// ask of it (points at parameters, crossings of an x or a y, turning points, splitting,
// flattening), and the quadratic and cubic equation solvers behind them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/PointD.h"

namespace chart {

/// The segment from P0 to P3 with the control points P1 and P2, x(t) = a0 + a1 t + a2 t^2 + a3 t^3
/// (y alike with b). The power-basis coefficients and the turning points are computed on first
/// use and kept until a control point changes.
class CubicBezier {
 public:
  /// Bit 0: the coefficients are valid; bit 1: the extrema are valid.
  static constexpr int32_t kCoefficientsValid = 1;
  static constexpr int32_t kExtremaValid = 2;

  CubicBezier() = default;
  CubicBezier(const PointD& p0, const PointD& p1, const PointD& p2, const PointD& p3);
  virtual ~CubicBezier() = default;
  CubicBezier(const CubicBezier&) = default;
  CubicBezier& operator=(const CubicBezier&) = default;

  /// Always succeeds for the plain segment.
  virtual bool computeCoefficients();
  /// The parameters in [0, 1] where dx/dt, then dy/dt, is 0 (x roots first) and their points;
  /// their number, or -1 when the coefficients cannot be made.
  virtual int32_t computeExtrema();

  const PointD& point(std::size_t i) const { return m_points[i]; }
  /// Replaces one control point; the cached coefficients and extrema are dropped.
  void setPoint(std::size_t i, const PointD& p);

  /// (x(t), y(t)) for every t; false for a null array or a count of 0.
  bool pointsAt(const double* t, PointD* out, std::size_t count);
  /// De Casteljau at t. A part that is not asked for replaces this segment: with only first
  /// given the segment becomes the second part, with only second (or neither) the first part.
  void split(CubicBezier* first, CubicBezier* second, double t);
  /// The smallest extremum parameter other than 0 whose point lies at least r from both end
  /// points; -1.0 without extrema, 1.0 when none qualifies.
  double firstExtremumAwayFromEnds(double r);
  /// The y values (x values) of the segment's points at x (at y), parameters in [0, 1] only;
  /// their number (at most 3).
  int32_t pointsAtX(double x, double* ys);
  int32_t pointsAtY(double y, double* xs);
  /// Appends P(t0), every point where the curve leaves the straight prediction from the last
  /// appended point by more than tolerance (probing in steps of about stepLength pixels), and
  /// P(t1); the list's size afterwards. The probes per call are bounded, so a huge segment is
  /// flattened coarser rather than without end.
  std::size_t appendFlattened(std::vector<PointD>& list, double t0, double t1, double stepLength,
                              double tolerance);

  int32_t extremaCount() const { return m_extremaCount; }
  double extremumParameter(int32_t i) const { return m_extremaT[static_cast<std::size_t>(i)]; }
  const PointD& extremumPoint(int32_t i) const {
    return m_extremaPoints[static_cast<std::size_t>(i)];
  }

  static constexpr std::size_t kMaxFlatteningProbes = 1 << 16;

 private:
  bool ensureCoefficients();
  bool ensureExtrema();
  PointD evaluate(double t) const;
  PointD derivative(double t) const;
  /// Roots of the cubic coordinate c(t) - value with t in [0, 1], the other coordinate written.
  int32_t pointsAtCoordinate(bool alongX, double value, double* others);

  std::array<PointD, 4> m_points{};
  int32_t m_flags = 0;
  std::array<double, 4> m_a{};
  std::array<double, 4> m_b{};
  std::array<double, 4> m_extremaT{};
  std::array<PointD, 4> m_extremaPoints{};
  int32_t m_extremaCount = 0;
};

/// Roots of a t^2 + b t + c = 0 into roots[0..1]; their number. a = b = 0 with c = 0 reports the
/// single root 1e-10; a = 0 is the linear case.
int32_t solveQuadratic(double* roots, double a, double b, double c);
/// Roots of a t^3 + b t^2 + c t + d = 0 (Cardano) into roots[0..2]; their number. Three real
/// roots come in the order of the trigonometric form; a = 0 is the quadratic case.
int32_t solveCubic(double* roots, double d, double a, double b, double c);

}  // namespace chart
