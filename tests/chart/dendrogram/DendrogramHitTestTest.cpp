/*
 * Checks how a point is matched against drawn item cells and link pieces, how those regions become
 * outlines, and how the leaf scroll bar is computed. Regions and scroll inputs are built by hand,
 * so nothing is drawn first. The point lookups give null on a miss, which the tests turn into id
 * 0. The scroll computation returns the bar and also updates the visible count passed in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dendrogram/DendrogramHitTest.h"
#include "dendrogram/DendrogramLeafScroll.h"

namespace chart {
namespace {

TEST(DendrogramHitTest, ItemCellsExcludeTheirRightAndBottomEdges) {
  DendrogramDrawnRegions regions;
  // Cells are left, top, right, bottom and id. They share the edge x = 20, and because right edges
  // are excluded, (20, 15) belongs to item 8 alone.
  regions.items = {{10, 10, 20, 20, 7}, {20, 10, 30, 20, 8}};
  const struct {
    int32_t x, y;
    uint32_t item;  // 0: no hit
  } cases[] = {{10, 10, 7}, {19, 19, 7}, {20, 15, 8}, {29, 15, 8},
               {30, 15, 0}, {15, 20, 0}, {9, 15, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const DrawnItemRegion* hit = findItemRegionAt(regions, c.x, c.y);
    EXPECT_EQ(hit ? hit->itemId : 0u, c.item);
  }
}

TEST(DendrogramHitTest, LinkPiecesAreHitOnTheirEdgesAndBesideSlantedOnes) {
  DendrogramDrawnRegions regions;
  // Link 1 is an upright and a level piece, hit only on the line itself. Link 2 is slanted and
  // allows a small distance: at y = 20 the line passes x = 120, so 121 still hits and 122 does
  // not.
  regions.links = {{10, 100, 10, 50, 1}, {10, 50, 60, 50, 1}, {100, 0, 140, 40, 2}};
  const struct {
    const char* name;
    int32_t x, y;
    uint32_t link;
  } cases[] = {
      {"on the stem", 10, 70, 1},
      {"stem end, edge included", 10, 100, 1},
      {"on the bar", 35, 50, 1},
      {"beside the stem", 11, 70, 0},
      {"on the slanted piece", 120, 20, 2},
      {"1 pixel beside it", 121, 20, 2},
      {"2 pixels beside it", 122, 20, 0},
      {"outside its box", 141, 40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawnLinkSegment* hit = findLinkSegmentAt(regions, c.x, c.y);
    EXPECT_EQ(hit ? hit->linkId : 0u, c.link);
  }
}

TEST(DendrogramHitTest, OutlinesCloseTheCellsAndWidenLinkPiecesByTwoPixels) {
  DendrogramDrawnRegions regions;
  regions.items = {{1, 2, 3, 4, 9}};
  // The piece runs upwards, from y = 40 to y = 20, yet its outline must still go from the smaller
  // to the larger y: 18 to 42.
  regions.links = {{10, 40, 10, 20, 5}};
  std::vector<DendrogramHitOutline> outlines;
  collectHitOutlines(regions, outlines);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0].itemId, 9u);
  EXPECT_EQ(outlines[0].linkId, 0u);
  EXPECT_EQ(outlines[0].outline,
            (std::vector<core::Point>{{1, 2}, {3, 2}, {3, 4}, {1, 4}, {1, 2}}));
  EXPECT_EQ(outlines[1].itemId, 0u);
  EXPECT_EQ(outlines[1].linkId, 5u);
  EXPECT_EQ(outlines[1].outline,
            (std::vector<core::Point>{{8, 18}, {12, 18}, {12, 42}, {8, 42}, {8, 18}}));
}

TEST(DendrogramLeafScroll, PageAndPositionByScaleKeeping) {
  // A position is limited to leaves minus visible: 10 leaves with 6 visible turn 7 into 4. With
  // keeping 2 the visible count is the width divided by the pitch, 800 / 84 = 9, so 10 leaves
  // scroll and position 5 becomes 1.
  const struct {
    const char* name;
    DendrogramLeafScrollInput input;
    int32_t visibleBefore;
    DendrogramLeafScroll expected;
    int32_t visibleAfter;
  } cases[] = {
      {"all items", {0, 6, 10, -1, 0, 3}, 0, {}, 10},
      {"item count below the leaves", {1, 6, 10, -1, 0, 7}, 0, {true, 9, 6, 4}, 6},
      {"negative position", {1, 6, 10, -1, 0, -3}, 0, {true, 9, 6, 0}, 6},
      {"item count covers the leaves", {1, 6, 6, -1, 0, 2}, 0, {}, 6},
      {"minimum width fits", {2, 6, 9, 84, 800, 0}, 0, {}, 9},
      {"minimum width scrolls", {2, 6, 10, 84, 800, 5}, 0, {true, 9, 9, 1}, 9},
      {"no measuring target", {2, 6, 10, -1, 800, 5}, 0, {}, 10},
      {"pitch 0", {2, 6, 10, 0, 0, 0}, 0, {true, 9, 1, 0}, 1},
      {"unknown keeping keeps the count", {7, 6, 10, -1, 0, 8}, 3, {true, 9, 3, 7}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t visible = c.visibleBefore;
    EXPECT_EQ(computeLeafScroll(c.input, visible), c.expected);
    EXPECT_EQ(visible, c.visibleAfter);
  }
}

}  // namespace
}  // namespace chart
