// A dense area's outline, filled and framed by one pen: its strips leave out the risers that a
// cover held to the sides of whole pixels finds covered. Against the same outline stroked with
// the segments that the cover with margins on every side keeps, no channel may differ.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 400;
constexpr int32_t kHeight = 300;

/// An area's outline over a measured series, closed along its baseline: a slow wave with noise of
/// some thirty pixels, points a pixel column; on whole pixels where the classic drawing rounds
/// them, with a jump where the values leap by more than the noise.
com::ComPtr<GraphicsPath> areaOutline(int32_t points, bool wholePixels, bool jump) {
  com::ComPtr<GraphicsPath> path = PathObject::create();
  const double left = 12.0, right = 388.0, base = 285.0;
  PointF previous;
  for (int32_t i = 0; i < points; ++i) {
    const double noise = std::fmod(std::fabs(std::sin(i * 12.9898) * 43758.5453), 1.0);
    double x = left + (right - left) * i / (points - 1);
    double y = 150.0 - 70.0 * std::sin(0.0004 * i) - 30.0 * noise;
    if (jump && i > points / 2) y -= 90.0;
    if (wholePixels) {
      x = std::round(x);
      y = std::round(y);
    }
    const PointF point(static_cast<float>(x), static_cast<float>(y));
    if (i > 0) path->addLinePointsF(previous, point);
    previous = point;
  }
  const PointF corner(previous.x, static_cast<float>(base));
  path->addLinePointsF(previous, corner);
  path->addLinePointsF(corner,
                       PointF(static_cast<float>(std::round(left)), static_cast<float>(base)));
  path->closeFigure();
  return path;
}

uint32_t largestChannelApart(IGraphics* a, IGraphics* b) {
  const CairoGraphics* left = CairoGraphics::from(a);
  const CairoGraphics* right = CairoGraphics::from(b);
  uint32_t largest = 0;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint32_t p = left->pixel(x, y), q = right->pixel(x, y);
      for (int32_t shift = 0; shift < 32; shift += 8)
        largest = std::max<uint32_t>(
            largest, static_cast<uint32_t>(std::abs(static_cast<int32_t>((p >> shift) & 0xFFu) -
                                                    static_cast<int32_t>((q >> shift) & 0xFFu))));
    }
  return largest;
}

TEST(CairoOutlineRisersTest, ADenseAreaFramedByItsPenKeepsThePixelsOfTheMarginCover) {
  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t color;
    bool wholePixels;
    bool jump;
    bool clipped;  // under a clip box that cuts the outline
    Matrix transform = Matrix{};
  } cases[] = {
      {"pen 1, round joins, whole pixels", 1.0f, kJoinRound, 0xFF2DB4FFu, true, false, false},
      {"pen 1, miter joins, whole pixels", 1.0f, kJoinMiter, 0xFF2DB4FFu, true, false, false},
      {"pen 1, round joins, translucent", 1.0f, kJoinRound, 0x802DB4FFu, true, false, false},
      {"pen 1, round joins, a jump", 1.0f, kJoinRound, 0xFFFF0000u, true, true, false},
      {"pen 1, round joins, under a clip", 1.0f, kJoinRound, 0xFF2DB4FFu, true, false, true},
      {"pen 2, miter joins, whole pixels", 2.0f, kJoinMiter, 0xC0FF0000u, true, false, false},
      {"pen 3, bevel joins, whole pixels", 3.0f, kJoinBevel, 0xFF2DB4FFu, true, false, false},
      {"pen 1, round joins, values between pixels", 1.0f, kJoinRound, 0xFF2DB4FFu, false, false,
       false},
      {"pen 1, round joins, mirrored", 1.0f, kJoinRound, 0xFF2DB4FFu, true, false, false,
       Matrix{-1.0f, 0.0f, 0.0f, 1.0f, 400.0f, 0.0f}},
      {"pen 2, miter joins, at half the size", 2.0f, kJoinMiter, 0xFF2DB4FFu, true, false, false,
       Matrix{0.5f, 0.0f, 0.0f, 0.5f, 100.0f, 75.0f}},
  };
  for (const auto& c : cases) {
    for (const int32_t points : {12000, 60000}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << points << " points");
      const com::ComPtr<GraphicsPath> path = areaOutline(points, c.wholePixels, c.jump);
      ASSERT_GT(static_cast<std::size_t>(points), cairopaint::kStripMinimumSegments);
      PenSpec pen(c.color, 1);
      pen.width = c.width;
      pen.lineJoin = c.join;
      const BrushSpec white(0xFFFFFFFFu), brush(c.color);
      com::ComPtr<IGraphics> fewer = CairoGraphics::create(core::Size(kWidth, kHeight));
      com::ComPtr<IGraphics> margins = CairoGraphics::create(core::Size(kWidth, kHeight));
      for (IGraphics* canvas : {fewer.get(), margins.get()}) {
        ASSERT_EQ(canvas->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
        ASSERT_EQ(canvas->setTransform(c.transform), S_OK);
        if (c.clipped) {
          ASSERT_EQ(canvas->setClip(core::Rect(31, 40, 371, 262)), S_OK);
        }
      }
      ASSERT_EQ(fewer->fillPath(&brush, path.get(), &pen), S_OK);
      {
        const cairopaint::StrokesUnderMarginsAlone marginsAlone;
        ASSERT_EQ(margins->fillPath(&brush, path.get(), &pen), S_OK);
      }
      EXPECT_EQ(largestChannelApart(fewer.get(), margins.get()), 0u);
    }
  }
}

}  // namespace
