// 3-D columns drawn one over the last at the same place, with the rows the last one left as this
// one would leave them left out: every pixel as when each column is drawn whole (the painters'
// use is in DenseThreeDPaintersTest).
#include "painters/series/SteadyColumnLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/RasterDifference.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {
namespace {

const core::Size kSize(160, 120);
constexpr int32_t kReach = 7;

struct Case {
  const char* name;
  int32_t width;
  int32_t depth;
  grphcs::PenSpec frame;
  grphcs::PenSpec faceEdge;
  /// The columns move one pixel right after this many.
  int32_t perPlace;
  /// A line crosses the columns after every this many (0: never).
  int32_t crossingEvery;
  /// 0: tops up and down; n: runs of n columns of one height, two heights by turns (normalized
  /// columns all stand as high).
  int32_t levelRun = 0;
  /// The rows the crossing line runs between.
  int32_t crossingFrom = 95;
  int32_t crossingTo = 60;
};

/// A top between 20 and 69, up and down from one column to the next.
int32_t topOf(int32_t k) { return 20 + (k * 37) % 50; }

/// A front framed, a top face and a side face, as the column painter draws a column.
void drawColumn(grphcs::IGraphics* target, const Case& c, int32_t left, int32_t top) {
  const core::Rect front(left, top, left + c.width, 100);
  const int32_t inner = front.right - 1, outer = inner + c.depth, raised = top - c.depth;
  const grphcs::BrushSpec body(0xFF3366CCu), lighter(0xFF6688DDu), darker(0xFF224499u);
  target->fillRectangle(&body, front, &c.frame);
  const core::Point topFace[4] = {
      {left, top}, {inner, top}, {outer, raised}, {left + c.depth, raised}};
  target->fillPolygon(&lighter, topFace, 4, 1, &c.faceEdge);
  const core::Point side[4] = {{inner, top},
                               {inner, front.bottom - 1},
                               {outer, front.bottom - 1 - c.depth},
                               {outer, raised}};
  target->fillPolygon(&darker, side, 4, 1, &c.faceEdge);
}

/// 300 columns, through lines when given; gives how many of them lines only recorded.
int32_t drawColumns(grphcs::IGraphics* target, SteadyColumnLines* lines, const Case& c) {
  const grphcs::PenSpec crossing(0xFFE04010u, 1);
  int32_t recorded = 0;
  for (int32_t k = 0; k < 300; ++k) {
    const int32_t left = 20 + k / c.perPlace;
    const int32_t top = c.levelRun == 0 ? topOf(k) : (k / c.levelRun) % 2 == 0 ? 30 : 36;
    if (!lines) {
      drawColumn(target, c, left, top);
    } else {
      SteadyColumn column;
      const int32_t outer = left + c.width - 1 + c.depth;
      column.reach =
          core::Rect(left - kReach, top - c.depth - kReach, outer + kReach + 1, 100 + kReach);
      column.key = {left, c.width, c.depth, c.frame.color, c.faceEdge.color, 0, 0, 0};
      column.steadyFrom = top + kReach + 1;
      column.steadyTo = 100 - 1 - c.depth - kReach;
      lines->paint(
          column, [&] { drawColumn(target, c, left, top); }, [&] { ++recorded; });
    }
    if (c.crossingEvery > 0 && k % c.crossingEvery == c.crossingEvery - 1) {
      target->drawLineXY(&crossing, 10, c.crossingFrom, 150, c.crossingTo);
      if (lines) lines->forget();
    }
  }
  return recorded;
}

TEST(SteadyColumnLinesTest, RowsLeftOutOfRepeatedColumnsLeaveEveryPixelAsWholeColumnsDo) {
  const grphcs::PenSpec black(0xFF000000u, 1);
  const grphcs::PenSpec face(0xFF112266u, 1);
  const Case cases[] = {
      {"one pixel wide, outlined", 1, 10, black, black, 40, 0},
      {"three wide, coloured edges", 3, 10, grphcs::PenSpec(0xFF3366CCu, 1), face, 25, 0},
      {"deep, crossed now and then", 2, 24, black, face, 150, 45},
      {"flat faces", 1, 0, black, black, 30, 0},
      {"level", 2, 10, black, face, 100, 0, 300},
      {"level by turns, crossed through the tops", 2, 10, black, face, 150, 70, 30, 20, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> pixels =
        grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
    SteadyColumnLines lines(pixels.get());
    ASSERT_TRUE(lines.active());
    const int32_t recorded = drawColumns(pixels.get(), &lines, c);
    EXPECT_GT(lines.rowsLeftOut(), 0);
    EXPECT_EQ(recorded, lines.columnsLeftOut());
    if (c.levelRun > 0) {
      EXPECT_GT(recorded, 0);
    }
    com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(kSize);
    drawColumns(whole.get(), nullptr, c);
    const test::RasterDifference difference =
        test::rasterDifference(whole.get(), pixels.get(), kSize);
    EXPECT_EQ(difference.largest, 0);
    EXPECT_EQ(difference.differing, 0);
  }
}

TEST(SteadyColumnLinesTest, ATargetThatKeepsItsRecordingOrDrawsTransformedDrawsWhole) {
  com::ComPtr<grphcs::IGraphics> recorded = grphcs::CairoGraphics::create(kSize);
  EXPECT_FALSE(SteadyColumnLines(recorded.get()).active());
  com::ComPtr<grphcs::IGraphics> moved =
      grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
  moved->setTransform(grphcs::Matrix::translation(5.0f, 0.0f));
  EXPECT_FALSE(SteadyColumnLines(moved.get()).active());
  EXPECT_FALSE(SteadyColumnLines(nullptr).active());
}

TEST(SteadyColumnLinesTest, OnlyOpaqueSolidOnePixelPensCoverWholly) {
  grphcs::PenSpec dashed(0xFF000000u, 1, grphcs::kDashDash);
  grphcs::PenSpec inset(0xFF000000u, 1);
  inset.alignment = grphcs::kPenInset;
  EXPECT_TRUE(SteadyColumnLines::coversWholly(grphcs::PenSpec(0xFF000000u, 1)));
  EXPECT_FALSE(SteadyColumnLines::coversWholly(grphcs::PenSpec(0x80000000u, 1)));
  EXPECT_FALSE(SteadyColumnLines::coversWholly(grphcs::PenSpec(0xFF000000u, 2)));
  EXPECT_FALSE(SteadyColumnLines::coversWholly(dashed));
  EXPECT_FALSE(SteadyColumnLines::coversWholly(inset));
}

}  // namespace
}  // namespace chart
