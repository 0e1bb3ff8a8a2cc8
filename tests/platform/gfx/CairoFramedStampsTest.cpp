// Small opaque polygons with a frame, whose fill the Cairo target writes through a stamp of its
// coverage and whose frame it writes through a stamp of Cairo's stroke or leaves to Cairo,
// against the same outlines filled and framed by Cairo: no channel of any pixel may differ.
#include "CairoFrameStamps.h"

#include "platform/grphcs/CairoGraphics.h"

#include "common/RasterDifference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace grphcs;

/// The end face of a 3-D bar of no height: a sloped band one pixel high, pushed back by depth.
std::vector<core::Point> endFace(int32_t x, int32_t y, int32_t depth) {
  return {{x, y}, {x, y - 1}, {x + depth, y - 1 - depth}, {x + depth, y - depth}};
}

std::vector<core::Point> rhombus(int32_t x, int32_t y, int32_t r) {
  return {{x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}};
}

/// A 3-D bar's top face, long as three depths.
std::vector<core::Point> topFace(int32_t x, int32_t y, int32_t depth) {
  return {{x, y}, {x + 3 * depth, y}, {x + 4 * depth, y - depth}, {x + depth, y - depth}};
}

/// A tall 3-D bar's end face, high as three depths.
std::vector<core::Point> tallEndFace(int32_t x, int32_t y, int32_t depth) {
  return {{x, y}, {x, y - 3 * depth}, {x + depth, y - 4 * depth}, {x + depth, y - depth}};
}

/// A quad with edges of no whole slope.
std::vector<core::Point> skewed(int32_t x, int32_t y, int32_t size) {
  return {{x, y}, {x + 2 * size, y - 1}, {x + 2 * size, y - size}, {x, y - size + 1}};
}

PenSpec penOf(uint32_t color, int32_t width, uint32_t join) {
  PenSpec pen(color, width);
  pen.lineJoin = join;
  return pen;
}

struct Canvas {
  core::Size size;
  bool clipped = false;
  core::Rect clip{};
  bool aliased = false;
  Matrix transform{};
};

/// Draws count outlines, each made by next (its corners and fill), framed by the pen on a target
/// that stamps and on one where Cairo fills and frames every path, over a grey left half.
void expectCairosPixels(const Canvas& canvas, const PenSpec& pen, int32_t count,
                        const std::function<void(std::vector<core::Point>&, uint32_t&)>& next) {
  // The reference fills every path through Cairo and strokes its frame over it.
  const CairoGraphics::Options cairoFills{true, false, false, false};
  com::ComPtr<IGraphics> stamped = CairoGraphics::create(canvas.size);
  com::ComPtr<IGraphics> framed = CairoGraphics::create(canvas.size, cairoFills);
  for (IGraphics* target : {stamped.get(), framed.get()}) {
    const BrushSpec under(0xFF808080u);
    ASSERT_EQ(target->fillRectangle(
                  &under, core::Rect(0, 0, canvas.size.width / 2, canvas.size.height), nullptr),
              S_OK);
    if (canvas.clipped) {
      ASSERT_EQ(target->setClip(canvas.clip), S_OK);
    }
    if (canvas.aliased) {
      ASSERT_EQ(target->setDrawingMode(kDrawingModeAliased), S_OK);
    }
    ASSERT_EQ(target->setTransform(canvas.transform), S_OK);
  }
  std::vector<core::Point> corners;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t fill = 0;
    next(corners, fill);
    const BrushSpec brush(fill);
    ASSERT_EQ(stamped->fillPolygon(&brush, corners.data(), static_cast<int32_t>(corners.size()),
                                   kFillModeWinding, &pen),
              S_OK);
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(framed->createPath(path.put()), S_OK);
    for (std::size_t k = 0; k < corners.size(); ++k)
      ASSERT_EQ(path->addLinePoints(corners[k], corners[(k + 1) % corners.size()]), S_OK);
    ASSERT_EQ(path->closeFigure(), S_OK);
    ASSERT_EQ(framed->fillPath(&brush, path.get(), &pen), S_OK);
  }
  const chart::test::RasterDifference difference =
      chart::test::rasterDifference(stamped.get(), framed.get(), canvas.size);
  EXPECT_EQ(difference.largest, 0) << "no channel may change";
  EXPECT_EQ(difference.differing, 0);
}

/// A pseudo-random number below range, the same from run to run.
int32_t nextOf(uint32_t& seed, uint32_t range) {
  seed = seed * 1103515245u + 12345u;
  return static_cast<int32_t>((seed >> 8) % range);
}

