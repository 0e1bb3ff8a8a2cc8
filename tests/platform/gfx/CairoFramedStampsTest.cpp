// Small opaque polygons with a frame, whose fill the Cairo target writes through a stamp of its
// coverage before Cairo strokes the frame over it, against the same outlines filled and framed by
// Cairo: no channel of any pixel may differ.
#include "platform/grphcs/CairoGraphics.h"

#include "common/RasterDifference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 240;
constexpr int32_t kHeight = 160;

/// The end face of a 3-D bar of no height: a sloped band one pixel high, pushed back by depth.
std::vector<core::Point> endFace(int32_t x, int32_t y, int32_t depth) {
  return {{x, y}, {x, y - 1}, {x + depth, y - 1 - depth}, {x + depth, y - depth}};
}

std::vector<core::Point> rhombus(int32_t x, int32_t y, int32_t r) {
  return {{x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}};
}

TEST(CairoFramedStampsTest, FramedSmallPolygonsLeaveThePixelsCairosFillAndFrameLeave) {
  const struct {
    const char* name;
    bool faces;  // end faces of bars, else rhombi
    uint32_t fill;
    PenSpec pen;
    bool clipped;
    bool aliased;
    Matrix transform;
  } cases[] = {
      {"end faces, black frame", true, 0xFF1E90FFu, PenSpec(0xFF000000u, 1), false, false,
       Matrix{}},
      {"end faces under a clip box", true, 0xFFE03C31u, PenSpec(0xFF202020u, 1), true, false,
       Matrix{}},
      {"end faces moved by whole pixels", true, 0xFF2E8B57u, PenSpec(0xFF000000u, 1), false, false,
       Matrix::translation(7.0f, -3.0f)},
      {"rhombi, wide frame", false, 0xFF1E90FFu, PenSpec(0xFF000000u, 3), false, false, Matrix{}},
      {"rhombi, translucent frame", false, 0xFFE03C31u, PenSpec(0x80000000u, 1), false, false,
       Matrix{}},
      {"rhombi, translucent fill", false, 0x802E8B57u, PenSpec(0xFF000000u, 1), false, false,
       Matrix{}},
      {"rhombi, aliased", false, 0xFF1E90FFu, PenSpec(0xFF000000u, 1), false, true, Matrix{}},
      {"rhombi, scaled", false, 0xFF1E90FFu, PenSpec(0xFF000000u, 1), false, false,
       Matrix{1.5f, 0.0f, 0.0f, 1.25f, 0.5f, 0.25f}},
  };
  // The reference fills every path through Cairo and strokes its frame over it.
  const CairoGraphics::Options cairoFills{true, false, false, false};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> stamped = CairoGraphics::create(core::Size(kWidth, kHeight));
    com::ComPtr<IGraphics> framed = CairoGraphics::create(core::Size(kWidth, kHeight), cairoFills);
    for (IGraphics* canvas : {stamped.get(), framed.get()}) {
      const BrushSpec under(0xFF808080u);
      ASSERT_EQ(canvas->fillRectangle(&under, core::Rect(0, 0, kWidth / 2, kHeight), nullptr),
                S_OK);
      if (c.clipped) {
        ASSERT_EQ(canvas->setClip(core::Rect(20, 10, 200, 150)), S_OK);
      }
      if (c.aliased) {
        ASSERT_EQ(canvas->setDrawingMode(kDrawingModeAliased), S_OK);
      }
      ASSERT_EQ(canvas->setTransform(c.transform), S_OK);
    }
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int32_t>((seed >> 8) % range);
    };
    const BrushSpec brush(c.fill);
    for (int32_t i = 0; i < 3000; ++i) {
      // Over the whole picture and past its edges, many at the same place again and over the
      // frames drawn before them.
      const int32_t x = next(10) == 0 ? 100 : next(kWidth + 20) - 10;
      const int32_t y = next(kHeight + 20) - 10;
      const std::vector<core::Point> corners =
          c.faces ? endFace(x, y, 4 + next(3) * 3) : rhombus(x, y, 1 + next(9));
      ASSERT_EQ(stamped->fillPolygon(&brush, corners.data(), static_cast<int32_t>(corners.size()),
                                     kFillModeWinding, &c.pen),
                S_OK);
      com::ComPtr<GraphicsPath> path;
      ASSERT_EQ(framed->createPath(path.put()), S_OK);
      for (std::size_t k = 0; k < corners.size(); ++k)
        ASSERT_EQ(path->addLinePoints(corners[k], corners[(k + 1) % corners.size()]), S_OK);
      ASSERT_EQ(path->closeFigure(), S_OK);
      ASSERT_EQ(framed->fillPath(&brush, path.get(), &c.pen), S_OK);
    }
    const chart::test::RasterDifference difference =
        chart::test::rasterDifference(stamped.get(), framed.get(), core::Size(kWidth, kHeight));
    EXPECT_EQ(difference.largest, 0) << "no channel may change";
    EXPECT_EQ(difference.differing, 0);
  }
}

}  // namespace
