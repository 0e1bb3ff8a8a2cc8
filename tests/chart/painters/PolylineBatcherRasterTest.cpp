// A step line far denser than its pixels is drawn with each run along one x collapsed to its
// ends and extremes: the picture must be the full polyline's, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/RasterDifference.h"
#include "painters/PolylineBatcher.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

using Points = std::vector<core::Point>;

// A run is a stretch of consecutive points with the same x. Six of its points survive, in their
// original order: first, second, lowest y, highest y, last but one and last. In the long case the
// y values 5 6 3 4 1 9 2 7 6 become 5 6 1 9 7 6, so 3, 4 and 2 go. Immediate repeats fall away
// first, and a point filling two roles is kept once.
TEST(PolylineBatcherCollapse, KeepsEachRunsEndsTheirNeighboursAndExtremes) {
  struct Case {
    const char* name;
    Points in;
    Points out;
  };
  const Case cases[] = {
      {"no run along one x", {{0, 5}, {1, 6}, {2, 4}}, {{0, 5}, {1, 6}, {2, 4}}},
      {"a run that only climbs keeps its ends",
       {{0, 9}, {0, 7}, {0, 5}, {0, 1}},
       {{0, 9}, {0, 7}, {0, 5}, {0, 1}}},
      {"inner points between the extremes go",
       {{3, 0}, {4, 5}, {4, 6}, {4, 3}, {4, 4}, {4, 1}, {4, 9}, {4, 2}, {4, 7}, {4, 6}, {5, 0}},
       {{3, 0}, {4, 5}, {4, 6}, {4, 1}, {4, 9}, {4, 7}, {4, 6}, {5, 0}}},
      {"repeated points count once",
       {{0, 0}, {1, 4}, {1, 4}, {1, 8}, {1, 2}, {1, 5}, {1, 5}},
       {{0, 0}, {1, 4}, {1, 8}, {1, 2}, {1, 5}}},
      {"the first point is the low one",
       {{2, 1}, {2, 3}, {2, 2}, {2, 8}, {2, 4}, {2, 6}, {2, 5}},
       {{2, 1}, {2, 3}, {2, 8}, {2, 6}, {2, 5}}},
      {"a run of one point", {{0, 0}, {0, 0}, {0, 0}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The collapse edits the vector in place, so it gets a copy of the constant input.
    Points points = c.in;
    PolylineBatcher::collapseColumnRuns(points);
    EXPECT_EQ(points, c.out);
  }
}

TEST(PolylineBatcherCollapse, OnlySolidCentredPensWithMitredOrRoundJoinsCollapse) {
  grphcs::PenSpec pen(0xFF000000u, 1);
  EXPECT_TRUE(PolylineBatcher::collapsesColumnRuns(pen));
  pen.lineJoin = grphcs::kJoinRound;
  EXPECT_TRUE(PolylineBatcher::collapsesColumnRuns(pen));
  pen.lineJoin = grphcs::kJoinBevel;
  EXPECT_FALSE(PolylineBatcher::collapsesColumnRuns(pen));
  // The round join, accepted above, is restored first, so that the dash alone can cause the
  // refusal. The solid dash is restored below for the same reason.
  pen.lineJoin = grphcs::kJoinRound;
  pen.dashStyle = grphcs::kDashDot;
  EXPECT_FALSE(PolylineBatcher::collapsesColumnRuns(pen)) << "dashes count along the path";
  pen.dashStyle = grphcs::kDashSolid;
  pen.alignment = grphcs::kPenInset;
  EXPECT_FALSE(PolylineBatcher::collapsesColumnRuns(pen));
}

/// A step line of a slow wave with noise of a few pixels: 6,000 values over 360 pixel columns,
/// so that each column holds about seventeen steps; a gap of absent values drops to the base.
std::vector<std::pair<core::Point, core::Point>> denseSteps() {
  std::vector<std::pair<core::Point, core::Point>> segments;
  constexpr int32_t kValues = 6000;
  // Multiplying before dividing keeps the integer column exact: i = 16 gives x 20 and i = 17 gives
  // 21. The noise lies between -1 and 1, so y stays within 30 to 270, above the base at 280.
  auto at = [](int32_t i) {
    const double noise = std::fmod(std::sin(i * 12.9898) * 43758.5453, 1.0);
    return core::Point(
        20 + 360 * i / kValues,
        static_cast<int32_t>(std::lround(150.0 - 100.0 * std::sin(0.002 * i) - 20.0 * noise)));
  };
  core::Point last = at(0);
  for (int32_t i = 1; i < kValues; ++i) {
    const core::Point p = at(i);
    // Inside the gap last stays at value 2999, and only the first absent value adds a segment,
    // straight down from there.
    if (i >= 3000 && i < 3100) {
      if (i == 3000) segments.emplace_back(last, core::Point(last.x, 280));
      continue;
    }
    if (i == 3100) {
      // This segment does not start where the previous one ended, which breaks the path. Moving
      // last to p keeps the next step from reaching back across the gap.
      segments.emplace_back(core::Point(p.x, 280), p);
      last = p;
      continue;
    }
    // The riser stands at the old x and the tread runs at the new y, so every segment is vertical
    // or horizontal. Within one column the tread has no length.
    const core::Point corner(last.x, p.y);
    segments.emplace_back(last, corner);
    segments.emplace_back(corner, p);
    last = p;
  }
  return segments;
}

TEST(PolylineBatcherCollapse, ACollapsedStepLineIsRasterisedAsTheFullOne) {
  const core::Size size(400, 300);
  const auto segments = denseSteps();
  struct Pen {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
  };
  const Pen pens[] = {
      {"round joins, width 1", 1.0f, grphcs::kJoinRound, grphcs::kCapFlat},
      {"round joins and caps, width 2", 2.0f, grphcs::kJoinRound, grphcs::kCapRound},
      {"round joins, width 3, square caps", 3.0f, grphcs::kJoinRound, grphcs::kCapSquare},
      {"mitred joins, width 1", 1.0f, grphcs::kJoinMiter, grphcs::kCapFlat},
      {"mitred joins, width 2, square caps", 2.0f, grphcs::kJoinMiter, grphcs::kCapSquare},
      {"mitred joins, width 1.5, round caps", 1.5f, grphcs::kJoinMiter, grphcs::kCapRound},
  };
  // The collapsed line keeps few of its points.
  Points joined{segments.front().first};
  for (const auto& [from, to] : segments) {
    // A start is added only where the path breaks, at the gap. This list serves the count alone;
    // the pictures are drawn from the segments.
    if (!(joined.back() == from)) joined.push_back(from);
    joined.push_back(to);
  }
  const std::size_t full = joined.size();
  PolylineBatcher::collapseColumnRuns(joined);
  // With at most six points in each of 360 columns, no more than 2,160 of the 11,800 remain, below
  // the limit of 2,950.
  EXPECT_LT(joined.size(), full / 4);
  for (const Pen& spec : pens) {
    SCOPED_TRACE(spec.name);
    grphcs::PenSpec pen(0xFF2DB4FFu, 1);
    pen.width = spec.width;
    pen.lineJoin = spec.join;
    pen.startCap = pen.endCap = spec.cap;
    auto draw = [&](grphcs::IGraphics& target, bool rectilinear) {
      PolylineBatcher batch(target, 2 * static_cast<int32_t>(segments.size()), rectilinear);
      for (const auto& [from, to] : segments) batch.addSegment(pen, from, to);
    };
    com::ComPtr<grphcs::IGraphics> pictures[2];
    for (int32_t k = 0; k < 2; ++k) {
      pictures[k] = grphcs::CairoGraphics::create(size);
      const grphcs::BrushSpec white(0xFFFFFFFFu);
      pictures[k]->fillRectangle(&white, core::Rect(0, 0, size.width, size.height), nullptr);
      // Both pictures get the same segments and pen, and only the second is drawn with rectilinear
      // set.
      draw(*pictures[k], k == 1);
    }
    const test::RasterDifference difference =
        test::rasterDifference(pictures[0].get(), pictures[1].get(), size);
    EXPECT_EQ(difference.differing, 0);
    EXPECT_EQ(difference.largest, 0) << "no pixel may change";
  }
}

}  // namespace
}  // namespace chart
