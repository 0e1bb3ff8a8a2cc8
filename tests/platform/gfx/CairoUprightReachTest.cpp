// A dense outline whose values crowd hundreds to a pixel column: the strips of its stroke leave
// out the risers inside a column run by the reach of their pen around them alone. Against the
// same outline stroked with the segments that a square cap's corner around every end leaves,
// no pixel may differ in any channel.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "GraphicsTestSupport.h"
#include "PathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 240;

/// How an outline's values run.
enum class Values {
  Noise,       // a slow wave under noise of some forty pixels
  WideNoise,   // the same under noise of some eighty
  Repeats,     // the same, each value twice or more (risers of no length)
  Steps,       // long flat runs between jumps
  HalfPixels,  // the noise on half pixels
};

/// An area's outline (closed along its baseline) or its line alone, points spread over the
/// width and rounded to whole pixels as the classic drawing rounds them, but for HalfPixels.
com::ComPtr<GraphicsPath> denseOutline(int32_t points, Values values, bool closed, uint32_t seed) {
  gfxtest::Noise noise(seed);
  com::ComPtr<GraphicsPath> path = PathObject::create();
  const double left = 10.0, right = 310.0, base = 228.0;
  PointF previous;
  double held = 120.0;
  for (int32_t i = 0; i < points; ++i) {
    const double x = std::round(left + (right - left) * i / (points - 1));
    double y = 120.0 - 50.0 * std::sin(0.0003 * i);
    switch (values) {
      case Values::Noise:
        y += noise.next(80) - 40;
        break;
      case Values::WideNoise:
        y += noise.next(160) - 80;
        break;
      case Values::Repeats:
        if (i % 3 != 0) y = held;
        y += i % 3 == 0 ? noise.next(80) - 40 : 0;
        held = y;
        break;
      case Values::Steps:
        if (noise.next(400) == 0) held = 40.0 + noise.next(150);
        y = held;
        break;
      case Values::HalfPixels:
        y += (noise.next(160) - 80) * 0.5;
        break;
    }
    const double shown = values == Values::HalfPixels ? std::round(y * 2.0) * 0.5 : std::round(y);
    const PointF point(static_cast<float>(x), static_cast<float>(shown));
    if (i > 0) path->addLinePointsF(previous, point);
    previous = point;
  }
  if (closed) {
    const PointF corner(previous.x, static_cast<float>(base));
    path->addLinePointsF(previous, corner);
    path->addLinePointsF(corner, PointF(static_cast<float>(left), static_cast<float>(base)));
    path->closeFigure();
  }
  return path;
}

TEST(CairoUprightReachTest, RisersLeftOutByTheirPensReachKeepThePixelsOfTheCornersReach) {
  const struct {
    const char* name;
    float width;
    uint32_t join;
    uint32_t cap;
    uint32_t color;
    Values values;
    bool filled;   // an area filled and framed by one pen, else its line stroked alone
    bool clipped;  // under a clip box that cuts the outline
    Matrix transform = Matrix{};
  } cases[] = {
      {"pen 1, round joins", 1.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu, Values::Noise, true, false},
      {"pen 1, round joins, flat ends", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, Values::Noise,
       true, false},
      {"pen 1, round joins, wide noise", 1.0f, kJoinRound, kCapSquare, 0xFF2DB4FFu,
       Values::WideNoise, true, false},
      {"pen 1, round joins, flat ends, wide noise", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       Values::WideNoise, true, false},
      {"pen 1, round joins, translucent", 1.0f, kJoinRound, kCapFlat, 0x802DB4FFu, Values::Noise,
       true, false},
      {"pen 1, bevel joins", 1.0f, kJoinBevel, kCapFlat, 0xFF2DB4FFu, Values::Noise, true, false},
      {"pen 1, round joins, repeated values", 1.0f, kJoinRound, kCapFlat, 0xFFFF0000u,
       Values::Repeats, true, false},
      {"pen 1, round joins, steps", 1.0f, kJoinRound, kCapFlat, 0xFFFF0000u, Values::Steps, true,
       false},
      {"pen 1, round joins, half pixels", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       Values::HalfPixels, true, false},
      {"pen 1, round joins, under a clip", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, Values::Noise,
       true, true},
      {"pen 2, round joins", 2.0f, kJoinRound, kCapFlat, 0xC0FF0000u, Values::Noise, true, false},
      {"pen 3, round joins", 3.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, Values::Noise, true, false},
      {"pen 1, line, square ends", 1.0f, kJoinRound, kCapSquare, 0xFF000000u, Values::Noise, false,
       false},
      {"pen 1, line, round ends", 1.0f, kJoinRound, kCapRound, 0xFF000000u, Values::Repeats, false,
       false},
      {"pen 1, round joins, mirrored", 1.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu, Values::Noise, true,
       false, Matrix{-1.0f, 0.0f, 0.0f, 1.0f, 320.0f, 0.0f}},
      {"pen 2, round joins, at half the size", 2.0f, kJoinRound, kCapFlat, 0xFF2DB4FFu,
       Values::Noise, true, false, Matrix{0.5f, 0.0f, 0.0f, 0.5f, 80.0f, 60.0f}},
  };
  uint32_t seed = 7;
  for (const auto& c : cases) {
    for (const int32_t points : {20000, 80000}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << points << " points");
      const com::ComPtr<GraphicsPath> path = denseOutline(points, c.values, c.filled, seed++);
      ASSERT_GT(static_cast<std::size_t>(points), cairopaint::kStripMinimumSegments);
      PenSpec pen(c.color, 1);
      pen.width = c.width;
      pen.lineJoin = c.join;
      pen.startCap = pen.endCap = c.cap;
      const BrushSpec white(0xFFFFFFFFu), brush(c.color);
      com::ComPtr<IGraphics> tight = CairoGraphics::create(core::Size(kWidth, kHeight));
      com::ComPtr<IGraphics> corners = CairoGraphics::create(core::Size(kWidth, kHeight));
      for (IGraphics* canvas : {tight.get(), corners.get()}) {
        ASSERT_EQ(canvas->fillRectangle(&white, core::Rect(0, 0, kWidth, kHeight), nullptr), S_OK);
        ASSERT_EQ(canvas->setTransform(c.transform), S_OK);
        if (c.clipped) {
          ASSERT_EQ(canvas->setClip(core::Rect(31, 40, 291, 212)), S_OK);
        }
      }
      const auto draw = [&](IGraphics* canvas) {
        return c.filled ? canvas->fillPath(&brush, path.get(), &pen)
                        : canvas->drawPath(&pen, path.get());
      };
      ASSERT_EQ(draw(tight.get()), S_OK);
      {
        const cairopaint::ReachOfUprightsByCorners byCorners;
        ASSERT_EQ(draw(corners.get()), S_OK);
      }
      EXPECT_EQ(gfxtest::differingPixels(CairoGraphics::from(tight.get())->contentSurface(),
                                         CairoGraphics::from(corners.get())->contentSurface()),
                0)
          << "no pixel may change";
    }
  }
}

}  // namespace
