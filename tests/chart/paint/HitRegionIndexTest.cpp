// The indexed region search against the walk of the whole store: the same region answered, the
// same curve points written, on random stores of every kind of region.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>
#include <string>

#include "interactive/HitRegionSearch.h"
#include "paint/PaintRecords.h"

namespace chart::test {
namespace {

constexpr double kTwoPi = 6.283185307179586;

/// Draws from a seeded engine without the library's distributions, whose results differ between
/// standard libraries.
class Draw {
 public:
  // The C++ standard fixes the number sequence of std::mt19937 for a given seed.
  explicit Draw(uint32_t seed) : m_engine(seed) {}
  int32_t between(int32_t low, int32_t high) {
    // Both ends can be drawn: between(0, 3) takes the remainder by 4, which is 0 to 3. high must
    // not be below low, or the divisor is wrong.
    return low + static_cast<int32_t>(m_engine() % static_cast<uint32_t>(high - low + 1));
  }
  double coordinate(double low, double high) {
    // Draws on a grid of a million steps that includes low but, for a range that is not empty,
    // stays short of high.
    return low + (high - low) * static_cast<double>(m_engine() % 1000000u) / 1000000.0;
  }
  bool oneIn(uint32_t n) { return m_engine() % n == 0; }

 private:
  std::mt19937 m_engine;
};

/// A region of a random kind around the field [0, 200]: mostly small shapes that overlap, some
/// that span the field, a few with coordinates that are not finite or of a kind that never matches.
ChartHitRegion randomRegion(Draw& draw, int32_t number) {
  ChartHitRegion r;
  // Kinds without a case of their own below take the default branch, so they still get a full set
  // of coordinates.
  r.kind = draw.between(0, 10);
  r.series = draw.between(0, 3);
  // The point is the region's number, and in about a quarter of the regions the second point is -1
  // instead. There the two differ, so a search that picks the wrong one shows up when the points
  // are compared.
  r.point = number;
  r.secondPoint = draw.oneIn(4) ? -1 : number;
  r.itemKind = draw.between(0, 6);
  // About one region in twenty reaches up to 300 from its centre and can span the field; the
  // others stay within 30.
  const double reach = draw.oneIn(20) ? 300.0 : 30.0;
  const double cx = draw.coordinate(-10, 210), cy = draw.coordinate(-10, 210);
  auto near = [&](double centre) { return centre + draw.coordinate(-reach, reach); };
  switch (r.kind) {
    case ChartHitRegion::kQuadrilateral: {
      // A quadrilateral keeps its four x values first and its four y values after them, so corner
      // i is (coordinates[i], coordinates[i + 4]).
      for (std::size_t i = 0; i < 8; ++i) r.coordinates[i] = near(i < 4 ? cx : cy);
      // A triangle whose first corner is repeated, now and then only nearly so.
      if (draw.oneIn(6)) {
        r.coordinates[3] = r.coordinates[0];
        // std::nextafter moves the y up by the smallest representable step, so the corners look
        // the same but compare unequal. The index and the walk have to agree on both forms.
        r.coordinates[7] = draw.oneIn(2) ? r.coordinates[4] : std::nextafter(r.coordinates[4], 1e9);
      }
      break;
    }
    case ChartHitRegion::kSector:
      r.coordinates[0] = cx;
      r.coordinates[1] = cy;
      r.coordinates[2] = draw.coordinate(0, kTwoPi);
      // Drawn from the start angle upward, so the end never lies before the start.
      r.coordinates[3] = draw.coordinate(r.coordinates[2], kTwoPi);
      r.coordinates[4] = draw.coordinate(1, reach);
      r.coordinates[5] = draw.coordinate(1, reach);
      // About a third of the sectors get inner radii of half the outer ones and so have a hole.
      if (draw.oneIn(3)) {
        r.coordinates[6] = r.coordinates[4] / 2;
        r.coordinates[7] = r.coordinates[5] / 2;
      }
      break;
    case ChartHitRegion::kOuterWall:
    case ChartHitRegion::kInnerWall: {
      // The two end points below sit at cx - 0.8 * rx and cx + 0.7 * rx, so they stay within the
      // horizontal radius.
      const double rx = draw.coordinate(5, reach), ry = draw.coordinate(2, reach / 2);
      r.coordinates = {cx,
                       cy,
                       0.5,
                       2.5,
                       rx,
                       ry,
                       cx - rx * 0.8,
                       cy + draw.coordinate(-ry, ry),
                       cx + rx * 0.7,
                       cy + draw.coordinate(-ry, ry),
                       draw.coordinate(-5, 25)};
      break;
    }
    default:
      // Here x and y alternate, unlike in a quadrilateral, so even positions spread about cx and
      // odd ones about cy.
      for (std::size_t i = 0; i < 16; ++i) r.coordinates[i] = near(i % 2 == 0 ? cx : cy);
      // The base is taken near either centre coordinate, so it can fit shapes that stand on a
      // horizontal or on a vertical base line.
      r.base = near(draw.oneIn(2) ? cx : cy);
      break;
  }
  // Done after the shape is complete, so that the bad value replaces a drawn coordinate instead of
  // being overwritten. Such regions test that the index files or skips them with the same outcome
  // as the walk.
  if (draw.oneIn(50))
    r.coordinates[static_cast<std::size_t>(draw.between(0, 10))] =
        std::numeric_limits<double>::quiet_NaN();
  if (draw.oneIn(80))
    r.coordinates[static_cast<std::size_t>(draw.between(0, 10))] =
        std::numeric_limits<double>::infinity();
  return r;
}

/// The walk's answer as a store position (-1 for none).
int64_t positionIn(const std::deque<ChartHitRegion>& regions, const ChartHitRegion* found) {
  // Regions are told apart by address, so the pointer must come from a search of this very store.
  // A pointer from elsewhere gives -2, which cannot pass for "none".
  if (!found) return -1;
  for (std::size_t i = 0; i < regions.size(); ++i)
    if (&regions[i] == found) return static_cast<int64_t>(i);
  return -2;
}

TEST(HitRegionIndexTest, AnswersAsTheWalkOfTheStore) {
  const DrawnPoint drawn{core::Point(100, 100), 1, 40};
  int64_t answered = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Draw draw(seed);
    PaintRecords records;
    const int32_t count = draw.between(1, 400);
    for (int32_t i = 0; i < count; ++i) {
      const ChartHitRegion region = randomRegion(draw, i);
      if (draw.oneIn(10))
        records.addReferenceHitRegion(region);
      else
        records.addHitRegion(region);
    }
    // The copy is taken before the first search because searches write into the regions. From here
    // each side gets the same searches in the same order, or the written points would drift apart.
    std::deque<ChartHitRegion> walked = records.hitRegions();
    for (int32_t q = 0; q < 150; ++q) {
      // Points up to 60 outside the field also try places where few or no regions lie.
      const core::Point at(draw.between(-60, 260), draw.between(-60, 260));
      SCOPED_TRACE("at " + std::to_string(at.x) + ", " + std::to_string(at.y));
      const int64_t any = positionIn(walked, findRegionAtPoint(walked, at));
      EXPECT_EQ(positionIn(records.hitRegions(), findRegionAtPoint(records, at)), any);
      EXPECT_EQ(positionIn(records.hitRegions(), findValueRegionAt(records, at)),
                positionIn(walked, findValueRegionAt(walked, at)));
      EXPECT_EQ(positionIn(records.hitRegions(), findOccludingRegionAt(records, at, drawn)),
                positionIn(walked, findOccludingRegionAt(walked, at, drawn)));
      if (any >= 0) ++answered;
    }
    // The point tests wrote the same nearer points into the curve regions.
    ASSERT_EQ(walked.size(), records.hitRegions().size());
    for (std::size_t i = 0; i < walked.size(); ++i)
      EXPECT_EQ(walked[i].point, records.hitRegions()[i].point) << i;
  }
  // 20 seeds with 150 points each make 3000 searches. Without this floor the test could pass by
  // comparing "none" with "none".
  EXPECT_GT(answered, 1000) << "the stores should hold most points of the field";
}

TEST(HitRegionIndexTest, AnswersAsTheWalkOnAGridOfColumnsAndLines) {
  // The benchmark's layout: columns side by side in rows, every tenth region a segment across its
  // column, so that segments and columns compete for the same points.
  PaintRecords records;
  for (int32_t i = 0; i < 5000; ++i) {
    // The integer division gives the row before it is scaled: i = 123 is row 1, column 23, so left
    // is 92 and top is 10. The grid covers 400 by 500.
    const double left = (i % 100) * 4.0, top = (i / 100) * 10.0;
    if (i % 10 == 0) {
      records.addHitRegion(segmentHitRegion(left, top + 5, left + 4, top + 5, i / 100, i % 100));
    } else {
      // Columns are 3 wide and 9 high in cells of 4 by 10, which leaves a gap of one unit between
      // neighbours.
      records.addHitRegion(quadrilateralHitRegion(
          {core::Point(static_cast<int32_t>(left), static_cast<int32_t>(top)),
           core::Point(static_cast<int32_t>(left), static_cast<int32_t>(top + 9)),
           core::Point(static_cast<int32_t>(left + 3), static_cast<int32_t>(top + 9)),
           core::Point(static_cast<int32_t>(left + 3), static_cast<int32_t>(top))},
          i / 100, i % 100));
    }
  }
  std::deque<ChartHitRegion> walked = records.hitRegions();
  Draw draw(7);
  for (int32_t q = 0; q < 600; ++q) {
    // Reaches 15 beyond the grid on every side, where only a nearby segment or nothing can answer.
    const core::Point at(draw.between(-15, 415), draw.between(-15, 515));
    SCOPED_TRACE("at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    EXPECT_EQ(positionIn(records.hitRegions(), findRegionAtPoint(records, at)),
              positionIn(walked, findRegionAtPoint(walked, at)));
  }
}

TEST(HitRegionIndexTest, IsBuiltAgainAfterTheRegionsChange) {
  PaintRecords records;
  records.addHitRegion(segmentHitRegion(0, 0, 100, 0, 1, 1));
  const core::Point at(50, 50);
  // The only segment is 50 units away, too far to match. This search also comes before the next
  // region is added, so an index kept from it would miss that region.
  EXPECT_EQ(findRegionAtPoint(records, at), nullptr);
  records.addHitRegion(segmentHitRegion(0, 50, 100, 50, 2, 2));
  ChartHitRegion* added = findRegionAtPoint(records, at);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->series, 2);
  // Two units from the point, while the segment of series 2 passes right through it.
  records.addReferenceHitRegion(segmentHitRegion(0, 48, 100, 48, 3, 3));
  ChartHitRegion* front = findRegionAtPoint(records, at);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->series, 2) << "the nearer segment wins wherever it lies in the store";
  // This area holds the point and is met ahead of the segments, so it wins even over the one at
  // distance 0.
  records.addReferenceHitRegion(quadrilateralHitRegion(
      {core::Point(40, 40), core::Point(40, 60), core::Point(60, 60), core::Point(60, 40)}, 4, 4));
  records.addHitRegion(segmentHitRegion(0, 49, 100, 49, 5, 5));
  ChartHitRegion* quad = findRegionAtPoint(records, at);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->series, 4) << "an area met before any segment is answered at once";
  // Clearing must drop the index as well, or the search would answer with regions that are gone.
  records.clear();
  EXPECT_EQ(findRegionAtPoint(records, at), nullptr);
}

}  // namespace
}  // namespace chart::test
