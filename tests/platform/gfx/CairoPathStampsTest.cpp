// Small opaque path fills, which the Cairo target writes through stamps of their coverage, against
// Cairo's own fill of each path: no channel of any pixel may differ, where outlines come back a
// whole number of pixels away (the stamp is written again) and where each is new.
#include "platform/grphcs/CairoGraphics.h"

#include "common/RasterDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 300;
constexpr int32_t kHeight = 200;

/// A slanted face of a 3-D bar: a parallelogram pushed back by depth, its corners on Cairo's
/// fixed point where fixed, else anywhere.
std::vector<PointF> face(float x, float y, float length, float depth, bool fixed) {
  const auto snap = [fixed](float v) { return fixed ? std::nearbyint(v * 256.0f) / 256.0f : v; };
  return {{snap(x), snap(y)},
          {snap(x + depth), snap(y - depth)},
          {snap(x + length + depth), snap(y - depth)},
          {snap(x + length), snap(y)}};
}

TEST(CairoPathStampsTest, SmallOpaquePathFillsLeaveThePixelsCairoFillsLeave) {
  const struct {
    const char* name;
    uint32_t color;
    int32_t mode;
    bool fixed;    // corners on the fixed point, so that many outlines recur
    bool boxed;    // under a clip box within the picture
    bool curved;   // each path an ellipse as well
    float length;  // of the faces; beyond 64 pixels none is stamped
  } cases[] = {
      {"faces on the fixed point", 0xFF2DB4FFu, kFillModeWinding, true, false, false, 12.0f},
      {"faces anywhere", 0xFF2DB4FFu, kFillModeWinding, false, false, false, 12.0f},
      {"alternate under a box", 0xFFE03C31u, kFillModeAlternate, true, true, false, 30.0f},
      {"curves", 0xFF2E8B57u, kFillModeWinding, true, false, true, 8.0f},
      {"translucent", 0x802DB4FFu, kFillModeWinding, true, false, false, 12.0f},
      {"too long to stamp", 0xFF2DB4FFu, kFillModeWinding, true, true, false, 90.0f},
  };
  const core::Rect box(31, 17, 262, 181);
  const CairoGraphics::Options cairoFills{true, false, true, false};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> drawn = CairoGraphics::create(core::Size(kWidth, kHeight));
    com::ComPtr<IGraphics> plain = CairoGraphics::create(core::Size(kWidth, kHeight), cairoFills);
    const BrushSpec grey(0xFF808080u), brush(c.color);
    uint32_t state = 7;
    const auto next = [&state](uint32_t range) {
      state = state * 214013u + 2531011u;
      return (state >> 8) % range;
    };
    for (IGraphics* canvas : {drawn.get(), plain.get()}) {
      state = 7;
      ASSERT_EQ(canvas->fillRectangle(&grey, core::Rect(0, 0, kWidth / 2, kHeight), nullptr), S_OK);
      if (c.boxed) {
        ASSERT_EQ(canvas->setClip(box), S_OK);
      }
      for (int32_t i = 0; i < 4000; ++i) {
        // Faces a 256th of a pixel apart down a row, over the picture and past its edges,
        // the same outlines again a whole number of pixels away.
        const float x = static_cast<float>(next(kWidth)) - 20.0f + (i % 7) * 0.3f;
        const float y = static_cast<float>(next(kHeight + 20)) - 10.0f + (i % 256) / 256.0f;
        const std::vector<PointF> corners = face(x, y, c.length, 10.0f, c.fixed);
        com::ComPtr<GraphicsPath> path;
        ASSERT_EQ(canvas->createPath(path.put()), S_OK);
        ASSERT_EQ(path->setFillMode(c.mode), S_OK);
        for (std::size_t k = 0; k < corners.size(); ++k)
          ASSERT_EQ(path->addLinePointsF(corners[k], corners[(k + 1) % corners.size()]), S_OK);
        ASSERT_EQ(path->closeFigure(), S_OK);
        if (c.curved) {
          ASSERT_EQ(
              path->addArc(static_cast<int32_t>(x), static_cast<int32_t>(y), 9, 7, 0.0, 360.0),
              S_OK);
        }
        ASSERT_EQ(canvas->fillPath(&brush, path.get(), nullptr), S_OK);
      }
    }
    const chart::test::RasterDifference difference =
        chart::test::rasterDifference(drawn.get(), plain.get(), core::Size(kWidth, kHeight));
    EXPECT_EQ(difference.largest, 0) << "no channel may change";
  }
}

}  // namespace
