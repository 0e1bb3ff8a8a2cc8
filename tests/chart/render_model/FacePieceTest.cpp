// A face's piece on one side of a pixel column, filled on a Cairo target, against Cairo's fill of
// the whole face: every channel of every pixel on the piece's side as the whole's, nothing drawn
// beyond; and the faces whose pieces would not be so are refused.
#include "render_model/FacePiece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "DepthFaceTestSupport.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart {
namespace {

constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 60;
constexpr uint32_t kGround = 0xFF808080u;

using test::topFace;

/// The corners filled on a target of the options over a grey ground.
com::ComPtr<grphcs::IGraphics> filled(const PathGeometry& corners, int32_t mode,
                                      const grphcs::CairoGraphics::Options& options) {
  return test::filledFace(corners, core::Size(kWidth, kHeight), kGround, mode, options);
}

/// The whole face left to Cairo against the piece as the chart draws it (through stamps where
/// small enough): on the piece's side every pixel equal and some drawn, beyond it none drawn.
template <class OnSide>
void expectPieceOfWhole(const PathGeometry& corners, const PathGeometry& piece, int32_t mode,
                        OnSide onSide) {
  const com::ComPtr<grphcs::IGraphics> whole =
      filled(corners, mode, grphcs::CairoGraphics::Options{true, false, true, false});
  const com::ComPtr<grphcs::IGraphics> part = filled(piece, mode, grphcs::CairoGraphics::Options{});
  const grphcs::CairoGraphics* w = grphcs::CairoGraphics::from(whole.get());
  const grphcs::CairoGraphics* p = grphcs::CairoGraphics::from(part.get());
  int64_t differing = 0, beyond = 0, drawn = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint32_t pixel = p->pixel(x, y);
      if (onSide(x, y)) {
        differing += w->pixel(x, y) != pixel;
        drawn += pixel != kGround;
      } else {
        beyond += pixel != kGround;
      }
    }
  EXPECT_EQ(differing, 0) << "the piece's side differs";
  EXPECT_EQ(beyond, 0) << "the piece reaches past its side";
  EXPECT_GT(drawn, 0) << "the piece drew nothing";
}

