#include "platform/grphcs/CairoGraphics.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace grphcs;

constexpr int32_t kSide = 100;
constexpr uint32_t kWall = 0xFF1088C0u;

/// A picture drawn through the Cairo target.
struct Canvas {
  com::ComPtr<IGraphics> graphics = CairoGraphics::create(core::Size(kSide, kSide));
  IGraphics* operator->() const { return graphics.get(); }
  uint32_t at(int32_t x, int32_t y) const {
    return CairoGraphics::from(graphics.get())->pixel(x, y);
  }
};

/// Every pixel of two pictures, every channel, alike.
void expectSamePixels(const Canvas& drawn, const Canvas& whole) {
  int64_t differing = 0;
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x)
      if (drawn.at(x, y) != whole.at(x, y) && ++differing <= 5)
        ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << drawn.at(x, y)
                      << " against " << whole.at(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(CairoUprightOutlinesTest, WallsEdgeOnWriteThePixelsOfCairosStrokeOfTheirFrames) {
  // Walls as a dense honeycomb draws them: from a sloping base up to the value and back to the
  // base under the point before, thousands to a row and dozens to a pixel column, some across
  // two columns, boxes of another colour among them. The second canvas strokes the frame of
  // each wall whose corners lie on one line, which is all that fillPolygon draws of it, with
  // drawPolygon; pens and settings that the short way leaves to Cairo are among the cases.
  const struct {
    const char* name;
    uint32_t join;
    float width;
    uint32_t color;
    bool across;  // walls along pixel rows rather than columns
    int clip;     // 0 none, 1 a rectangle cutting some walls, 2 a round one
  } cases[] = {
      {"mitred", kJoinMiter, 1.0f, kWall, false, 0},
      {"mitred, along rows", kJoinMiter, 1.0f, kWall, true, 0},
      {"mitred, a clip cutting walls", kJoinMiter, 1.0f, kWall, false, 1},
      {"mitred, a round clip", kJoinMiter, 1.0f, kWall, false, 2},
      {"mitred, two pixels", kJoinMiter, 2.0f, kWall, false, 0},
      {"round joins", kJoinRound, 1.0f, kWall, false, 0},
      {"bevelled", kJoinBevel, 1.0f, kWall, false, 0},
      {"translucent", kJoinMiter, 1.0f, 0x801088C0u, false, 0},
  };
  constexpr int32_t kWalls = 6000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas batched, stroked;
    for (const Canvas* canvas : {&batched, &stroked}) {
      if (c.clip == 1) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(5, 20, 95, 90)), S_OK);
      }
      if (c.clip == 2) {
        com::ComPtr<GraphicsPath> circle;
        ASSERT_EQ((*canvas)->createPath(circle.put()), S_OK);
        circle->addArc(5, 5, 90, 90, 0.0, 360.0);
        ASSERT_EQ((*canvas)->setClipPath(circle.get(), kClipReplace), S_OK);
      }
    }
    PenSpec pen(c.color, 1);
    pen.width = c.width;
    pen.lineJoin = c.join;
    const BrushSpec brush(c.color);
    const BrushSpec box(0xFF804000u);
    auto place = [&](int32_t along, int32_t height) {
      return c.across ? core::Point(height, along) : core::Point(along, height);
    };
    core::Point before, beforeBase;
    for (int32_t k = 0; k < kWalls; ++k) {
      const double noise = std::fmod(std::sin(k * 12.9898) * 43758.5453, 1.0);
      const int32_t along = 4 + k * 92 / kWalls;
      const int32_t base = 96 - k * 10 / kWalls;
      const int32_t top = 50 - static_cast<int32_t>(30.0 * std::sin(0.002 * k) + 15.0 * noise);
      const core::Point v = place(along, top), vBase = place(along, base);
      if (k > 0) {
        const core::Point wall[4] = {vBase, v, before, beforeBase};
        ASSERT_EQ(batched->fillPolygon(&brush, wall, 4, 1, &pen), S_OK);
        const bool edgeOn = c.across ? v.y == before.y : v.x == before.x;
        if (edgeOn) {
          ASSERT_EQ(stroked->drawPolygon(&pen, wall, 4), S_OK);
        } else {
          ASSERT_EQ(stroked->fillPolygon(&brush, wall, 4, 1, &pen), S_OK);
        }
      }
      before = v;
      beforeBase = vBase;
      if (k % 700 == 11) {
        const core::Rect r(along - 3, top - 4, along + 4, top + 6);
        ASSERT_EQ(batched->fillRectangle(&box, r, nullptr), S_OK);
        ASSERT_EQ(stroked->fillRectangle(&box, r, nullptr), S_OK);
      }
    }
    expectSamePixels(batched, stroked);
  }
}

