/*
 * Pins the hit-testing geometry to literal shapes whose answers can be worked out by hand.
 * Coordinates have y growing downward, so "above" means a smaller y. Two angle conventions occur:
 * ring sectors and arcs count counter-clockwise from the right, ellipse sectors clockwise from
 * straight up. The cases sit on or just beside edges, because whether an edge counts differs from
 * one function to the next.
 */
#include "paint/HitGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace chart {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kTwoPiF = 6.2831855f;
using P = grphcs::PointF;

TEST(HitGeometryTest, WindingNumbersCountTheEdgesThatPassThePoint) {
  // Both rings repeat their first corner as the fifth point and run in opposite directions, so the
  // winding number at (5, 5) must change its sign but not its size.
  const P square[5] = {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)};
  const P reversed[5] = {P(0, 0), P(0, 10), P(10, 10), P(10, 0), P(0, 0)};
  EXPECT_NE(polygonWindingNumber(P(5, 5), square, 5), 0);
  EXPECT_EQ(polygonWindingNumber(P(5, 5), square, 5), -polygonWindingNumber(P(5, 5), reversed, 5));
  EXPECT_EQ(polygonWindingNumber(P(15, 5), square, 5), 0);
  EXPECT_EQ(polygonWindingNumber(P(5, 5), square, 1), 0) << "one point is no polygon";
  EXPECT_EQ(polygonWindingNumber(P(5, 5), nullptr, 5), 0);
  // Comparisons with NaN are false, so a point without a position has to come out as outside with
  // 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(polygonWindingNumber(P(nan, 5), square, 5), 0);
}

TEST(HitGeometryTest, TurnedRectanglesTurnAboutTheirCorner) {
  struct Case {
    const char* name;
    P point;
    float angle;
    bool inside;
  };
  // With y downward a quarter turn takes (x, y) to (-y, x), so the 20 x 10 rectangle then covers x
  // -10 to 0 and y 0 to 20. Turned back, (-5, 5) becomes (5, 5), which is inside, and (5, 5)
  // becomes (5, -5), which is not.
  const float quarter = static_cast<float>(kPi / 2);
  const Case cases[] = {
      {"inside", P(5, 5), 0.0f, true},
      {"on the left edge", P(0, 5), 0.0f, false},
      {"on the top edge", P(5, 0), 0.0f, false},
      {"a quarter turn takes the rectangle below-left of... the corner", P(-5, 5), quarter, true},
      {"and away from where it was", P(5, 5), quarter, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPointInRotatedRect(c.point, 0.0f, 0.0f, 20.0f, 10.0f, c.angle), c.inside);
  }
}

TEST(HitGeometryTest, SegmentsMeetRectanglesOnlyThroughTheirInside) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;
    bool meets;
  };
  const core::Rect rect(0, 0, 10, 10);
  // A segment along the top edge shares a length with the rectangle and counts; one that shares a
  // single point, an end or a corner, does not. The last case crosses no edge at all, so a test of
  // edge crossings alone would miss it.
  const Case cases[] = {
      {"across", -5, 5, 15, 5, true},
      {"along the top edge", -5, 0, 15, 0, true},
      {"ending on the left edge from outside", -10, 5, 0, 5, false},
      {"touching a corner", -5, 5, 5, -5, false},
      {"beside", 11, -5, 11, 15, false},
      {"inside", 2, 2, 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(segmentIntersectsRect(c.x0, c.y0, c.x1, c.y1, rect), c.meets);
  }
}

TEST(HitGeometryTest, BezierCurvesAreTestedChordByChord) {
  // At t = 0.5 the arch is at x 50 and y 0.75 * -50 = -37.5, which is inside this rectangle.
  const core::Rect rect(40, -40, 60, -35);
  // An arch from (0,0) to (100,0) whose top lies at y -37.5.
  EXPECT_TRUE(bezierIntersectsRect({0, 0, 25, -50, 75, -50, 100, 0}, rect));
  // The control points reach up to y -50, so this rectangle, which ends at -45, overlaps their box
  // although the curve stops at -37.5. The box can only rule a hit out, never confirm one.
  EXPECT_FALSE(bezierIntersectsRect({0, 0, 25, -50, 75, -50, 100, 0}, core::Rect(40, -60, 60, -45)))
      << "inside the control box but above the curve";
  EXPECT_FALSE(bezierIntersectsRect({0, 0, 10, 0, 20, 0, 30, 0}, rect))
      << "outside the control box";
}

