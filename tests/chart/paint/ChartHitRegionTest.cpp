// The point and rectangle tests of recorded hit regions and the searches over a region store.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "interactive/HitRegionSearch.h"
#include "paint/ChartHitRegion.h"

namespace chart::test {
namespace {

// Checks hit testing on two levels: single shapes built by small helper functions, and searches
// over a deque of such shapes kept in drawing order. The helpers fill the raw coordinate slots the
// way each kind expects, so the tables below can state a shape, a position and the expected answer
// in one row. A point test may rewrite the point number stored in a curve's region, so regions are
// copied before they are asked. The searches build on the point tests and differ in which of
// several matching shapes they return.
constexpr double kPi = 3.141592653589793;

// The two ends go into the first four slots as x1, y1, x2, y2.
ChartHitRegion segment(double x1, double y1, double x2, double y2, int32_t series = 0,
                       int32_t point = 0) {
  ChartHitRegion r;
  r.kind = ChartHitRegion::kSegment;
  r.coordinates[0] = x1;
  r.coordinates[1] = y1;
  r.coordinates[2] = x2;
  r.coordinates[3] = y2;
  r.series = series;
  r.point = point;
  return r;
}

// The four x values fill slots 0 to 3 and the four y values slots 4 to 7, unlike the curves, which
// store x and y in turn. The corners must follow the outline in order, since consecutive corners
// form the edges.
ChartHitRegion quad(std::array<double, 4> x, std::array<double, 4> y, int32_t series = 0,
                    int32_t point = 0) {
  ChartHitRegion r;
  r.kind = ChartHitRegion::kQuadrilateral;
  for (std::size_t i = 0; i < 4; ++i) {
    r.coordinates[i] = x[i];
    r.coordinates[4 + i] = y[i];
  }
  r.series = series;
  r.point = point;
  return r;
}

// The centre is fixed at (100, 100). Angles are in radians, 0 points to the top and they grow
// clockwise, so 0 to kPi / 2 is the upper right quarter. The inner radii default to 0, which means
// no hole.
ChartHitRegion sector(double start, double end, double rx, double ry, double irx = 0,
                      double iry = 0) {
  ChartHitRegion r;
  r.kind = ChartHitRegion::kSector;
  r.coordinates = {100, 100, start, end, rx, ry, irx, iry};
  return r;
}

/// A straight cubic from (0, 0) to (90, 0) recorded for the curve of points 4 and 5.
ChartHitRegion curve(int32_t kind, int32_t firstPoint) {
  ChartHitRegion r;
  r.kind = kind;
  r.coordinates = {0, 0, 30, 0, 60, 0, 90, 0};
  // 77 lies outside the curve's own points 4 and 5, so a test can tell whether the point test
  // replaced the number or left it alone.
  r.point = 77;
  r.secondPoint = firstPoint;
  return r;
}

struct PointCase {
  const char* name;
  ChartHitRegion region;
  int32_t x;
  int32_t y;
  bool inside;
};

TEST(ChartHitRegionTest, PointTestsByShape) {
  ChartHitRegion area = curve(ChartHitRegion::kBezierArea, -1);
  // The area reaches from the curve at y 0 to this horizontal line at y 50, so y 30 is inside and
  // y 60 is not.
  area.base = 50;
  ChartHitRegion band = curve(ChartHitRegion::kBezierBandBetween, -1);
  for (std::size_t i = 0; i < 4; ++i) {
    // The second curve takes slots 8 to 15 in the same x, y order. It repeats the x values of the
    // first at y 40, which makes the band a strip from y 0 to y 40.
    band.coordinates[8 + 2 * i] = band.coordinates[2 * i];
    band.coordinates[8 + 2 * i + 1] = 40;
  }
  ChartHitRegion wall;
  wall.kind = ChartHitRegion::kOuterWall;
  // An ellipse around (100, 100) with radii 50 and 20, the rim's ends at (50, 100) and (150, 100),
  // and a wall 10 high. At x 100 the rim is at y 120 and the wall ends at y 130, so 125 hits and
  // 131 misses.
  wall.coordinates = {100, 100, 0, 0, 50, 20, 50, 100, 150, 100, 10};
  // The rows fix which limits are exclusive. A segment needs a distance below 10: (12, 12) is
  // about 9.9 from (5, 5) and hits, while exactly 10 misses. A curve still accepts a distance of
  // 10. The filled shapes here get no such margin: y 41 already misses the band that ends at y 40.
  const PointCase cases[] = {
      {"10 px beyond a segment's end misses", segment(0, 0, 100, 0), 110, 0, false},
      {"9 px beyond a segment's end hits", segment(0, 0, 100, 0), 109, 0, true},
      {"10 px beside a segment misses", segment(0, 0, 100, 0), 50, 10, false},
      {"a segment of one point is a disc of radius 10", segment(5, 5, 5, 5), 12, 12, true},
      {"the disc's edge is outside", segment(5, 5, 5, 5), 15, 5, false},
      {"inside a quadrilateral", quad({0, 0, 20, 20}, {0, 20, 20, 0}), 10, 10, true},
      {"beyond a quadrilateral", quad({0, 0, 20, 20}, {0, 20, 20, 0}), 30, 10, false},
      {"a triangle given with its first corner repeated", quad({0, 0, 40, 0}, {0, 40, 40, 0}), 30,
       10, false},
      {"inside that triangle", quad({0, 0, 40, 0}, {0, 40, 40, 0}), 5, 30, true},
      {"a sector spanning 2 pi is a full ellipse", sector(1.0, 1.0 + 2 * kPi, 50, 30), 70, 110,
       true},
      {"beyond that ellipse", sector(1.0, 1.0 + 2 * kPi, 50, 30), 100, 135, false},
      {"a quarter sector from the top to the right", sector(0, kPi / 2, 50, 50), 120, 80, true},
      {"outside the quarter's angles", sector(0, kPi / 2, 50, 50), 80, 80, false},
      {"inside a ring's hole", sector(0, kPi / 2, 50, 50, 30, 30), 110, 90, false},
      {"a ring with one inner radius 0 is a full sector", sector(0, kPi / 2, 50, 50, 30, 0), 110,
       90, true},
      {"10 px from a curve is still on it", curve(ChartHitRegion::kBezier, -1), 45, 10, true},
      {"11 px from a curve is off it", curve(ChartHitRegion::kBezier, -1), 45, 11, false},
      {"between a curve and its base line", area, 45, 30, true},
      {"below the base line", area, 45, 60, false},
      {"beyond the curve's ends", area, 95, 30, false},
      {"between two curves", band, 45, 20, true},
      {"beyond the lower curve", band, 45, 41, false},
      {"on the wall below the rim", wall, 100, 125, true},
      {"below the wall", wall, 100, 131, false},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The point test is not const because it can store the nearer point, so it runs on a copy of
    // the table's region.
    ChartHitRegion region = c.region;
    EXPECT_EQ(region.containsPoint(c.x, c.y), c.inside);
  }
  ChartHitRegion unknown = segment(0, 0, 10, 0);
  // The position (5, 0) lies right on this segment, so the kind alone causes the miss.
  unknown.kind = 10;
  EXPECT_FALSE(unknown.containsPoint(5, 0)) << "an unknown kind never matches";
}

// A hit on a curve between points 4 and 5 writes the nearer of them into the region. The curve
// runs from x 0 to 90, so the change comes after 45: x 45 still gives 4 and x 70 gives 5. A first
// point of -1 or the trend line role leaves the stored 77 in place.
TEST(ChartHitRegionTest, CurvesNameTheirNearerPointUnlessTheyStandForNone) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t firstPoint;
    int32_t role;
    int32_t x;
    int32_t expected;
  };
  const Case cases[] = {
      {"near the start", ChartHitRegion::kBezier, 4, ChartHitRegion::kRoleValue, 20, 4},
      {"half way takes the start", ChartHitRegion::kBezier, 4, ChartHitRegion::kRoleValue, 45, 4},
      {"near the end", ChartHitRegion::kBezier, 4, ChartHitRegion::kRoleValue, 70, 5},
      {"a trend line keeps its number", ChartHitRegion::kBezier, 4, ChartHitRegion::kRoleTrendline,
       70, 77},
      {"no particular point", ChartHitRegion::kBezier, -1, ChartHitRegion::kRoleValue, 70, 77},
      {"an area near its end", ChartHitRegion::kBezierArea, 4, ChartHitRegion::kRoleValue, 70, 5},
      {"an area standing for no point", ChartHitRegion::kBezierArea, -1, ChartHitRegion::kRoleValue,
       70, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartHitRegion region = curve(c.kind, c.firstPoint);
    region.base = 50;
    region.itemKind = c.role;
    // The hit has to come first, since it is this call that sets the point compared below. A y of
    // 5 is within reach of the curve at y 0 and also inside the area down to the base at 50.
    ASSERT_TRUE(region.containsPoint(c.x, 5));
    EXPECT_EQ(region.point, c.expected);
  }
}

// The rectangle test looks at outlines and has no 10 pixel margin. A rectangle wholly inside a
// quadrilateral crosses no edge and so does not meet it, and a circle whose rightmost point is x
// 150 does not meet a rectangle that starts at 150.
TEST(ChartHitRegionTest, RectangleTestsByShape) {
  struct Case {
    const char* name;
    ChartHitRegion region;
    core::Rect rect;
    bool meets;
  };
  const Case cases[] = {
      {"a segment through the rectangle", segment(0, 5, 20, 5), core::Rect(5, 0, 15, 10), true},
      {"a segment beside it", segment(0, 20, 20, 20), core::Rect(5, 0, 15, 10), false},
      {"a quadrilateral's edge through it", quad({0, 0, 20, 20}, {0, 20, 20, 0}),
       core::Rect(15, 5, 25, 15), true},
      {"a rectangle wholly inside a quadrilateral", quad({0, 0, 20, 20}, {0, 20, 20, 0}),
       core::Rect(5, 5, 15, 15), false},
      {"a full circle reaching the rectangle", sector(0, 2 * kPi, 50, 50),
       core::Rect(140, 90, 160, 110), true},
      {"a full circle short of it", sector(0, 2 * kPi, 50, 50), core::Rect(150, 90, 160, 110),
       false},
      {"a curve through it", curve(ChartHitRegion::kBezier, -1), core::Rect(40, -5, 50, 5), true},
      {"a curve above it", curve(ChartHitRegion::kBezier, -1), core::Rect(40, 5, 50, 15), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.region.intersectsRect(c.rect), c.meets);
  }
}

TEST(ChartHitRegionTest, SearchPrefersTheFirstShapeUntilASegmentHolds) {
  const ChartHitRegion line = segment(0, 10, 100, 10, 0, 1);
  const ChartHitRegion column = quad({0, 0, 100, 100}, {0, 20, 20, 0}, 1, 2);
  struct Case {
    const char* name;
    std::deque<ChartHitRegion> regions;
    core::Point at;
    int32_t series;
    int32_t point;
  };
  // At (50, 5) the segments at y 0 and y 8 are 5 and 3 away, so the later one replaces the
  // earlier. At (50, 4) both are 4 away and the earlier stays: a later segment must be strictly
  // nearer. A segment behind an already matching column does not replace it.
  const Case cases[] = {
      {"a segment before a column", {line, column}, core::Point(50, 12), 0, 1},
      {"a column before a segment", {column, line}, core::Point(50, 12), 1, 2},
      {"of two segments the nearer",
       {segment(0, 0, 100, 0, 3, 0), segment(0, 8, 100, 8, 4, 0)},
       core::Point(50, 5),
       4,
       0},
      {"of two segments at equal distance the earlier",
       {segment(0, 0, 100, 0, 3, 0), segment(0, 8, 100, 8, 4, 0)},
       core::Point(50, 4),
       3,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<ChartHitRegion> regions = c.regions;
    const ChartHitRegion* found = findRegionAtPoint(regions, c.at);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->series, c.series);
    EXPECT_EQ(found->point, c.point);
  }
  std::deque<ChartHitRegion> empty;
  EXPECT_EQ(findRegionAtPoint(empty, core::Point(0, 0)), nullptr);
  EXPECT_EQ(findValueRegionAt(empty, core::Point(0, 0)), nullptr);

  std::deque<ChartHitRegion> withLabel{quad({0, 0, 100, 100}, {0, 20, 20, 0}), column};
  withLabel.front().itemKind = ChartHitRegion::kRoleTrendlineLabel;
  const ChartHitRegion* value = findValueRegionAt(withLabel, core::Point(50, 12));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->series, 1) << "the value search passes over a trend line's label";

