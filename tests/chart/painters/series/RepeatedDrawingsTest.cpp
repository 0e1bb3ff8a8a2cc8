// Drawings repeated just as they were, left out once a repeat changed no pixel: every pixel as
// when each is drawn (the bar painter's use is in DenseThreeDPaintersTest).
#include "painters/series/RepeatedDrawings.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/RasterDifference.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {
namespace {

const core::Size kSize(120, 90);

struct Quad {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const Quad&, const Quad&) = default;
};

/// A 3-D bar at (x, y): its body framed and its top face, whose sloped edges are smoothed.
void drawQuad(grphcs::IGraphics* target, const Quad& q) {
  const grphcs::BrushSpec body(0xFF4FC3F7u), lighter(0xFF8FD8FAu);
  const grphcs::PenSpec frame(0xFF202020u, 1);
  target->fillRectangle(&body, core::Rect(q.x, q.y, q.x + 40, q.y + 4), &frame);
  const core::Point top[4] = {
      {q.x, q.y}, {q.x + 39, q.y}, {q.x + 49, q.y - 10}, {q.x + 10, q.y - 10}};
  target->fillPolygon(&lighter, top, 4, 1, &frame);
}

/// Runs of one bar repeated, a few places by turns, a line across now and then;
/// through drawings when given. Gives how many drawings only recorded.
int32_t drawQuads(grphcs::IGraphics* target, RepeatedDrawings<Quad>* drawings) {
  const grphcs::PenSpec crossing(0xFFE04010u, 1);
  int32_t recorded = 0;
  for (int32_t k = 0; k < 400; ++k) {
    const Quad q{10 + 6 * ((k / 50) % 4), 20 + 9 * ((k / 50) % 3)};
    if (drawings) {
      drawings->paint(
          q, core::Rect(q.x - 8, q.y - 18, q.x + 58, q.y + 12), [&] { drawQuad(target, q); },
          [&] { ++recorded; });
    } else {
      drawQuad(target, q);
    }
    if (k % 70 == 69) {
      target->drawLineXY(&crossing, 0, 20, 120, 60);
      if (drawings) drawings->forget();
    }
  }
  return recorded;
}

TEST(RepeatedDrawingsTest, RepeatsLeftOutOnceOneChangedNoPixelLeaveEveryPixelAsDrawn) {
  com::ComPtr<grphcs::IGraphics> pixels =
      grphcs::CairoGraphics::create(kSize, grphcs::CairoGraphics::Options{false, false});
  RepeatedDrawings<Quad> drawings(pixels.get());
  ASSERT_TRUE(drawings.active());
  const int32_t recorded = drawQuads(pixels.get(), &drawings);
  EXPECT_GT(recorded, 0);
  EXPECT_EQ(recorded, drawings.leftOut());
  com::ComPtr<grphcs::IGraphics> whole = grphcs::CairoGraphics::create(kSize);
  drawQuads(whole.get(), nullptr);
  const test::RasterDifference difference =
      test::rasterDifference(whole.get(), pixels.get(), kSize);
  EXPECT_EQ(difference.largest, 0);
  EXPECT_EQ(difference.differing, 0);
  // A target that keeps its recording draws every repeat.
  EXPECT_FALSE(RepeatedDrawings<Quad>(whole.get()).active());
}

}  // namespace
}  // namespace chart
