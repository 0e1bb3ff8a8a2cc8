/*
 * Checks how missing values of a surface chart are found and bridged. prepareSurfaceGrid turns a
 * chart's paint context into a grid indexed by row and then by point, with links from a cell back
 * to the nearest present cell before it in its row and its column. fillSurfaceGaps must run after
 * that, since it works on the prepared grid and writes the interpolated and final values. The
 * tests read cells after one step or both, and the last one prepares a used grid a second time.
 */
#include "painters/surface/SurfaceGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/painters/series/BarStockTestSupport.h"
#include "engine/ChartTypes.h"

namespace chart::test {
namespace {

const int32_t kSurface = chartTypeNumber(ChartType::Surface);
constexpr int32_t kSkip = 2;
constexpr int32_t kAsZero = 1;

class SurfaceGridTest : public BarStockPainterTest {
 protected:
  // Prepares the grid but does not fill its gaps, so a test can look at the links first and call
  // fillSurfaceGaps itself. A nullptr in values is a missing value, and nonnumericUse decides
  // whether it becomes a gap or a zero.
  SurfaceGrid gridOf(const std::vector<std::vector<const char*>>& values, int32_t nonnumericUse) {
    com::ComPtr<IChart> chart = ownChart(kSurface, values);
    chart->setNonnumericValueUse(nonnumericUse);
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    // The chart is drawn once before its context is taken, so the grid is prepared from the state
    // that a body paint leaves.
    body(chart).drawByChartType(target.get(), false);
    SurfaceGrid grid;
    prepareSurfaceGrid(body(chart).paintContext(target.get(), false), grid);
    return grid;
  }
};

TEST_F(SurfaceGridTest, GapsAlongARowAreBridgedHalfwayAndTheEndsStayEmpty) {
  SurfaceGrid grid = gridOf({{"0", nullptr, "2", nullptr, "4", nullptr}}, kSkip);
  ASSERT_EQ(grid.size(), 1u);
  ASSERT_EQ(grid[0].size(), 6u);
  // The link skips the cell itself: gap 3 and present cell 4 both point back to 2, the nearest
  // present point before them.
  EXPECT_EQ(grid[0][3].previousPresentPoint, 2);
  EXPECT_EQ(grid[0][4].previousPresentPoint, 2);
  fillSurfaceGaps(grid);
  struct Case {
    int32_t point;
    bool hasValue;
    double value;
  };
  // Point 1 lies between 0 and 2 and gets 1, point 3 lies between 2 and 4 and gets 3. Point 5 has
  // no present point after it, so it keeps no value.
  const Case cases[] = {{0, true, 0}, {1, true, 1}, {2, true, 2},
                        {3, true, 3}, {4, true, 4}, {5, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    const SurfaceGridCell& cell = grid[0][c.point];
    EXPECT_EQ(cell.hasAlongRowValue, c.hasValue);
    // A single row has nothing to interpolate across: only its present cells have that value.
    EXPECT_EQ(cell.hasAcrossRowsValue, cell.present);
    if (c.hasValue) {
      EXPECT_EQ(cell.finalValue, c.value);
    }
  }
}

TEST_F(SurfaceGridTest, GapsAcrossRowsAreBridgedAndBothDirectionsAverage) {
  SurfaceGrid grid = gridOf({{"0", "4"}, {"2", nullptr}, {"4", "8"}}, kSkip);
  ASSERT_EQ(grid.size(), 3u);
  // Row 1 is missing at point 1, so the link of row 2 reaches past it to row 0.
  EXPECT_EQ(grid[2][1].previousPresentRow, 0);
  fillSurfaceGaps(grid);
  // Across the rows the gap lies between 4 and 8, which gives 6. Along its own row it is the last
  // point and has no right neighbour, so that direction adds nothing and the final value stays 6.
  const SurfaceGridCell& gap = grid[1][1];
  EXPECT_FALSE(gap.present);
  EXPECT_TRUE(gap.hasAcrossRowsValue);
  EXPECT_FALSE(gap.hasAlongRowValue);
  EXPECT_EQ(gap.finalValue, 6.0);
  EXPECT_EQ(grid[1][0].finalValue, 2.0);
}

TEST_F(SurfaceGridTest, MissingValuesCountAsZeroAndNeedNoBridging) {
  SurfaceGrid grid = gridOf({{"3", nullptr, "5"}}, kAsZero);
  ASSERT_EQ(grid[0].size(), 3u);
  // With kAsZero the missing cell counts as present with value 0, so filling must not turn it into
  // 4, the middle of 3 and 5.
  EXPECT_TRUE(grid[0][1].present);
  EXPECT_EQ(grid[0][1].value, 0.0);
  fillSurfaceGaps(grid);
  EXPECT_EQ(grid[0][1].finalValue, 0.0);
}

TEST_F(SurfaceGridTest, AGridPreparedAgainHoldsOnlyTheNewChartsCells) {
  // Another chart's larger grid first: no row, cell or link of it may stay.
  SurfaceGrid grid = gridOf({{"1", "2", "3"}, {"4", nullptr, "6"}, {"7", "8", "9"}}, kSkip);
  fillSurfaceGaps(grid);
  com::ComPtr<IChart> chart = ownChart(kSurface, {{nullptr, "5"}, {"3", nullptr}});
  chart->setNonnumericValueUse(kSkip);
  com::ComPtr<grphcs::IGraphics> target =
      recordingTarget(kPainterBounds.width(), kPainterBounds.height());
  body(chart).drawByChartType(target.get(), false);
  prepareSurfaceGrid(body(chart).paintContext(target.get(), false), grid);
  ASSERT_EQ(grid.size(), 2u);
  // fillSurfaceGaps is not called after the second preparation, so the fields it writes must equal
  // those of a default cell.
  const SurfaceGridCell fresh;
  for (std::size_t s = 0; s < 2; ++s) {
    ASSERT_EQ(grid[s].size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
      SCOPED_TRACE(testing::Message() << s << ", " << p);
      const SurfaceGridCell& cell = grid[s][p];
      // True for the cells (0, 1) and (1, 0), which hold 5 and 3.
      const bool present = (s == 0) == (p == 1);
      EXPECT_EQ(cell.present, present);
      EXPECT_EQ(cell.value, present ? (s == 0 ? 5.0 : 3.0) : 0.0);
      // Cell (1, 1) is the one with a present cell both before it in its row and above it in its
      // column, so both of its links are 0. The others have nothing present before them and keep
      // -1.
      EXPECT_EQ(cell.previousPresentPoint, s == 1 && p == 1 ? 0 : -1);
      EXPECT_EQ(cell.previousPresentRow, s == 1 && p == 1 ? 0 : -1);
      EXPECT_EQ(cell.hasAcrossRowsValue, fresh.hasAcrossRowsValue);
      EXPECT_EQ(cell.hasAlongRowValue, fresh.hasAlongRowValue);
      EXPECT_EQ(cell.acrossRowsValue, fresh.acrossRowsValue);
      EXPECT_EQ(cell.alongRowValue, fresh.alongRowValue);
      EXPECT_EQ(cell.finalValue, fresh.finalValue);
    }
  }
}

}  // namespace
}  // namespace chart::test
