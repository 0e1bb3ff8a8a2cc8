#include "CairoSettledFills.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CairoStrokeStamps.h"
#include "CairoTranslucentStamps.h"
#include "GraphicsTestSupport.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/Pen.h"

namespace {

using namespace grphcs;

/// The same pseudo-random draws on every run, each below range.
struct Draws {
  uint32_t seed;
  int32_t operator()(uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % range);
  }
};

struct PyramidCase {
  const char* name;
  uint32_t color;
  PenSpec pen;
  /// How far the footprint moves along its diagonal every few solids, and how wide it is.
  int32_t width;
  /// Something else drawn now and then among the solids.
  bool interleaves;
  bool clipped;
};

/// Solids drawn as the pyramid graph draws them, one after another on nearly one footprint:
/// the base seen edge on, the front face, the two sides seen edge on, the back face; heights at
/// random, so that the frames of low pyramids cross the faces of high ones.
void drawPyramids(IGraphics* target, const PyramidCase& c, int32_t count) {
  const BrushSpec brush(c.color);
  const BrushSpec lighter((c.color & 0xFF000000u) | 0x00A0D0F0u);
  const BrushSpec ground(0xFFFFFFFFu);
  const BrushSpec band(0x80204080u);
  ASSERT_EQ(target->fillRectangle(&ground, core::Rect(0, 0, 400, 300), nullptr), S_OK);
  ASSERT_EQ(target->fillRectangle(&band, core::Rect(0, 120, 400, 160), nullptr), S_OK);
  if (c.clipped) {
    ASSERT_EQ(target->setClip(core::Rect(20, 60, 380, 280)), S_OK);
  }
  Draws next{7};
  for (int32_t i = 0; i < count; ++i) {
    const int32_t step = i / 6;
    const int32_t x1 = 40 + step / 3, y1 = 250 - step / 2;
    const int32_t x2 = x1 + (i % 5 == 0 ? 1 : 0), y2 = y1 + (i % 7 == 0 ? 1 : 0);
    const int32_t x1Far = x1 + c.width, x2Far = x2 + c.width;
    const core::Point apex((x1 + x1Far) / 2, y1 - 60 - next(120));
    const core::Point base[4] = {{x2, y2}, {x2Far, y2}, {x1Far, y1}, {x1, y1}};
    const core::Point front[4] = {base[3], base[2], apex, apex};
    const core::Point start[4] = {base[3], base[0], apex, apex};
    const core::Point end[4] = {base[2], base[1], apex, apex};
    const core::Point back[4] = {base[0], base[1], apex, apex};
    ASSERT_EQ(target->fillPolygon(&brush, base, 4, kFillModeWinding, &c.pen), S_OK);
    ASSERT_EQ(target->fillPolygon(&brush, front, 4, kFillModeWinding, &c.pen), S_OK);
    ASSERT_EQ(target->fillPolygon(&lighter, start, 4, kFillModeWinding, &c.pen), S_OK);
    ASSERT_EQ(target->fillPolygon(&lighter, end, 4, kFillModeWinding, &c.pen), S_OK);
    ASSERT_EQ(target->fillPolygon(&brush, back, 4, kFillModeWinding, &c.pen), S_OK);
    if (c.interleaves && i % 3 == 1) {
      // A box and a line across the faces, and a small fill of another colour.
      const BrushSpec other(0x90E03C31u);
      const core::Point wedge[3] = {{x1 + 200, y1 - 20}, {x1 + 240, y1 - 30}, {x1 + 210, y1 - 60}};
      ASSERT_EQ(
          target->fillRectangle(&other, core::Rect(x1 + 140, y1 - 60, x1 + 160, y1 - 10), nullptr),
          S_OK);
      ASSERT_EQ(target->drawLineXY(&c.pen, x1, y1 - 100, x1Far, y1 - 30), S_OK);
      ASSERT_EQ(target->fillPolygon(&other, wedge, 3, kFillModeWinding, nullptr), S_OK);
    }
  }
}

// Dense pyramids lay their large translucent faces over one another: written through
// SettledFills, the pixels already settled under a face are left out, and frames
// that come again are blended through their stroke stamps; filled and stroked by Cairo each
// time, every pixel is blended. Both must leave the same premultiplied pixels.
TEST(CairoSettledFillsTest, DensePyramidsLeaveThePixelsOfCairosFills) {
  const PyramidCase cases[] = {
      {"opaque black frames", 0x964CC8FFu, PenSpec(0xFF000000u, 1), 300, false, false},
      {"frames of the face's colour", 0x964CC8FFu, PenSpec(0x964CC8FFu, 1), 280, false, false},
      {"faint, wide pen", 0x3C2E8B57u, PenSpec(0xFF203040u, 3), 320, false, false},
      {"other drawing among them", 0xB42DB4FFu, PenSpec(0xFF000000u, 1), 300, true, false},
      {"clip of whole pixels", 0x964CC8FFu, PenSpec(0xFF000000u, 1), 300, false, true},
      {"translucent frames under a clip", 0x964CC8FFu, PenSpec(0x964CC8FFu, 1), 300, false, true},
      {"translucent frames among other drawing", 0xB42DB4FFu, PenSpec(0xB42D80C0u, 1), 300, true,
       false},
  };
  for (const PyramidCase& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGraphics> settled = CairoGraphics::create(core::Size(400, 300));
    com::ComPtr<IGraphics> byCairo = CairoGraphics::create(core::Size(400, 300));
    drawPyramids(settled.get(), c, 240);
    {
      const cairopaint::FillsSettledByCairo whole;
      const cairopaint::StrokesByCairo stroked;
      drawPyramids(byCairo.get(), c, 240);
    }
    CairoGraphics* written = CairoGraphics::from(settled.get());
    CairoGraphics* filled = CairoGraphics::from(byCairo.get());
    EXPECT_EQ(gfxtest::differingPixels(written->contentSurface(), filled->contentSurface()), 0)
        << "no pixel may change";
    EXPECT_GT(written->settledPixelsLeftOut(), 0) << "the faces settle";
    EXPECT_EQ(filled->settledPixelsLeftOut(), 0);
    EXPECT_GT(written->stampedStrokes(), 0) << "the frames come again";
    EXPECT_EQ(filled->stampedStrokes(), 0);
  }
}