  // The drawn point belongs to series 1, point 2. The first face carries the same numbers and is
  // the point's own shape, so it does not count as covering it; the second, point 3 of the same
  // series, does.
  const DrawnPoint drawn{core::Point(50, 12), 1, 2};
  std::deque<ChartHitRegion> faces{quad({0, 0, 100, 100}, {0, 20, 20, 0}, 1, 2),
                                   quad({0, 0, 100, 100}, {0, 20, 20, 0}, 1, 3)};
  const ChartHitRegion* front = findOccludingRegionAt(faces, drawn.position, drawn);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->point, 3) << "only a later point of a series not before it lies in front";
}

TEST(ChartHitRegionTest, TheValueSearchAnswersTheTopmostOfOverlappingShapes) {
  // The store keeps drawing order: of overlapping faces the last one is the one in front.
  const ChartHitRegion behind = quad({0, 0, 100, 100}, {0, 20, 20, 0}, 1, 2);
  const ChartHitRegion front = quad({0, 0, 100, 100}, {0, 20, 20, 0}, 2, 2);
  const ChartHitRegion line = segment(0, 10, 100, 10, 0, 1);
  struct Case {
    const char* name;
    std::deque<ChartHitRegion> regions;
    int32_t valueSeries;  // findValueRegionAt
    int32_t anySeries;    // findRegionAtPoint keeps the first
  };
  // Both searches run on the same stores to show where they part. Among faces the value search
  // takes the last and the general one the first. A segment that matches first settles both, but
  // one that comes after a face does not keep the value search from going on to the face in front.
  const Case cases[] = {
      {"two faces", {behind, front}, 2, 1},
      {"a segment first holds the point", {line, behind, front}, 0, 0},
      {"a segment between two faces", {behind, line, front}, 2, 1},
      {"one face", {front}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<ChartHitRegion> regions = c.regions;
    const ChartHitRegion* value = findValueRegionAt(regions, core::Point(50, 12));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->series, c.valueSeries);
    const ChartHitRegion* any = findRegionAtPoint(regions, core::Point(50, 12));
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->series, c.anySeries);
  }
}

