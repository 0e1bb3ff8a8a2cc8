// The pixels a face fills wholly and those it may touch, row by row, against Cairo's fill of it
// over a black and a white ground: every pixel said filled takes the brush whole on both, every
// pixel outside what it touches keeps the ground on both.
#include "render_model/PolygonRowSpans.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "DepthFaceTestSupport.h"
#include "platform/grphcs/CairoGraphics.h"
#include "render_model/FacePiece.h"

namespace chart {
namespace {

// The pixel loops scan exactly this area, so a face added to the cases should lie inside it. What
// the spans say beyond it is not compared with a picture.
constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 70;

using test::kFaceBrush;
using test::sideFace;
using test::topFace;

com::ComPtr<grphcs::IGraphics> filled(const PathGeometry& corners, uint32_t ground,
                                      const grphcs::CairoGraphics::Options& options) {
  return test::filledFace(corners, core::Size(kWidth, kHeight), ground, grphcs::kFillModeAlternate,
                          options);
}

TEST(PolygonRowSpansTest, PixelsSaidFilledTakeTheBrushWholeAndPixelsNotTouchedKeepTheGround) {
  struct Case {
    const char* name;
    // Flat x, y pairs, one pair per corner: the upright box below has four corners in eight
    // numbers.
    PathGeometry corners;
    /// The fewest pixels said filled.
    int64_t fewestFilled;
  };
  // The lower bounds leave room for border pixels. The upright box covers 40 by 20 pixels, 800 in
  // all, and 760 lets it give up 40, for example one at either end of each of its 20 rows.
  const Case cases[] = {
      {"a bar's top face", topFace(10.0, 40.0, 80.0, 10.0), 600},
      {"a top face between fixed-point steps", topFace(10.37, 45.1234, 71.9, 12.25), 600},
      {"a top face with the depth to the left", topFace(30.6, 40.8, 60.2, -7.5), 300},
      {"a bar's end face, thinner than a pixel", sideFace(60.3, 30.2, 30.95, 10.0), 0},
      {"a column's side face", sideFace(50.3, 12.7, 57.2, 10.0), 300},
      {"a side face a pixel and a bit tall", sideFace(20.5, 30.25, 31.5, 9.75), 0},
      // Borders on whole pixels are given up to the margin that absorbs rounding.
      {"an upright box on whole pixels", {20.0, 10.0, 60.0, 10.0, 60.0, 30.0, 20.0, 30.0}, 760},
      {"a pentagon", {10.0, 10.0, 50.0, 10.0, 70.0, 30.0, 70.0, 50.0, 30.0, 50.0}, 1000},
      {"not convex: fills nothing wholly",
       {10.0, 10.0, 60.0, 10.0, 30.0, 25.0, 60.0, 40.0, 10.0, 40.0},
       0},
  };
  const grphcs::CairoGraphics::Options ways[] = {
      grphcs::CairoGraphics::Options{}, grphcs::CairoGraphics::Options{true, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathGeometry fixed;
    // The spans and the pictures must both start from this copy. With c.corners on one side, a
    // difference in rounding could look like a wrong span.
    ASSERT_TRUE(FacePiece::fixedCopy(c.corners, fixed));
    PolygonRowSpans spans;
    ASSERT_TRUE(spans.set(fixed));
    int64_t said = 0;
    for (const grphcs::CairoGraphics::Options& options : ways)
      for (uint32_t ground : {0xFF000000u, 0xFFFFFFFFu}) {
        const com::ComPtr<grphcs::IGraphics> target = filled(fixed, ground, options);
        const grphcs::CairoGraphics* picture = grphcs::CairoGraphics::from(target.get());
        int64_t notWhole = 0, outside = 0, rowsSaid = 0;
        // Started again for each picture. The spans depend on neither the ground nor the options,
        // so the count left by the last picture stands for the face; a running total over four
        // pictures would weaken the lower bound below.
        said = 0;
        for (int32_t y = 0; y < kHeight; ++y) {
          // Both ranges are half-open: a row with from 12 and to 15 holds pixels 12, 13 and 14.
          int32_t from = 0, to = 0, touchedFrom = 0, touchedTo = 0;
          const bool fills = spans.filled(y, from, to);
          const bool touches = spans.touched(y, 0.0, touchedFrom, touchedTo);
          for (int32_t x = 0; x < kWidth; ++x) {
            const uint32_t pixel = picture->pixel(x, y);
            if (fills && x >= from && x < to) {
              ++said;
              notWhole += pixel != kFaceBrush;
            }
            // In a row that is not touched the whole width must keep the ground, and the range is
            // not looked at.
            if (!touches || x < touchedFrom || x >= touchedTo) outside += pixel != ground;
          }
        }
        // The walk must hand out the same range that filled() gives for the row asked alone.
        spans.forFilledRows([&](int32_t y, int32_t from, int32_t to) {
          int32_t f = 0, t = 0;
          EXPECT_TRUE(spans.filled(y, f, t) && f == from && t == to) << "row " << y;
          ++rowsSaid;
        });
        EXPECT_EQ(notWhole, 0) << "a pixel said filled is not wholly the brush";
        EXPECT_EQ(outside, 0) << "a pixel said untouched is drawn on";
        EXPECT_EQ(rowsSaid > 0, said > 0);
      }
    // Walked within some of its rows, the rows the whole walk gives there and no other.
    const int32_t fromRow = spans.firstRow() + 3, endRow = spans.firstRow() + 9;
    // The window is half-open and six rows high, firstRow() + 3 to firstRow() + 8. The check in
    // the second walk rejects rows outside it, and the equal counts catch rows left out.
    int64_t rowsWithin = 0, rowsWalked = 0;
    spans.forFilledRows(
        [&](int32_t y, int32_t, int32_t) { rowsWithin += y >= fromRow && y < endRow ? 1 : 0; });
    spans.forFilledRows(fromRow, endRow, [&](int32_t y, int32_t from, int32_t to) {
      int32_t f = 0, t = 0;
      EXPECT_TRUE(y >= fromRow && y < endRow && spans.filled(y, f, t) && f == from && t == to)
          << "row " << y;
      ++rowsWalked;
    });
    EXPECT_EQ(rowsWalked, rowsWithin);
    EXPECT_GE(said, c.fewestFilled);
    // Zero as a lower bound proves nothing, so these faces also get an upper one.
    if (c.fewestFilled == 0) {
      EXPECT_LT(said, 40);
    }
  }
}

TEST(PolygonRowSpansTest, AStrokesReachGrowsTheTouchedPixelsAndBadCornersAreRefused) {
  PolygonRowSpans spans;
  ASSERT_TRUE(spans.set(topFace(10.0, 40.0, 80.0, 10.0)));
  int32_t from = 0, to = 0;
  ASSERT_TRUE(spans.touched(35, 0.0, from, to));
  int32_t grownFrom = 0, grownTo = 0;
  ASSERT_TRUE(spans.touched(35, 2.5, grownFrom, grownTo));
  // A reach of 2.5 must add at least its two whole pixels on either side.
  EXPECT_LE(grownFrom, from - 2);
  EXPECT_GE(grownTo, to + 2);
  EXPECT_FALSE(spans.touched(10, 0.0, from, to)) << "a row the face does not meet";
  EXPECT_TRUE(spans.touched(28, 2.5, from, to)) << "a row the stroke reaches";
  EXPECT_FALSE(spans.set(PathGeometry{1.0, 2.0, 3.0, 4.0}));
  // Three corners are enough for a polygon, so it is the coordinate of 2.0e7 that gets this one
  // refused.
  EXPECT_FALSE(spans.set(PathGeometry{0.0, 0.0, 2.0e7, 0.0, 0.0, 5.0}));
  // Row 1 lies within the refused triangle, which spans y from 0 to 5, so corners kept by mistake
  // would show here.
  EXPECT_FALSE(spans.touched(1, 0.0, from, to)) << "nothing kept after a refusal";
  EXPECT_FALSE(spans.filled(1, from, to));
}

}  // namespace
}  // namespace chart
