/*
 * Checks the control points that PolyLine computes for its curves, and the crossings that
 * SegmentIntersector finds between straight segments. An element of the line holds its point and
 * the two control points of the segment that starts there: first belongs to the leaving end,
 * second to the arriving end. ensureControlPoints takes the method as a number, 0 monotone, 1
 * natural spline, 2 proportional and 3 weighted, and keeps its result until the smoothing changes.
 * The intersector also keeps state, the points already found, so its tests start from a new one
 * where earlier crossings must not matter.
 */
#include "paint/PolyLine.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "paint/SegmentIntersector.h"

namespace chart {
namespace {

PolyLine lineOf(std::initializer_list<PointD> points) {
  PolyLine line;
  for (const PointD& p : points) line.append(p, true);
  return line;
}

// Allows for rounding in thirds and in solved splines, which need not come out as exact doubles.
void expectNear(const PointD& actual, const PointD& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

// The first control point lies a third of the way along: (30, 60) / 3 = (10, 20). The second is
// halfway from there to the end: ((10 + 30) / 2, (20 + 60) / 2) = (20, 40). A single point has no
// segment, so the computation reports failure.
TEST(PolyLineTest, MonotoneMethodWithTwoPoints) {
  PolyLine line = lineOf({PointD(0, 0), PointD(30, 60)});
  ASSERT_TRUE(line.ensureControlPoints(0));
  expectNear(line[0].first, PointD(10, 20));
  expectNear(line[0].second, PointD(20, 40));  // (C1 + P1) / 2
  EXPECT_FALSE(lineOf({PointD(1, 1)}).computeControlPoints());
}

TEST(PolyLineTest, MonotoneMethodAtAPeak) {
  PolyLine line = lineOf({PointD(0, 0), PointD(30, 60), PointD(60, 0)});
  ASSERT_TRUE(line.ensureControlPoints(0));
  // Back from the peak to C1 of the first segment: (20, 40); forward to the next point (30, -60).
  // x keeps its direction: min(30, 20) = 20, capped at half the way back (10); y turns: 0.
  const PointD offset = line[1].first - line[1].point;
  EXPECT_DOUBLE_EQ(offset.x, 10);
  EXPECT_DOUBLE_EQ(offset.y, 0);
  // The arriving control point mirrors the leaving one about the peak, (30, 60) - (10, 0) = (20,
  // 60), so the curve passes the peak without a kink.
  expectNear(line[0].second, PointD(20, 60));
  // The smoothing slack widens the offset across the turn, never past half the way back.
  const double factors[] = {0.0, 0.5};
  // New factors drop the kept control points, so the next ensureControlPoints computes them again.
  // The factor 0.5 belongs to the peak, element 1.
  ASSERT_TRUE(line.setSmoothing(factors));
  ASSERT_TRUE(line.ensureControlPoints(0));
  // The cap is half of the 40 back to C1, that is 20, so the 15 stands uncut.
  EXPECT_DOUBLE_EQ(line[1].first.y - line[1].point.y, 15.0);  // |30 x 0.5| with the sign of B (+40)
}

// On a straight line the spline must be the line itself, with control points at a third and two
// thirds of each segment: 1 and 2 between 0 and 3, 4 and 5 between 3 and 6. The spline needs at
// least three points and refuses two.
TEST(PolyLineTest, NaturalSplineOfCollinearPointsLiesOnTheLineAtThirds) {
  PolyLine line = lineOf({PointD(0, 0), PointD(3, 3), PointD(6, 6)});
  ASSERT_TRUE(line.ensureControlPoints(1));
  expectNear(line[0].first, PointD(1, 1));
  expectNear(line[0].second, PointD(2, 2));
  expectNear(line[1].first, PointD(4, 4));
  expectNear(line[1].second, PointD(5, 5));
  EXPECT_FALSE(lineOf({PointD(0, 0), PointD(1, 1)}).computeSplineControlPoints());
}

// The two methods differ at the short end: proportional refuses one point but accepts an empty
// line, as there is nothing to compute, while weighted refuses two points. Without smoothing
// factors both fail even with enough points.
TEST(PolyLineTest, ProportionalAndWeightedMethodsNeedSmoothing) {
  struct Case {
    const char* name;
    int32_t method;
    std::size_t points;
    bool smoothing;
    bool succeeds;
  };
  const Case cases[] = {
      {"proportional without smoothing", 2, 3, false, false},
      {"proportional", 2, 3, true, true},
      {"proportional with one point", 2, 1, true, false},
      {"proportional without points", 2, 0, true, true},
      {"weighted without smoothing", 3, 3, false, false},
      {"weighted", 3, 3, true, true},
      {"weighted with two points", 3, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyLine line;
    for (std::size_t i = 0; i < c.points; ++i) line.append(PointD(10.0 * i, (i % 2) * 10.0), true);
    const double factors[] = {0.5, 0.5};
    if (c.smoothing) line.setSmoothing(factors);
    EXPECT_EQ(line.ensureControlPoints(c.method), c.succeeds);
  }
  PolyLine line = lineOf({PointD(0, 0), PointD(10, 0)});
  const double factors[] = {2.0, 2.0};  // offsets of sqrt(1) = the whole segment
  line.setSmoothing(factors);
  ASSERT_TRUE(line.ensureControlPoints(2));
  // With offsets as long as the segment the control points change places: the first reaches the
  // end point and the second the start point.
  expectNear(line[0].first, PointD(10, 0));
  expectNear(line[0].second, PointD(0, 0));
}

TEST(PolyLineTest, SmoothingFactorsAreCheckedAndCached) {
  PolyLine line = lineOf({PointD(0, 0), PointD(30, 60), PointD(60, 0)});
  const double first[] = {0.0, 0.5};
  ASSERT_TRUE(line.setSmoothing(first));
  ASSERT_TRUE(line.ensureControlPoints(0));
  // At the peak the slack of 15 puts this control point at y = 75; without smoothing the same
  // point has y = 60.
  const PointD kept = line[1].first;
  const double negative[] = {0.0, -0.1};
  EXPECT_FALSE(line.setSmoothing(negative));
  // The refused factors changed nothing: the control points are still valid for the old ones.
  EXPECT_TRUE(line.hasSmoothing());
  // A value that no computation would give marks the kept result: as long as it is still there
  // after ensureControlPoints, nothing was computed again.
  line[1].first = PointD(-1, -1);
  EXPECT_TRUE(line.ensureControlPoints(0));
  EXPECT_EQ(line[1].first, PointD(-1, -1));
  // The same factors again keep the cache; other factors and none drop it.
  EXPECT_TRUE(line.setSmoothing(first));
  EXPECT_TRUE(line.ensureControlPoints(0));
  EXPECT_EQ(line[1].first, PointD(-1, -1));
  EXPECT_TRUE(line.setSmoothing(nullptr));
  EXPECT_TRUE(line.ensureControlPoints(0));
  EXPECT_NE(line[1].first, kept);
  EXPECT_FALSE(line.hasSmoothing());
}

// With the slack the control point leaving the peak lies at y = 75, so the curve first climbs
// beyond 60 before it falls. The largest y must therefore come from the curve and not from the
// points alone.
TEST(PolyLineTest, BoundsTakeTheCurvesTurningPoints) {
  PolyLine line = lineOf({PointD(0, 0), PointD(30, 60), PointD(60, 0)});
  const double factors[] = {0.0, 0.5};
  line.setSmoothing(factors);
  line.computeBounds();
  EXPECT_DOUBLE_EQ(line.minX(), 0);
  EXPECT_DOUBLE_EQ(line.maxX(), 60);
  EXPECT_DOUBLE_EQ(line.minY(), 0);
  EXPECT_GE(line.maxY(), 60);  // the curve rises past the peak point with the slack
}

SegmentIntersector::Segment segment(double x1, double y1, double x2, double y2,
                                    bool fixed = false) {
  return SegmentIntersector::Segment{x1, y1, x2, y2, fixed};
}

// Slopes decide first: equal slopes and two verticals give no crossing, and a single vertical has
// no finite slope yet must still be solved. In the last row the lines would meet at (5, 5), but
// the first segment ends at (1, 1), so the point lies outside its box.
TEST(SegmentIntersectorTest, PairCrossings) {
  struct Case {
    const char* name;
    SegmentIntersector::Segment a, b;
    bool crosses;
    PointD point;
  };
  const Case cases[] = {
      {"an X", segment(0, 0, 10, 10), segment(0, 10, 10, 0), true, PointD(5, 5)},
      {"equal slopes", segment(0, 0, 10, 10), segment(0, 1, 10, 11), false, PointD()},
      {"both vertical", segment(1, 0, 1, 10), segment(2, 0, 2, 10), false, PointD()},
      {"one vertical", segment(5, -5, 5, 5), segment(0, 0, 10, 0), true, PointD(5, 0)},
      {"outside one box", segment(0, 0, 1, 1), segment(0, 10, 10, 0), false, PointD()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new intersector for each case keeps points found earlier from being shared with a later
    // pair.
    SegmentIntersector intersector;
    const std::optional<PointD> found = intersector.intersectPair(c.a, c.b);
    ASSERT_EQ(found.has_value(), c.crosses);
    if (found) {
      EXPECT_EQ(*found, c.point);
    }
  }
}

TEST(SegmentIntersectorTest, CrossingsWithinTheToleranceShareOnePoint) {
  SegmentIntersector intersector;
  intersector.setTolerance(0.5);
  const std::optional<PointD> first =
      intersector.intersectPair(segment(0, 0, 10, 10), segment(0, 10, 10, 0));
  // This pair really meets at (4.8, 5.2), 0.2 from (5, 5) on each axis and so within the tolerance
  // of 0.5. The point found first is returned in its place, and no second one is stored.
  const std::optional<PointD> second =
      intersector.intersectPair(segment(0, 0.4, 10, 10.4), segment(0, 10, 10, 0));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*second, *first);
  EXPECT_EQ(intersector.points().size(), 1u);
}

// The crossing pair falls into four pieces and the fixed pair stays whole, which makes six entries
// from one crossing. An entry's index is the position of its source in the input array, so pieces
// can be traced back after sorting.
TEST(SegmentIntersectorTest, SplitsAtCrossingsAndOrdersAlongTheDirection) {
  const SegmentIntersector::Segment segments[] = {segment(0, 0, 10, 10), segment(0, 10, 10, 0),
                                                  segment(20, 0, 30, 0, true),
                                                  segment(20, 5, 30, -5, true)};
  SegmentIntersector intersector;
  ASSERT_EQ(intersector.setSegments(segments, 4), 4u);
  intersector.setDirection(0.0);
  // The two fixed segments cross but never split each other.
  EXPECT_EQ(intersector.splitAtIntersections(), 1);
  const std::vector<SegmentIntersector::Entry>& pieces = intersector.entries();
  ASSERT_EQ(pieces.size(), 6u);
  for (std::size_t i = 1; i < pieces.size(); ++i)
    EXPECT_GE(pieces[i - 1].x1 + pieces[i - 1].x2, pieces[i].x1 + pieces[i].x2);  // rightmost first
  EXPECT_EQ(pieces[0].index, 2);  // the fixed pair, x midpoints 25, stable in their order
  EXPECT_EQ(pieces[1].index, 3);
  // A null array counts as no segments, whatever count comes with it, and also clears the earlier
  // ones: the next split finds nothing.
  EXPECT_EQ(intersector.setSegments(nullptr, 3), 0u);
  EXPECT_EQ(intersector.splitAtIntersections(), 0);
}

}  // namespace
}  // namespace chart