TEST(FacePieceTest, APieceFillsItsSideOfTheColumnAsTheWholeFaceDoesAndNothingBeyond) {
  struct Case {
    const char* name;
    PathGeometry corners;
    int32_t column;
    bool left;
    int32_t mode = grphcs::kFillModeAlternate;
  };
  const Case cases[] = {
      {"a bar's top face, its start", topFace(10.0, 40.3, 80.0, 10.0), 22, true},
      {"a bar's top face, its end", topFace(10.0, 40.3, 80.0, 10.0), 88, false},
      {"between fixed-point steps", topFace(10.37, 45.1234, 71.9, 12.25), 23, true},
      {"its end between steps", topFace(10.37, 45.1234, 71.9, 12.25), 81, false},
      {"depth to the left", topFace(30.6, 20.8, 60.2, -7.5), 31, true},
      {"depth to the left, its end", topFace(30.6, 20.8, 60.2, -7.5), 83, false},
      {"a face one pixel tall", {20.5, 30.2, 30.5, 29.7, 90.5, 29.7, 80.5, 30.2}, 31, true},
      {"winding, upright side",
       {15.0, 10.0, 95.0, 10.0, 105.0, 50.0, 15.0, 50.0},
       60,
       true,
       grphcs::kFillModeWinding},
      {"a pentagon's end", {10.0, 10.0, 50.0, 10.0, 70.0, 30.0, 70.0, 50.0, 30.0, 50.0}, 45, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathGeometry piece;
    ASSERT_TRUE(FacePiece::make(c.corners, c.column, c.left, piece));
    expectPieceOfWhole(c.corners, piece, c.mode,
                       [&c](int32_t x, int32_t) { return c.left ? x < c.column : x >= c.column; });
  }
}

TEST(FacePieceTest, APieceAboveARowFillsTheRowsBeforeItAsTheWholeFaceDoesAndNothingBelow) {
  struct Case {
    const char* name;
    PathGeometry corners;
    int32_t row;
    int32_t mode = grphcs::kFillModeAlternate;
  };
  const Case cases[] = {
      // A 3-D column's side face: its upright edges cut at the row, its lower slope dropped.
      {"a column's side face", {50.3, 12.7, 60.3, 2.7, 60.3, 47.2, 50.3, 57.2}, 14},
      {"between fixed-point steps",
       {50.371, 12.0039, 62.621, -0.2461, 62.621, 40.1, 50.371, 52.35},
       13},
      {"depth to the left", {70.6, 20.25, 63.1, 27.75, 63.1, 55.0, 70.6, 47.5}, 29},
      {"a column's top face", {20.25, 30.5, 30.25, 20.5, 31.25, 20.5, 21.25, 30.5}, 31},
      {"winding, the row on a corner",
       {10.0, 10.0, 90.0, 10.0, 90.0, 40.0, 10.0, 50.0},
       40,
       grphcs::kFillModeWinding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathGeometry piece;
    ASSERT_TRUE(FacePiece::makeAbove(c.corners, c.row, piece));
    expectPieceOfWhole(c.corners, piece, c.mode, [&c](int32_t, int32_t y) { return y < c.row; });
  }
  PathGeometry piece{1.0, 2.0};
  EXPECT_FALSE(FacePiece::makeAbove({50.3, 12.7, 60.3, 2.7, 60.3, 47.2, 50.3, 57.2}, 8, piece))
      << "a sloped edge across the row";
  EXPECT_TRUE(piece.empty());
}

TEST(FacePieceTest, FacesWhosePiecesWouldNotFillAsTheyDoAreRefused) {
  struct Case {
    const char* name;
    PathGeometry corners;
    int32_t column;
    bool left;
  };
  const Case cases[] = {
      // Cairo would cut the sloped edge in two at the column.
      {"a sloped edge across the column", topFace(10.0, 40.3, 80.0, 10.0), 15, true},
      {"a sloped edge ending on it", topFace(10.0, 40.0, 80.0, 10.0), 20, true},
      // Laid onto the column, both would take the same rows.
      {"two edges beyond in the same rows",
       {10.0, 10.0, 50.0, 10.0, 60.0, 40.0, 55.0, 10.0},
       40,
       true},
      // Laid onto the column, they would run on in one line.
      {"edges beyond one after the other",
       {10.0, 10.0, 50.0, 10.0, 60.0, 30.0, 50.0, 50.0, 10.0, 50.0},
       40,
       true},
      // Two segments in one line, which Cairo makes one.
      {"corners in one line", {10.0, 10.0, 30.0, 10.0, 50.0, 10.0, 50.0, 40.0}, 20, true},
      {"too few corners", {10.0, 10.0, 30.0, 20.0}, 20, true},
      {"a corner beyond the image's limits", topFace(1.0e9, 40.3, 80.0, 10.0), 22, false},
      {"a corner not a number", topFace(std::nan(""), 40.3, 80.0, 10.0), 22, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathGeometry piece{1.0, 2.0};
    EXPECT_FALSE(FacePiece::make(c.corners, c.column, c.left, piece));
    EXPECT_TRUE(piece.empty());
  }
}

TEST(FacePieceTest, AFixedCopyRoundsEachCornerAsCairoDoes) {
  PathGeometry copy;
  ASSERT_TRUE(FacePiece::fixedCopy({10.3, 20.0 + 3.0 / 512.0, -4.001953125, 7.5}, copy));
  // A tie goes to the even step, as Cairo's conversion takes it.
  EXPECT_EQ(copy,
            (PathGeometry{std::nearbyint(10.3f * 256.0) / 256.0, 20.0 + 2.0 / 256.0, -4.0, 7.5}));
  EXPECT_FALSE(FacePiece::fixedCopy({1.0, 1.0e9}, copy));
  EXPECT_TRUE(copy.empty());
}

}  // namespace
}  // namespace chart