TEST(HitGeometryTest, AnglesCountInTheirRangeAfterWholeTurns) {
  // One whole turn added to -0.1 gives about 6.18, which lies between 6.0 and 6.3.
  EXPECT_TRUE(isAngleInRange(-0.1f, 6.0f, 6.3f));
  EXPECT_TRUE(isAngleInRange(1.0f, 2.0f, 0.5f)) << "the ends in either order";
  EXPECT_TRUE(isAngleInRange(0.5f, 0.5f, 2.0f)) << "an end counts";
  EXPECT_FALSE(isAngleInRange(3.0f, 0.5f, 2.0f));
  EXPECT_TRUE(isAngleInRange(1.0f + 3 * kTwoPiF, 0.5f, 2.0f));
  // NaN and infinity have no equivalent within one turn. Taking off turns one by one would never
  // bring an infinite angle into range, so both must be refused.
  EXPECT_FALSE(isAngleInRange(std::numeric_limits<float>::quiet_NaN(), 0.0f, kTwoPiF));
  EXPECT_FALSE(isAngleInRange(-std::numeric_limits<float>::infinity(), 0.0f, kTwoPiF));
}

TEST(HitGeometryTest, SegmentsCrossArcsWithinTheirAngles) {
  const P center(0, 0);
  // The upper half of a circle of radius 10 (counter-clockwise from 0 to pi).
  EXPECT_TRUE(segmentIntersectsArc(center, 1.0f, P(0, 0), P(0, -20), 10.0f, 0.0f, 3.1415927f));
  EXPECT_FALSE(segmentIntersectsArc(center, 1.0f, P(0, 0), P(0, 20), 10.0f, 0.0f, 3.1415927f))
      << "lower half";
  // The line at y -10 touches the circle only at (0, -10), and a touch is no crossing.
  EXPECT_FALSE(segmentIntersectsArc(center, 1.0f, P(-20, -10), P(20, -10), 10.0f, 0.0f, 3.1415927f))
      << "tangent";
  // An ellipse half as high: the point 6 above the centre lies outside it.
  EXPECT_TRUE(segmentIntersectsArc(center, 0.5f, P(0, 0), P(0, -6), 10.0f, 0.0f, 3.1415927f));
  // The vertical radius is 10 * 0.5 = 5, so a segment that ends 4 above the centre stays inside
  // the ellipse.
  EXPECT_FALSE(segmentIntersectsArc(center, 0.5f, P(0, 0), P(0, -4), 10.0f, 0.0f, 3.1415927f));
}

TEST(HitGeometryTest, RingSectorsIncludeBothRadii) {
  // The third value scales the vertical radius: 100 * 0.5 = 50, so 40 above the centre is inside
  // and 60 is outside.
  const RingSector ring{0.0f, kTwoPiF, 0.5f, 0.0f, 0.0f, 0.0f, 100.0f};
  struct Case {
    const char* name;
    RingSector sector;
    P point;
    bool inside;
  };
  const RingSector donut{0.0f, kTwoPiF, 1.0f, 0.0f, 0.0f, 50.0f, 100.0f};
  // Angles from 0 to a quarter turn run counter-clockwise from the right, which is the upper right
  // on a y-down surface.
  const RingSector quarter{0.0f, static_cast<float>(kPi / 2), 1.0f, 0.0f, 0.0f, 0.0f, 100.0f};
  const Case cases[] = {
      {"40 above", ring, P(0, -40), true},
      {"60 above", ring, P(0, -60), false},
      {"on the outer edge", ring, P(100, 0), true},
      {"on the inner edge", donut, P(50, 0), true},
      {"in the hole", donut, P(49, 0), false},
      {"upper right quarter", quarter, P(30, -30), true},
      {"lower right quarter", quarter, P(30, 30), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPointInRingSector(c.sector, c.point), c.inside);
  }
}

TEST(HitGeometryTest, EllipseSectorsMeasureClockwiseFromStraightUp) {
  struct Case {
    const char* name;
    double start, end;
    double x, y;
    bool inside;
  };
  // The radii are 100 across and 60 down. Clockwise from up, right is a quarter turn and down a
  // half, and both ends of the range count. The centre has no direction of its own and is inside
  // whatever the range.
  const Case cases[] = {
      {"full turn: inside", 0, 2 * kPi, 90, 0, true},
      {"full turn: outside", 0, 2 * kPi, 0, 70, false},
      {"first quarter: straight right", 0, kPi / 2, 90, 0, true},
      {"first quarter: straight left", 0, kPi / 2, -90, 0, false},
      {"first quarter: straight up", 0, kPi / 2, 0, -50, true},
      {"second quarter: straight down", kPi / 2, kPi, 0, 50, true},
      {"first quarter: beyond the radius", 0, kPi / 2, 101, 0, false},
      {"the centre", 1, 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPointInEllipseSector(c.start, c.end, c.x, c.y, 0, 0, 100, 60), c.inside);
  }
}

