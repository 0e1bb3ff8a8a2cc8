#include "paint/CubicBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "paint/NearestPoint.h"

namespace chart {
namespace {

TEST(EquationSolverTest, QuadraticCases) {
  struct Case {
    const char* name;
    double a, b, c;
    std::vector<double> roots;
  };
  const Case cases[] = {
      {"two roots", 1, -3, 2, {2, 1}},
      {"double root", 1, -2, 1, {1, 1}},
      {"no real root", 1, 0, 1, {}},
      {"linear", 0, 2, -4, {2}},
      {"constant other than zero", 0, 0, 5, {}},
      {"zero polynomial", 0, 0, 0, {1e-10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double roots[2] = {};
    ASSERT_EQ(solveQuadratic(roots, c.a, c.b, c.c), static_cast<int32_t>(c.roots.size()));
    for (std::size_t i = 0; i < c.roots.size(); ++i) EXPECT_DOUBLE_EQ(roots[i], c.roots[i]);
  }
}

TEST(EquationSolverTest, CubicCases) {
  struct Case {
    const char* name;
    double d, a, b, c;
    std::vector<double> roots;
  };
  const Case cases[] = {
      // t^3 - 6t^2 + 11t - 6: three real roots, in the order of the trigonometric form.
      {"three roots", -6, 1, -6, 11, {3, 2, 1}},
      // t^3 - 1: one real root.
      {"one root", -1, 1, 0, 0, {1}},
      // (t - 1)^2 (t + 2) = t^3 - 3t + 2: a double root.
      {"double root", 2, 1, 0, -3, {-2, 1}},
      {"quadratic when a is 0", 2, 0, 1, -3, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double roots[3] = {};
    ASSERT_EQ(solveCubic(roots, c.d, c.a, c.b, c.c), static_cast<int32_t>(c.roots.size()));
    for (std::size_t i = 0; i < c.roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-9);
  }
}

TEST(CubicBezierTest, CrossingsOfAStraightSegmentGoThroughTheLowerDegrees) {
  // Evenly spaced control points on a line: a3 = a2 = 0, so x(t) is linear.
  CubicBezier straight(PointD(0, 0), PointD(10, 5), PointD(20, 10), PointD(30, 15));
  double ys[3];
  ASSERT_EQ(straight.pointsAtX(15, ys), 1);
  EXPECT_DOUBLE_EQ(ys[0], 7.5);
  EXPECT_EQ(straight.pointsAtX(40, ys), 0);
  double xs[3];
  ASSERT_EQ(straight.pointsAtY(15, xs), 1);
  EXPECT_DOUBLE_EQ(xs[0], 30);
}

TEST(CubicBezierTest, ExtremaAndTheFirstOneAwayFromTheEnds) {
  CubicBezier arch(PointD(0, 0), PointD(0, 100), PointD(100, 100), PointD(100, 0));
  // dx/dt vanishes at both ends (x roots first), dy/dt at t = 0.5.
  ASSERT_EQ(arch.computeExtrema(), 3);
  EXPECT_DOUBLE_EQ(arch.extremumParameter(0), 0.0);
  EXPECT_DOUBLE_EQ(arch.extremumParameter(1), 1.0);
  EXPECT_DOUBLE_EQ(arch.extremumParameter(2), 0.5);
  EXPECT_DOUBLE_EQ(arch.extremumPoint(2).y, 75);
  // t = 0 never counts, and the extremum at t = 1 lies on an end.
  EXPECT_DOUBLE_EQ(arch.firstExtremumAwayFromEnds(10), 0.5);
  EXPECT_DOUBLE_EQ(arch.firstExtremumAwayFromEnds(1000), 1.0);

  CubicBezier line(PointD(0, 0), PointD(1, 1), PointD(2, 2), PointD(3, 3));
  EXPECT_DOUBLE_EQ(line.firstExtremumAwayFromEnds(0), -1.0);
}

TEST(CubicBezierTest, SplitKeepsThePartThatIsNotAskedFor) {
  const CubicBezier whole(PointD(0, 0), PointD(0, 100), PointD(100, 100), PointD(100, 0));
  CubicBezier first;
  CubicBezier second;
  CubicBezier both = whole;
  both.split(&first, &second, 0.5);
  EXPECT_EQ(first.point(3), PointD(50, 75));
  EXPECT_EQ(second.point(0), PointD(50, 75));
  EXPECT_EQ(first.point(0), whole.point(0));
  EXPECT_EQ(second.point(3), whole.point(3));
  EXPECT_EQ(both.point(1), whole.point(1));

  CubicBezier onlyFirst = whole;
  onlyFirst.split(&first, nullptr, 0.5);
  EXPECT_EQ(onlyFirst.point(0), PointD(50, 75));  // became the second part
  CubicBezier neither = whole;
  neither.split(nullptr, nullptr, 0.5);
  EXPECT_EQ(neither.point(3), PointD(50, 75));  // became the first part
}

TEST(CubicBezierTest, EvaluationAndFlattening) {
  CubicBezier arch(PointD(0, 0), PointD(0, 100), PointD(100, 100), PointD(100, 0));
  const double t[] = {0.0, 0.5, 1.0};
  PointD points[3];
  ASSERT_TRUE(arch.pointsAt(t, points, 3));
  EXPECT_EQ(points[1], PointD(50, 75));
  EXPECT_FALSE(arch.pointsAt(nullptr, points, 3));
  EXPECT_FALSE(arch.pointsAt(t, points, 0));

  std::vector<PointD> flat;
  const std::size_t n = arch.appendFlattened(flat, 0.0, 1.0, 1.0, 0.5);
  ASSERT_EQ(n, flat.size());
  EXPECT_GT(n, 4u);
  EXPECT_EQ(flat.front(), PointD(0, 0));
  EXPECT_EQ(flat.back(), PointD(100, 0));
  // Every flattened point lies on the curve's side of the chord, inside the hull.
  for (const PointD& p : flat) {
    EXPECT_GE(p.y, 0.0);
    EXPECT_LE(p.y, 75.0);
  }

  // A straight segment needs no point between its ends.
  CubicBezier line(PointD(0, 0), PointD(10, 0), PointD(20, 0), PointD(30, 0));
  std::vector<PointD> two;
  EXPECT_EQ(line.appendFlattened(two, 0.0, 1.0, 1.0, 0.5), 2u);

  // A huge segment is flattened in a bounded number of probes.
  CubicBezier huge(PointD(0, 0), PointD(0, 1e12), PointD(1e12, 1e12), PointD(1e12, 0));
  std::vector<PointD> bounded;
  EXPECT_LE(huge.appendFlattened(bounded, 0.0, 1.0, 1.0, 0.5),
            CubicBezier::kMaxFlatteningProbes + 2);
}

TEST(NearestPointTest, NearestPointOnACurve) {
  const PointD p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
  // A point on the curve is its own nearest point.
  const PointD onCurve(50, 75);
  const PointD found = bezierNearestPoint(p0, p1, p2, p3, onCurve);
  EXPECT_NEAR(found.x, 50, 1e-6);
  EXPECT_NEAR(found.y, 75, 1e-6);
  // Beyond P3 on the extension of the end tangent (straight down from (100, 0)): P3.
  const PointD end = bezierNearestPoint(p0, p1, p2, p3, PointD(100, -50));
  EXPECT_NEAR(end.x, p3.x, 1e-6);
  EXPECT_NEAR(end.y, p3.y, 1e-6);
  // Above the top of the arch: its top.
  const PointD top = bezierNearestPoint(p0, p1, p2, p3, PointD(50, 200));
  EXPECT_NEAR(top.x, 50, 1e-6);
  EXPECT_NEAR(top.y, 75, 1e-6);
}

TEST(NearestPointTest, ProjectionOnASegment) {
  struct Case {
    const char* name;
    PointD point;
    PointD foot;
    bool within;
  };
  const Case cases[] = {
      {"inside", PointD(5, 3), PointD(5, 0), true},
      {"beyond the second end", PointD(15, 3), PointD(15, 0), false},
      {"before the first end", PointD(-1, -1), PointD(-1, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointD foot;
    EXPECT_EQ(projectPointOnSegment(0, 0, 10, 0, c.point, foot), c.within);
    EXPECT_EQ(foot, c.foot);
  }
  PointD foot;
  EXPECT_TRUE(projectPointOnSegment(4, 4, 4, 4, PointD(9, 9), foot));
  EXPECT_EQ(foot, PointD(4, 4));
}

TEST(NearestPointTest, EllipsePointNearestToALine) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    bool found;
    PointD point;
  };
  const Case cases[] = {
      {"vertical line on the right", 200, 0, 200, 10, true, PointD(150, 100)},
      {"horizontal line above", 0, 10, 10, 10, true, PointD(100, 80)},
      {"zero length", 5, 5, 5, 5, false, PointD()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointD out;
    ASSERT_EQ(ellipsePointNearestToLine(100, 100, 50, 20, c.x1, c.y1, c.x2, c.y2, out), c.found);
    if (c.found) {
      EXPECT_EQ(out, c.point);
    }
  }
  PointD out;
  EXPECT_FALSE(ellipsePointNearestToLine(100, 100, 0, 20, 0, 0, 10, 10, out));
  // A slanted line: the tangent point lies on the ellipse and on the side of the line.
  ASSERT_TRUE(ellipsePointNearestToLine(0, 0, 10, 10, 20, 0, 0, 20, out));
  EXPECT_NEAR(out.x * out.x + out.y * out.y, 100.0, 1e-9);
  EXPECT_GT(out.x + out.y, 0.0);
}

}  // namespace
}  // namespace chart