// SettledFills alone: a stamp written again and again over an image of every kind of pixel,
// with pixels changed between the writes and told of (a box, a stroke, everything), against a
// blend of every covered pixel each time.
TEST(CairoSettledFillsTest, WritesBlendEveryPixelThatMayChange) {
  constexpr int32_t kWidth = 64;
  constexpr int32_t kHeight = 48;
  FillStamp stamp;
  stamp.width = 40;
  stamp.height = 30;
  stamp.coverage.resize(40 * 30);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x)
      stamp.coverage[static_cast<std::size_t>(y * 40 + x)] = x < 2 || y < 1 ? 0
                                                             : x < 5
                                                                 ? static_cast<uint8_t>(40 * x + y)
                                                                 : 255;
  setRunsAndRims(stamp);
  const uint32_t color = 0x965A2D96u;  // premultiplied
  Draws next{99};
  std::vector<uint32_t> image(kWidth * kHeight);
  for (uint32_t& pixel : image) {
    const uint32_t a = static_cast<uint32_t>(next(256));
    pixel = a << 24 | static_cast<uint32_t>(next(a + 1)) << 16 |
            static_cast<uint32_t>(next(a + 1)) << 8 | static_cast<uint32_t>(next(a + 1));
  }
  std::vector<uint32_t> expected = image;
  SettledFills fills;
  const core::Point corner(10, 9);
  for (int32_t round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    fills.write(reinterpret_cast<unsigned char*>(image.data()), kWidth * 4,
                core::Size(kWidth, kHeight), stamp, corner, color);
    for (int32_t y = 0; y < stamp.height; ++y)
      for (int32_t x = 0; x < stamp.width; ++x) {
        const uint8_t coverage = stamp.coverage[static_cast<std::size_t>(y * 40 + x)];
        uint32_t& pixel =
            expected[static_cast<std::size_t>((corner.y + y) * kWidth + corner.x + x)];
        if (coverage != 0) pixel = TranslucentStamps::blendOver(color, coverage, pixel);
      }
    ASSERT_EQ(image, expected);
    // Something else draws: a pixel, a line told of as a stroke, now and then all of it.
    const int32_t x = corner.x + next(40), y = corner.y + next(30);
    for (std::vector<uint32_t>* pixels : {&image, &expected}) (*pixels)[y * kWidth + x] = 0;
    fills.forget(core::Rect(x, y, x + 1, y + 1));
    const PointF line[2] = {PointF(12.0f, 10.0f + round % 20), PointF(45.0f, 30.0f)};
    for (int32_t k = 0; k <= 33; ++k)
      for (std::vector<uint32_t>* pixels : {&image, &expected})
        (*pixels)[static_cast<std::size_t>(
            (10 + round % 20 + (k * (20 - round % 20)) / 33) * kWidth + 12 + k)] = 0xFF000000u;
    fills.forgetStroke(line, 2, false, 1, 1);
    if (round % 9 == 8) {
      for (std::vector<uint32_t>* pixels : {&image, &expected}) pixels->assign(pixels->size(), 0);
      fills.forgetAll();
    }
  }
  EXPECT_GT(fills.pixelsLeftOut(), 0);
}

// A stamp's rim blends pixels that an earlier stamp covered wholly and found settled, in the
// middle of a row: what it leaves there is no longer settled, and the next whole blend must
// reach it. Against a blend of every covered pixel each time.
TEST(CairoSettledFillsTest, RimsOverSettledPixelsAreBlendedAgain) {
  constexpr int32_t kWidth = 48;
  constexpr int32_t kHeight = 8;
  const auto stampOf = [](uint8_t rim) {
    FillStamp stamp;
    stamp.width = 30;
    stamp.height = 4;
    stamp.coverage.assign(30 * 4, 255);
    // A rim across the middle of each row.
    for (int32_t y = 0; y < 4; ++y) stamp.coverage[static_cast<std::size_t>(y * 30 + 15)] = rim;
    setRunsAndRims(stamp);
    return stamp;
  };
  const FillStamp whole = stampOf(255);
  const FillStamp rimmed = stampOf(103);
  const uint32_t color = 0x965A2D96u;  // premultiplied; a blend of 103 unsettles its red
  std::vector<uint32_t> image(kWidth * kHeight, 0xFF102030u);
  std::vector<uint32_t> expected = image;
  SettledFills fills;
  for (int32_t round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    const FillStamp& stamp = round % 8 == 7 ? rimmed : whole;
    const core::Point corner(9, 2);
    fills.write(reinterpret_cast<unsigned char*>(image.data()), kWidth * 4,
                core::Size(kWidth, kHeight), stamp, corner, color);
    for (int32_t y = 0; y < stamp.height; ++y)
      for (int32_t x = 0; x < stamp.width; ++x) {
        uint32_t& pixel =
            expected[static_cast<std::size_t>((corner.y + y) * kWidth + corner.x + x)];
        pixel = TranslucentStamps::blendOver(
            color, stamp.coverage[static_cast<std::size_t>(y * stamp.width + x)], pixel);
      }
    ASSERT_EQ(image, expected);
  }
  EXPECT_GT(fills.pixelsLeftOut(), 0);
}

}  // namespace