TEST(CairoFramedStampsTest, FramedSmallPolygonsLeaveThePixelsCairosFillAndFrameLeave) {
  constexpr int32_t kWidth = 240;
  constexpr int32_t kHeight = 160;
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t seed = 12345;
    const Canvas canvas{core::Size(kWidth, kHeight), c.clipped, core::Rect(20, 10, 200, 150),
                        c.aliased, c.transform};
    expectCairosPixels(canvas, c.pen, 3000, [&](std::vector<core::Point>& corners, uint32_t& fill) {
      // Over the whole picture and past its edges, many at the same place again and over the
      // frames drawn before them.
      const int32_t x = nextOf(seed, 10) == 0 ? 100 : nextOf(seed, kWidth + 20) - 10;
      const int32_t y = nextOf(seed, kHeight + 20) - 10;
      corners =
          c.faces ? endFace(x, y, 4 + nextOf(seed, 3) * 3) : rhombus(x, y, 1 + nextOf(seed, 9));
      fill = c.fill;
    });
  }
}

TEST(CairoFramedStampsTest, StampedFramesLeaveThePixelsCairosStrokeLeavesAllOverAPicture) {
  constexpr int32_t kWidth = 1600;
  constexpr int32_t kHeight = 900;
  using Shape = std::vector<core::Point> (*)(int32_t, int32_t, int32_t);
  const struct {
    const char* name;
    Shape shape;
    PenSpec pen;
    bool clipped;
    bool aliased;
  } cases[] = {
      {"end faces, black mitred frame", endFace, penOf(0xFF000000u, 1, kJoinMiter), false, false},
      {"top faces, mitred frame", topFace, penOf(0xFF202060u, 1, kJoinMiter), false, false},
      {"tall end faces, wide frame", tallEndFace, penOf(0xFF000000u, 3, kJoinMiter), false, false},
      {"end faces, two pixels", endFace, penOf(0xFF103050u, 2, kJoinMiter), false, false},
      {"top faces, round joins", topFace, penOf(0xFF000000u, 3, kJoinRound), false, false},
      {"end faces, bevelled", endFace, penOf(0xFF000000u, 2, kJoinBevel), false, false},
      {"end faces under a clip box", endFace, penOf(0xFF000000u, 1, kJoinMiter), true, false},
      {"top faces, aliased", topFace, penOf(0xFF000000u, 1, kJoinMiter), false, true},
      {"rhombi", rhombus, penOf(0xFF000000u, 1, kJoinMiter), false, false},
      {"skewed quads", skewed, penOf(0xFF000000u, 1, kJoinMiter), false, false},
      {"end faces, translucent frame", endFace, penOf(0x80000000u, 1, kJoinMiter), false, false},
  };
  const uint32_t fills[] = {0xFF1E90FFu, 0xFFE03C31u, 0xFF2E8B57u};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t seed = 2024;
    const Canvas canvas{core::Size(kWidth, kHeight), c.clipped, core::Rect(20, 10, 1500, 850),
                        c.aliased, Matrix{}};
    expectCairosPixels(canvas, c.pen, 6000, [&](std::vector<core::Point>& corners, uint32_t& fill) {
      // Far from the origin too, where a stroke's rounding would first show; many at the same
      // place again.
      const int32_t x =
          nextOf(seed, 8) == 0 ? 800 + nextOf(seed, 3) : nextOf(seed, kWidth + 40) - 20;
      const int32_t y = nextOf(seed, 8) == 0 ? 450 : nextOf(seed, kHeight + 40) - 20;
      corners = c.shape(x, y, 2 + nextOf(seed, 10));
      fill = fills[nextOf(seed, 3)];
    });
  }
}

TEST(CairoFramedStampsTest, OnlyFramesWhoseMitresFallOnTheGridAreStamped) {
  const struct {
    const char* name;
    std::vector<core::Point> corners;
    bool stamped;
  } cases[] = {
      {"end face", endFace(10, 10, 6), true},
      {"top face", topFace(10, 10, 6), true},
      {"box", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, true},
      {"diagonals meeting", rhombus(10, 10, 4), false},
      {"skewed edge", skewed(10, 10, 4), false},
      {"a corner twice", {{0, 0}, {5, 0}, {5, 0}, {0, 5}}, false},
      {"two corners", {{0, 0}, {5, 5}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameStamps::movesWhole(c.corners.data(), c.corners.size()), c.stamped);
  }
  FrameStamps stamps;
  core::Point corner;
  const std::vector<core::Point> face = endFace(100, 100, 8);
  const FillStamp* first = stamps.find(face.data(), face.size(), PenSpec(0xFF000000u, 1),
                                       CAIRO_ANTIALIAS_DEFAULT, 0.1, corner);
  ASSERT_NE(first, nullptr);
  const std::vector<core::Point> moved = endFace(137, 61, 8);
  core::Point movedCorner;
  EXPECT_EQ(stamps.find(moved.data(), moved.size(), PenSpec(0xFF000000u, 1),
                        CAIRO_ANTIALIAS_DEFAULT, 0.1, movedCorner),
            first);
  EXPECT_EQ(movedCorner.x - corner.x, 37);
  EXPECT_EQ(movedCorner.y - corner.y, -39);
  // Stamps are written in an opaque colour: a translucent pen is left to Cairo.
  EXPECT_EQ(stamps.find(face.data(), face.size(), PenSpec(0x80000000u, 1), CAIRO_ANTIALIAS_DEFAULT,
                        0.1, corner),
            nullptr);
}

}  // namespace