TEST(HitGeometryTest, EllipseSectorsMeetRectangles) {
  const core::Point center(0, 0);
  struct Case {
    const char* name;
    int32_t inner;
    core::Rect rect;
    double start, end;
    bool meets;
  };
  // In the outer edge cases the corner (10, -80) is 80.6 from the centre, within the radius of
  // 100, at about 0.12 clockwise from up. That lies in the range 0 to 1 but not in 2 to 3.
  const Case cases[] = {
      {"the centre inside, no hole", 0, core::Rect(-5, -5, 5, 5), 0, kPi / 2, true},
      {"inside the hole of a donut", 50, core::Rect(-10, -10, 10, 10), 0, 2 * kPi, false},
      {"a corner in the band", 50, core::Rect(60, -10, 200, 10), 0, kPi, true},
      {"far away", 0, core::Rect(500, 500, 600, 600), 0, 2 * kPi, false},
      {"across the outer edge in the sector", 0, core::Rect(-10, -120, 10, -80), 0, 1, true},
      {"across the outer edge beside the sector", 0, core::Rect(-10, -120, 10, -80), 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(
        ellipseSectorIntersectsRect(center, 100, 100, c.inner, c.inner, c.rect, c.start, c.end),
        c.meets);
  }
}

TEST(HitGeometryTest, AxisSegmentsCrossEllipsesStrictlyBetweenTheirEnds) {
  P first, second;
  ASSERT_TRUE(ellipseAxisSegmentCrossings(P(0, 0), P(0, -200), P(0, 200), first, second, 100, 50));
  // The crossing with the larger y comes first, although the segment starts at the other end.
  EXPECT_EQ(first, P(0, 50));
  EXPECT_EQ(second, P(0, -50));
  // At y 10 the ellipse is crossed at x = 100 * sqrt(1 - 0.04), about 98. Its mirror point at -98
  // is off the segment, so one crossing is left.
  ASSERT_TRUE(ellipseAxisSegmentCrossings(P(0, 0), P(0, 10), P(200, 10), first, second, 100, 50));
  EXPECT_EQ(first, second) << "one crossing fills both";
  EXPECT_FALSE(ellipseAxisSegmentCrossings(P(0, 0), P(0, 0), P(10, 10), first, second, 100, 50))
      << "slanted";
  EXPECT_FALSE(
      ellipseAxisSegmentCrossings(P(0, 0), P(150, -10), P(150, 10), first, second, 100, 50))
      << "misses";
}

TEST(HitGeometryTest, AngleSpansAcrossStraightUpStayUnwrapped) {
  double lo = 0, hi = 0;
  // The points lie about 0.1 to either side of straight up. Wrapped into 0 to a full turn they
  // would read 0.1 and 6.18 and span almost the whole circle.
  sectorAngleSpan({P(10, -100), P(-10, -100)}, P(0, 0), 1.0, lo, hi);
  EXPECT_LT(lo, 0.0);
  EXPECT_GT(hi, 0.0);
  EXPECT_NEAR(hi - lo, 0.2, 0.01);
  // Without points the span is inverted, with lo above hi, so it holds no angle.
  sectorAngleSpan({}, P(0, 0), 1.0, lo, hi);
  EXPECT_DOUBLE_EQ(lo, 3 * kPi);
  EXPECT_DOUBLE_EQ(hi, -3 * kPi);
}

TEST(HitGeometryTest, BoundsOfSectorsAndBandsTakeTheAxisPointsInTheirRange) {
  EXPECT_EQ(sectorBounds(RingSector{0.0f, kTwoPiF, 0.5f, 0.0f, 0.0f, 0.0f, 100.0f}),
            core::Rect(-100, -50, 100, 50));
  // The quarter is bounded by its centre (10, 10), the point (110, 10) to the right and the point
  // (10, -90) above.
  EXPECT_EQ(
      sectorBounds(RingSector{0.0f, static_cast<float>(kPi / 2), 1.0f, 10.0f, 10.0f, 0.0f, 100.0f}),
      core::Rect(10, -90, 110, 10));
  // The width of 10 is added to the radii 50 and 40, which gives 60 across and 50 up; the half
  // turn stays above y 0.
  EXPECT_EQ(arcShapeBounds(ArcBand{0.0f, 0.0f, 50.0f, 40.0f, 10.0f, 0.0f, static_cast<float>(kPi)}),
            core::Rect(-60, -50, 60, 0));
}

}  // namespace
}  // namespace chart