TEST(CairoUprightOutlinesTest, AWallEdgeOnIsCairosStrokeOfItsOutline) {
  // Against Cairo itself: the outline stroked with a mitred pen of one pixel, on pixel centres,
  // as the target strokes frames. Ends that the wall turns back at, runs straight on through,
  // or reaches twice; a wall of one point, which draws nothing.
  const std::vector<std::vector<core::Point>> walls = {
      {{5, 30}, {5, 10}, {5, 12}, {5, 31}}, {{5, 30}, {5, 10}, {5, 8}, {5, 30}},
      {{5, 30}, {5, 10}, {5, 10}, {5, 30}}, {{5, 10}, {5, 30}, {5, 31}, {5, 12}},
      {{5, 30}, {5, 5}, {5, 20}, {5, 29}},  {{5, 30}, {5, 30}, {5, 30}, {5, 30}},
      {{3, 7}, {40, 7}, {38, 7}, {2, 7}},   {{5, 30}, {5, 10}},
  };
  for (std::size_t i = 0; i < walls.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<core::Point>& wall = walls[i];
    Canvas batched;
    const PenSpec pen(kWall, 1);
    const BrushSpec brush(kWall);
    ASSERT_EQ(batched->fillPolygon(&brush, wall.data(), static_cast<int32_t>(wall.size()), 1, &pen),
              S_OK);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0x10 / 255.0, 0x88 / 255.0, 0xC0 / 255.0, 1.0);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10.0);
    cairo_move_to(cr, wall.front().x + 0.5, wall.front().y + 0.5);
    for (const core::Point& p : wall) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int64_t differing = 0;
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) {
        const uint32_t expected = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        // Opaque colour: the premultiplied pixel is the colour scaled by its coverage.
        const uint32_t a = expected >> 24;
        uint32_t plain = 0;
        if (a != 0) {
          plain = a << 24;
          for (int shift = 0; shift < 24; shift += 8)
            plain |= std::min<uint32_t>(255, (((expected >> shift) & 0xFF) * 255 + a / 2) / a)
                     << shift;
        }
        if (batched.at(x, y) != plain && ++differing <= 5)
          ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << batched.at(x, y)
                        << " against " << plain;
      }
    EXPECT_EQ(differing, 0);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
}

TEST(CairoUprightOutlinesTest, UprightLinesOfEveryJoinWriteThePixelsOfCairosStroke) {
  // Cairo strokes a line of a pen with other than mitred joins by its outline rather than as a
  // box, which leaves the part pixels at the ends otherwise covered. The second canvas draws
  // each line with drawLine, which Cairo strokes.
  const struct {
    const char* name;
    uint32_t join;
  } cases[] = {{"mitred", kJoinMiter}, {"bevelled", kJoinBevel}, {"round joins", kJoinRound}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas batched, stroked;
    PenSpec pen(kWall, 1);
    pen.lineJoin = c.join;
    for (int32_t k = 0; k < 40; ++k) {
      const core::Point a(4 + 2 * k, 10 + k), b(4 + 2 * k, 90 - k % 7);
      const core::Point across(10, 5 + 2 * k), to(90 - k % 5, 5 + 2 * k);
      ASSERT_EQ(batched->drawLineXY(&pen, a.x, a.y, b.x, b.y), S_OK);
      ASSERT_EQ(stroked->drawLine(&pen, a, b), S_OK);
      ASSERT_EQ(batched->drawLineXY(&pen, across.x, across.y, to.x, to.y), S_OK);
      ASSERT_EQ(stroked->drawLine(&pen, across, to), S_OK);
    }
    expectSamePixels(batched, stroked);
  }
}

}  // namespace
