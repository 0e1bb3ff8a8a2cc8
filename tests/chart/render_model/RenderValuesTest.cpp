/*
 * Pins the results of the small value types that rendering code passes around: points, a 2-D
 * matrix, packed colours, rectangles built from floats and chart item references. The tests share
 * no state and can run in any order; the tabular ones put the case name into a failure through
 * SCOPED_TRACE. Ties, NaN and values beyond the int range are written out as expected results, so
 * a change of rounding rule shows up here first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "paint/Argb.h"
#include "paint/ChartItemRef.h"
#include "paint/PointF.h"
#include "render_model/Matrix2D.h"

namespace chart {
namespace {

TEST(RenderValuesTest, PointsRoundHalfAwayFromZeroAndSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    PointF point;
    core::Point rounded;
  };
  const Case cases[] = {
      {"halves", PointF(2.5f, -2.5f), core::Point(3, -3)},
      {"zeros of both signs", PointF(0.0f, -0.0f), core::Point(0, 0)},
      {"below a half", PointF(-0.4f, 0.4f), core::Point(0, 0)},
      {"not a number", PointF(nan, 1.5f), core::Point(0, 2)},
      {"beyond the int range", PointF(1e20f, -1e20f),
       core::Point(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two coordinates are rounded independently: NaN turns into 0 while the 1.5 beside it
    // still becomes 2.
    EXPECT_EQ(c.point.round(), c.rounded);
  }
  EXPECT_EQ(PointF::fromPoint(core::Point(-3, 7)), PointF(-3.0f, 7.0f));
  EXPECT_EQ(PointF(1.0f, 2.0f) + PointF(0.5f, -4.0f), PointF(1.5f, -2.0f));
  EXPECT_EQ(PointF(1.0f, 2.0f).scale(3.0f) - PointF(1.0f, 1.0f), PointF(2.0f, 5.0f));
}

TEST(RenderValuesTest, MapRectGivesTheBoundsOfTheMappedCorners) {
  struct Case {
    const char* name;
    Matrix2D matrix;
    grphcs::RectF rect;
    grphcs::RectF mapped;
  };
  // Rectangles are x, y, width, height. In the quarter turn the corner (100, 20) lands on (-20,
  // 100), so the bounds start at x = -20 and the sides swap. In the last case y runs from 1 to 3
  // and maps to 4 and 2; the flip must still give a positive height, with the top at 2.
  const Case cases[] = {
      {"identity", Matrix2D(), {3.0f, 4.0f, 10.0f, 20.0f}, {3.0f, 4.0f, 10.0f, 20.0f}},
      {"quarter turn",
       Matrix2D(0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f),
       {0.0f, 0.0f, 100.0f, 20.0f},
       {-20.0f, 0.0f, 20.0f, 100.0f}},
      {"scale and move",
       Matrix2D(2.0f, 0.0f, 0.0f, -1.0f, 5.0f, 5.0f),
       {1.0f, 1.0f, 2.0f, 2.0f},
       {7.0f, 2.0f, 4.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grphcs::RectF rect = c.rect;
    c.matrix.mapRect(rect);
    EXPECT_EQ(rect, c.mapped);
  }
  // All six entries differ from those of the identity, so a reset that forgot one would be
  // noticed.
  Matrix2D matrix(0.0f, 1.0f, -1.0f, 0.0f, 9.0f, 9.0f);
  matrix.identity();
  EXPECT_TRUE(matrix.isIdentity());
}

TEST(RenderValuesTest, PackedColoursKeepAlphaInTheTopByte) {
  EXPECT_EQ(makeRgb(255, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(argbAlpha(makeArgb(128, 255, 0, 0)), 128u);
  // Four different bytes make a swap of two channels visible.
  const uint32_t c = makeArgb(0x12, 0x34, 0x56, 0x78);
  EXPECT_EQ(c, 0x12345678u);
  EXPECT_EQ(argbRed(c), 0x34u);
  EXPECT_EQ(argbGreen(c), 0x56u);
  EXPECT_EQ(argbBlue(c), 0x78u);
}

TEST(RenderValuesTest, RectanglesFromFloatsRoundEachEdgeHalfAwayFromZero) {
  // Rounding halves to even would give 2 for the edge at 2.5 and 0 for the one at -0.5.
  EXPECT_EQ(rectFromFloats(0.5f, 1.5f, 2.5f, -0.5f), core::Rect(1, 2, 3, -1));
  EXPECT_EQ(rectFromFloats(-1.49f, 0.49f, 1e30f, std::numeric_limits<float>::quiet_NaN()),
            core::Rect(-1, 0, std::numeric_limits<int32_t>::max(), 0));
}

TEST(RenderValuesTest, ItemReferencesOrderByKindThenBothValuesAsSignedNumbers) {
  // The negative values matter: compared as unsigned numbers, -3 would sort behind 5 and -1 behind
  // 2. The default reference has kind None and goes last.
  std::vector<ChartItemRef> refs = {
      ChartItemRef().setSeriesPoint(5, 2), ChartItemRef(), ChartItemRef().setSeries(7),
      ChartItemRef().setSeriesPoint(5, -1), ChartItemRef().setSeriesPoint(-3, 9)};
  std::sort(refs.begin(), refs.end());
  const std::vector<ChartItemRef> expected = {{ChartItemRef::Series, 7, 0},
                                              {ChartItemRef::Value, -3, 9},
                                              {ChartItemRef::Value, 5, -1},
                                              {ChartItemRef::Value, 5, 2},
                                              {ChartItemRef::None, 0, 0}};
  EXPECT_EQ(refs, expected);
}

}  // namespace
}  // namespace chart
