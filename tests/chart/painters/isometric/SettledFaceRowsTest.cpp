#include "painters/isometric/SettledFaceRows.h"
#include "painters/isometric/SettledRepeat.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/RasterDifference.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/Pen.h"

namespace chart {
namespace {

constexpr int32_t kFaces = 80;
const core::Size kSize(120, 100);

struct Case {
  const char* name;
  uint32_t fill;
  grphcs::PenSpec frame;
  /// A shape drawn after each face as the box's end faces are: none (0), above the inside (1),
  /// or seen edge on, a sloped line across it after every ninth face (2), once rows settled.
  int32_t crossing;
  /// The colour changes after this many faces (0: never).
  int32_t runLength;
  /// The faces reach from one height to another in turn, as a band's top faces between noisy
  /// points do: each frame crosses the inside of others.
  bool jagged = false;
};

/// Draws kFaces framed faces (five times as many jagged ones) of heights up and down, through
/// rows when it is given.
void drawFaces(grphcs::IGraphics* target, SettledFaceRows* rows, const Case& c) {
  const grphcs::BrushSpec other(0x80E04010u);
  const grphcs::BrushSpec first(c.fill);
  // Jagged rows take more faces to settle into uniform ones, on an opaque background as a
  // chart's: translucent fills then give opaque pixels.
  const int32_t faces = c.jagged ? 5 * kFaces : kFaces;
  if (c.jagged) {
    const grphcs::BrushSpec white(0xFFFFFFFFu);
    target->fillRectangle(&white, core::Rect(0, 0, kSize.width, kSize.height), nullptr);
  }
  for (int32_t k = 0; k < faces; ++k) {
    const bool second = c.runLength > 0 && (k / c.runLength) % 2 == 1;
    const grphcs::BrushSpec& brush = second ? other : first;
    const int32_t top = c.jagged ? 20 + (k * 7) % 23 : 20 + 12 * ((k / 12) % 3);
    const core::Rect rect(10, top, 100, c.jagged ? top + 3 + (k * 11) % 17 : 90);
    if (rows) {
      rows->begin(brush.color, 20, 90);
      rows->fillFramed(rect, &brush, c.frame);
    } else {
      target->fillRectangle(&brush, rect, &c.frame);
    }
    if (c.crossing == 0 || (c.crossing == 2 && k % 9 != 8)) continue;
    const int32_t y = 60 + k % 5;
    const core::Point quad[4] = {
        {10, rect.top}, {100, rect.top}, {104, rect.top - 3}, {14, rect.top - 3}};
    const core::Point line[4] = {{10, y}, {100, y - 3}, {100, y - 3}, {10, y}};
    const core::Point* shape = c.crossing == 1 ? quad : line;
    if (rows) {
      rows->watch(SettledFaceRows::reachOf(shape, 4,
                                           SettledFaceRows::outlineReach(shape, 4, c.frame.width)));
    }
    target->fillPolygon(&other, shape, 4, 1, &c.frame);
    if (rows) rows->unwatch();
  }
  if (rows) rows->finish();
}

/// Draws through a shortcut on a target of pixels alone and without one on a target that keeps
/// its recording: the shortcut left something out, and every pixel is the same.
template <class Shortcut, class Draw, class LeftOut>
void expectDrawnAlike(const Draw& draw, const LeftOut& leftOut) {
  com::ComPtr<grphcs::IGraphics> pixels =
      grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
  Shortcut shortcut(pixels.get());
  draw(pixels.get(), &shortcut);
  EXPECT_GT(leftOut(shortcut), 0);
  com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(kSize);
  draw(whole.get(), static_cast<Shortcut*>(nullptr));
  const test::RasterDifference difference =
      test::rasterDifference(whole.get(), pixels.get(), kSize);
  EXPECT_EQ(difference.largest, 0);
  EXPECT_EQ(difference.differing, 0);
}

TEST(SettledFaceRowsTest, RowsLeftOutOfFillsLeaveEveryPixelAsTheWholeFillsDo) {
  grphcs::PenSpec round(0xFF000000u, 1);
  round.lineJoin = grphcs::kJoinRound;
  const Case cases[] = {
      {"translucent", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), 0, 0},
      {"faint, round frame", 0x30208040u, round, 0, 0},
      {"crossed", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), 1, 0},
      {"two colours by turns", 0x7D4FC3F7u, round, 1, 25},
      {"wide frame", 0x7D4FC3F7u, grphcs::PenSpec(0xC0000000u, 3), 1, 0},
      {"opaque", 0xFF336699u, grphcs::PenSpec(0xFF000000u, 1), 1, 0},
      {"framed in its colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0, 0},
      {"framed in its colour, crossed, by turns", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 1,
       25},
      {"opaque, framed in its colour", 0xFF336699u, grphcs::PenSpec(0xFF336699u, 1), 1, 0},
      {"crossed edge on", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 2, 0},
      {"crossed edge on, wide frame", 0x7D4FC3F7u, grphcs::PenSpec(0xC0000000u, 3), 2, 0},
      {"translucent frame of another colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D000000u, 1), 0, 0},
      {"jagged, translucent frame of another colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D000000u, 1),
       0, 0, true},
      {"jagged, two colours in quick turns", 0x7D4FC3F7u, grphcs::PenSpec(0x7D000000u, 1), 0, 2,
       true},
      {"jagged, two colours in quick turns, crossed", 0x7D4FC3F7u, grphcs::PenSpec(0x7D000000u, 1),
       1, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectDrawnAlike<SettledFaceRows>(
        [&](grphcs::IGraphics* target, SettledFaceRows* rows) {
          if (rows) {
            ASSERT_TRUE(rows->active());
          }
          drawFaces(target, rows, c);
        },
        [](const SettledFaceRows& rows) { return rows.rowsLeftOut(); });
  }
}

struct EndFaceCase {
  const char* name;
  uint32_t fill;
  grphcs::PenSpec pen;
  /// How far the end faces reach left and right of the face's sides.
  int32_t overhang;
  /// The inside: two columns clear of the sides, or from the column after the left side up to
  /// the right one, as for hairlines.
  bool isInsideHugging;
  /// A line down this column of the inside after each of the first half of the boxes, which
  /// leaves the rows it crosses uneven for the end faces (none: -1).
  int32_t stripe = -1;
  /// Two columns of the inside from here painted dark before the boxes (none: -1): every row
  /// starts uneven, in runs of a few pixels, and the fills keep it so.
  int32_t paintedColumns = -1;
  /// The boxes take this colour by turns with fill, this many at a time (0: never).
  uint32_t otherFill = 0;
  int32_t runLength = 0;
  /// The inside narrows and widens again by a column or two on either side now and then, as the
  /// faces of a dense BarGraph move along: the known rows are carried over.
  bool isInsideMoving = false;
};

/// Faces of heights up and down, two to a box, each followed by an end face seen edge on along
/// a row and its sides seen edge on along its left and right columns, as a box
/// of a dense BarGraph is drawn.
void drawBoxes(grphcs::IGraphics* target, SettledFaceRows* rows, const EndFaceCase& c) {
  const grphcs::BrushSpec first(c.fill);
  const grphcs::BrushSpec other(c.otherFill);
  const grphcs::BrushSpec light(0x7D8BFFFFu);
  const grphcs::BrushSpec paper(0xFFFFFFFFu);
  target->fillRectangle(&paper, core::Rect(0, 0, kSize.width, kSize.height), nullptr);
  if (c.paintedColumns >= 0) {
    const grphcs::BrushSpec dark(0xFF203040u);
    target->fillRectangle(
        &dark, core::Rect(c.paintedColumns, 0, c.paintedColumns + 2, kSize.height), nullptr);
  }
  for (int32_t k = 0; k < kFaces; ++k) {
    const core::Rect rect(10, 20 + (k * 7) % 31, 100, 90 - (k / 20) % 2);
    const grphcs::BrushSpec& brush = c.runLength > 0 && (k / c.runLength) % 2 == 1 ? other : first;
    if (rows) {
      const int32_t left = (c.isInsideHugging ? 11 : 12) + (c.isInsideMoving ? (k / 7) % 3 : 0);
      const int32_t right = (c.isInsideHugging ? 100 : 98) - (c.isInsideMoving ? (k / 5) % 3 : 0);
      rows->begin(brush.color, left, right);
    }
    for (int32_t face = 0; face < 2; ++face) {
      if (rows) {
        rows->fillFramed(rect, &brush, c.pen);
      } else {
        target->fillRectangle(&brush, rect, &c.pen);
      }
      // The second along the top row, the first across the inside, at rows still settling.
      const int32_t y = face == 0 ? rect.top + 4 + k % 9 : rect.top;
      const core::Point end[4] = {{rect.left - c.overhang, y},
                                  {rect.right + c.overhang, y},
                                  {rect.right + c.overhang, y},
                                  {rect.left - c.overhang, y}};
      const int32_t x = face == 0 ? rect.left : rect.right;
      const core::Point side[4] = {
          {x, rect.bottom}, {x, rect.top}, {x, rect.top}, {x, rect.bottom}};
      for (const core::Point* shape : {&end[0], &side[0]}) {
        if (rows) {
          rows->fillOutlined(shape, 4, &light, 1, c.pen);
        } else {
          target->fillPolygon(&light, shape, 4, 1, &c.pen);
        }
      }
    }
    if (c.stripe < 0 || k >= kFaces / 2) continue;
    const grphcs::PenSpec dark(0xFF203040u, 1);
    const core::Point stripe[4] = {{c.stripe, rect.bottom},
                                   {c.stripe, rect.top - 2},
                                   {c.stripe, rect.top - 2},
                                   {c.stripe, rect.bottom}};
    if (rows) {
      rows->fillOutlined(stripe, 4, &light, 1, dark);
    } else {
      target->fillPolygon(&light, stripe, 4, 1, &dark);
    }
  }
  if (rows) rows->finish();
}

TEST(SettledFaceRowsTest, RowsLeftBehindUnderFramesAndEndFacesAreWrittenAsTheWholeFillsLeaveThem) {
  grphcs::PenSpec round(0xFF000000u, 1);
  round.lineJoin = grphcs::kJoinRound;
  const EndFaceCase cases[] = {
      {"translucent, black frame", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), 0, false},
      {"faint, round frame", 0x30208040u, round, 0, false},
      {"end faces past the sides", 0x7D4FC3F7u, grphcs::PenSpec(0xFF102030u, 1), 3, false},
      {"end faces short of the inside", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), -5, false},
      {"opaque fill", 0xFF336699u, grphcs::PenSpec(0xFF000000u, 1), 0, false},
      {"framed in its colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0, false},
      {"translucent frame of another colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D8BFFFFu, 1), 2,
       false},
      {"hugging inside, black frame", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), 0, true},
      {"hugging inside, round frame", 0x30208040u, round, 0, true},
      {"hugging inside, framed in its colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0,
       true},
      {"uneven rows, framed in its colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0, true,
       50},
      {"uneven rows, translucent frame of another colour", 0x7D4FC3F7u,
       grphcs::PenSpec(0x7D8BFFFFu, 1), 2, false, 40},
      {"rows in runs, framed in its colour", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0, true,
       -1, 40},
      {"faint rows in runs, crossed by lines", 0x30208040u, grphcs::PenSpec(0x7D8BFFFFu, 1), 2,
       false, 60, 30},
      {"two colours by turns, framed in the first", 0x7D4FC3F7u, grphcs::PenSpec(0x7D4FC3F7u, 1), 0,
       true, -1, 40, 0x60E04010u, 13},
      {"moving inside over columns apart, rows in runs", 0x7D4FC3F7u,
       grphcs::PenSpec(0x7D4FC3F7u, 1), 0, true, -1, 12, 0, 0, true},
      {"moving inside, uneven rows, frame of another colour", 0x7D4FC3F7u,
       grphcs::PenSpec(0x7D8BFFFFu, 1), 2, false, 40, 60, 0, 0, true}};
  for (const EndFaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An opaque fill settles at once and leaves nothing behind.
    const bool isTranslucent = (c.fill >> 24) != 0xFFu;
    expectDrawnAlike<SettledFaceRows>(
        [&](grphcs::IGraphics* target, SettledFaceRows* rows) { drawBoxes(target, rows, c); },
        [&](const SettledFaceRows& rows) {
          return isTranslucent ? rows.rowsLeftBehind() : rows.rowsLeftOut();
        });
  }
}

TEST(SettledFaceRowsTest, ATargetThatKeepsItsRecordingOrDrawsTransformedFillsWhole) {
  com::ComPtr<grphcs::IGraphics> recorded = grphcs::CairoGraphics::create(kSize);
  EXPECT_FALSE(SettledFaceRows(recorded.get()).active());
  com::ComPtr<grphcs::IGraphics> moved =
      grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
  moved->setTransform(grphcs::Matrix::translation(5.0f, 0.0f));
  EXPECT_FALSE(SettledFaceRows(moved.get()).active());
  EXPECT_FALSE(SettledFaceRows(nullptr).active());
}

constexpr int32_t kStrokes = 300;

struct StrokeCase {
  const char* name;
  grphcs::PenSpec pen;
  /// The outline moves by a pixel after this many strokes.
  int32_t runLength;
  /// A fill across the outline after this many strokes (0: none), told to the repeat.
  int32_t crossingEvery;
};

/// Strokes a flat outline (a floor seen edge on) kStrokes times, through repeat when it is given,
/// with a translucent face beside it after each stroke and one across it now and then.
void drawStrokes(grphcs::IGraphics* target, SettledRepeat* repeat, const StrokeCase& c) {
  const grphcs::BrushSpec face(0x80E04010u);
  for (int32_t k = 0; k < kStrokes; ++k) {
    const int32_t y = 60 + k / c.runLength;
    const core::Point floor[4] = {{100, y}, {10, y}, {10, y}, {100, y}};
    if (repeat) {
      repeat->drawPolygon(c.pen, floor, 4);
    } else {
      target->drawPolygon(&c.pen, floor, 4);
    }
    // Above the floor's reach, as a band's top face is.
    const core::Point above[4] = {{10, 20}, {100, 20}, {100, 40 - k % 7}, {10, 40 - k % 7}};
    const bool crossing = c.crossingEvery > 0 && k % c.crossingEvery == 0;
    const core::Point across[4] = {{30, y - 5}, {60, y - 5}, {60, y + 3}, {30, y + 3}};
    const core::Point* drawn = crossing ? across : above;
    if (repeat) {
      repeat->touch(SettledFaceRows::reachOf(drawn, 4, SettledFaceRows::penReach(0)));
    }
    target->fillPolygon(&face, drawn, 4, 1, nullptr);
  }
}

TEST(SettledRepeatTest, StrokesLeftOutOfRepeatsLeaveEveryPixelAsDrawingThemAllDoes) {
  grphcs::PenSpec dashed(0x90203080u, 1, grphcs::kDashDash);
  grphcs::PenSpec round(0x7D4FC3F7u, 2);
  round.lineJoin = grphcs::kJoinRound;
  const StrokeCase cases[] = {{"translucent", grphcs::PenSpec(0x7D4FC3F7u, 1), 40, 0},
                              {"crossed now and then", grphcs::PenSpec(0x7D4FC3F7u, 1), 40, 9},
                              {"faint", grphcs::PenSpec(0x20102030u, 1), 150, 0},
                              {"moving every few", grphcs::PenSpec(0xC04FC3F7u, 1), 25, 0},
                              {"dashed", dashed, 40, 13},
                              {"wide, round joins", round, 150, 97},
                              {"opaque", grphcs::PenSpec(0xFF000000u, 1), 40, 17}};
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectDrawnAlike<SettledRepeat>(
        [&](grphcs::IGraphics* target, SettledRepeat* repeat) { drawStrokes(target, repeat, c); },
        [](const SettledRepeat& repeat) { return repeat.leftOut(); });
  }
}

TEST(SettledRepeatTest, ATargetThatKeepsItsRecordingDrawsEveryStroke) {
  com::ComPtr<grphcs::IGraphics> recorded = grphcs::CairoGraphics::create(kSize);
  SettledRepeat repeat(recorded.get());
  const StrokeCase c{"recorded", grphcs::PenSpec(0x7D4FC3F7u, 1), 40, 0};
  drawStrokes(recorded.get(), &repeat, c);
  EXPECT_EQ(repeat.leftOut(), 0);
}

}  // namespace
}  // namespace chart
