#include "painters/isometric/SettledFaceRows.h"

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
  /// A shape drawn across the inside after each face, as the box's end faces are.
  bool crossing;
  /// The colour changes after this many faces (0: never).
  int32_t runLength;
};

/// Draws kFaces framed faces of heights up and down, through rows when it is given.
void drawFaces(grphcs::IGraphics* target, SettledFaceRows* rows, const Case& c) {
  const grphcs::BrushSpec other(0x80E04010u);
  const grphcs::BrushSpec first(c.fill);
  for (int32_t k = 0; k < kFaces; ++k) {
    const bool second = c.runLength > 0 && (k / c.runLength) % 2 == 1;
    const grphcs::BrushSpec& brush = second ? other : first;
    const core::Rect rect(10, 20 + 12 * ((k / 12) % 3), 100, 90);
    if (rows) {
      rows->begin(brush.color, 20, 90);
      rows->fillFramed(rect, &brush, c.frame);
    } else {
      target->fillRectangle(&brush, rect, &c.frame);
    }
    if (!c.crossing) continue;
    const core::Point quad[4] = {
        {10, rect.top}, {100, rect.top}, {104, rect.top - 3}, {14, rect.top - 3}};
    if (rows) rows->watch(SettledFaceRows::reachOf(quad, 4, SettledFaceRows::penReach(1.0f)));
    target->fillPolygon(&other, quad, 4, 1, &c.frame);
    if (rows) rows->unwatch();
  }
}

TEST(SettledFaceRowsTest, RowsLeftOutOfFillsLeaveEveryPixelAsTheWholeFillsDo) {
  grphcs::PenSpec round(0xFF000000u, 1);
  round.lineJoin = grphcs::kJoinRound;
  const Case cases[] = {{"translucent", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), false, 0},
                        {"faint, round frame", 0x30208040u, round, false, 0},
                        {"crossed", 0x7D4FC3F7u, grphcs::PenSpec(0xFF000000u, 1), true, 0},
                        {"two colours by turns", 0x7D4FC3F7u, round, true, 25},
                        {"wide frame", 0x7D4FC3F7u, grphcs::PenSpec(0xC0000000u, 3), true, 0},
                        {"opaque", 0xFF336699u, grphcs::PenSpec(0xFF000000u, 1), true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> pixels =
        grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
    SettledFaceRows rows(pixels.get());
    ASSERT_TRUE(rows.active());
    drawFaces(pixels.get(), &rows, c);
    EXPECT_GT(rows.rowsLeftOut(), 0);
    com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(kSize);
    drawFaces(whole.get(), nullptr, c);
    const test::RasterDifference difference =
        test::rasterDifference(whole.get(), pixels.get(), kSize);
    EXPECT_EQ(difference.largest, 0);
    EXPECT_EQ(difference.differing, 0);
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

}  // namespace
}  // namespace chart