// The corner arrays are passed directly here, without a region around them. The outside positions
// lie to the right of the square and below it.
TEST(ChartHitRegionTest, QuadrilateralCrossingTest) {
  const std::array<double, 4> x{0, 0, 20, 20};
  const std::array<double, 4> y{0, 20, 20, 0};
  EXPECT_TRUE(quadContainsPoint(x, y, 10, 10));
  EXPECT_FALSE(quadContainsPoint(x, y, 30, 10));
  EXPECT_FALSE(quadContainsPoint(x, y, 10, 30));
  // A turned square (a diamond): its left vertex lies on the upper end of one edge.
  EXPECT_TRUE(quadContainsPoint({10, 0, 10, 20}, {0, 10, 20, 10}, 10, 5));
  // The diamond is centred on (10, 10) and holds positions whose x and y offsets add up to less
  // than 10. (10, 5) has a sum of 5, while (2, 2) has 8 + 8 = 16, though it lies within the
  // bounding box.
  EXPECT_FALSE(quadContainsPoint({10, 0, 10, 20}, {0, 10, 20, 10}, 2, 2));
}

TEST(ChartHitRegionTest, DrawnPointsAndHighlightMarkers) {
  const std::vector<DrawnPoint> points{
      {core::Point(10, 10), 0, 0}, {core::Point(0, 5), 0, 1}, {core::Point(5, 20), 1, 0}};
  // The list starts with a foreign entry to show that the call replaces the contents instead of
  // adding to them.
  std::vector<DrawnPoint> inside{{core::Point(99, 99), 9, 9}};
  drawnPointsInRect(points, core::Rect(0, 0, 20, 20), inside);
  ASSERT_EQ(inside.size(), 1u) << "points on the rectangle's edges are outside it";
  EXPECT_EQ(inside[0], points[0]);

  // A marker is given as x, y, radius, series and point. (15, 10) is 5 from the first centre and 3
  // from the second, so both circles hold it and the later one is returned. (5, 10) is 5 from the
  // first and 7 from the second, so the first alone matches, exactly on its circle.
  const std::vector<HighlightMarker> markers{{10, 10, 5.0f, 0, 1}, {12, 10, 5.0f, 2, 3}};
  int32_t series = -9, point = -9;
  ASSERT_TRUE(findHighlightMarkerAt(markers, core::Point(15, 10), series, point));
  EXPECT_EQ(series, 2) << "the last drawn marker wins";
  ASSERT_TRUE(findHighlightMarkerAt(markers, core::Point(5, 10), series, point));
  EXPECT_EQ(point, 1) << "the circle itself counts";
  // A miss must leave both output values as they were, so they are reset to a number no marker
  // has.
  series = point = -9;
  EXPECT_FALSE(findHighlightMarkerAt(markers, core::Point(30, 30), series, point));
  EXPECT_EQ(series, -9);
}

}  // namespace
}  // namespace chart::test
