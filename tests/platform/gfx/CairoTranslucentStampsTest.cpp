#include "CairoTranslucentStamps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace {

using namespace grphcs;

struct Canvas {
  com::ComPtr<IGraphics> graphics;
  CairoGraphics* cairo = nullptr;

  Canvas(int32_t width, int32_t height) {
    graphics = CairoGraphics::create(core::Size(width, height));
    cairo = CairoGraphics::from(graphics.get());
  }
  IGraphics* operator->() const { return graphics.get(); }
  /// The premultiplied pixels as the surface holds them, not turned back into colours: two
  /// translucent pixels apart there may read back alike.
  std::vector<uint32_t> raw(int32_t width, int32_t height) const {
    cairo_surface_t* surface = cairo->contentSurface();
    cairo_surface_flush(surface);
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
      std::memcpy(
          pixels.data() + static_cast<std::size_t>(y) * width,
          cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface),
          static_cast<std::size_t>(width) * sizeof(uint32_t));
    return pixels;
  }
};

/// The same pseudo-random draws on every run, each below range.
struct Draws {
  uint32_t seed;
  int32_t operator()(uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % range);
  }
};

/// Opaque on the left, a translucent band across, nothing on the right.
void layGround(const Canvas& canvas, int32_t width, int32_t height) {
  const BrushSpec under(0xFF808080u);
  const BrushSpec band(0x60204080u);
  ASSERT_EQ(canvas->fillRectangle(&under, core::Rect(0, 0, width / 2, height), nullptr), S_OK);
  ASSERT_EQ(canvas->fillRectangle(&band, core::Rect(0, 100, width, 140), nullptr), S_OK);
}

/// How many premultiplied pixels of two canvases of the size differ.
int64_t pixelsApart(const Canvas& a, const Canvas& b, int32_t width, int32_t height) {
  const std::vector<uint32_t> first = a.raw(width, height);
  const std::vector<uint32_t> second = b.raw(width, height);
  int64_t differing = 0;
  for (std::size_t k = 0; k < first.size(); ++k) differing += first[k] != second[k];
  return differing;
}

/// Fills the disc through the stamps (fillEllipse) or as a path, which Cairo fills itself.
void fillDisc(IGraphics* target, const BrushSpec& brush, int32_t x, int32_t y, int32_t r,
              bool asPath) {
  if (!asPath) {
    ASSERT_EQ(target->fillEllipse(&brush, x - r, y - r, 2 * r, 2 * r, nullptr), S_OK);
    return;
  }
  com::ComPtr<GraphicsPath> path;
  ASSERT_EQ(target->createPath(path.put()), S_OK);
  ASSERT_EQ(path->addArc(x - r, y - r, 2 * r, 2 * r, 0.0, 360.0), S_OK);
  ASSERT_EQ(path->closeFigure(), S_OK);
  ASSERT_EQ(path->setFillMode(kFillModeWinding), S_OK);
  ASSERT_EQ(target->fillPath(&brush, path.get(), nullptr), S_OK);
}

// Translucent plain fills are written through stamps of their coverage, their blends counted
// where they cover pixels wholly; filled as paths they go to Cairo every time. Both must leave
// the same premultiplied pixels, over opaque, translucent and empty pixels, cut by the image's
// edges and the clip, with hundreds of fills over one place and other fills among them.
TEST(CairoTranslucentStampsTest, TranslucentFillsLeaveThePixelsOfCairosFills) {
  const struct {
    const char* name;
    bool clipped;
    bool aliased;
    Matrix transform;
  } cases[] = {
      {"plain", false, false, Matrix{}},
      {"clip of whole pixels", true, false, Matrix{}},
      {"aliased", false, true, Matrix{}},
      {"moved by whole pixels", false, false, Matrix::translation(7.0f, -3.0f)},
      {"scaled", false, false, Matrix{1.5f, 0.0f, 0.0f, 1.25f, 0.5f, 0.25f}},
  };
  const uint32_t colors[] = {0xB42DB4FFu, 0x80E03C31u, 0x3C2E8B57u, 0xFE102030u,
                             0x01FFFFFFu, 0x7F000000u, 0xB4FFFFFFu};
  constexpr int32_t kWidth = 320;
  constexpr int32_t kHeight = 240;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas stamped(kWidth, kHeight);
    Canvas filled(kWidth, kHeight);
    Draws next{2024};
    for (Canvas* canvas : {&stamped, &filled}) {
      layGround(*canvas, kWidth, kHeight);
      if (c.clipped) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(30, 20, 290, 210)), S_OK);
      }
      if (c.aliased) {
        ASSERT_EQ((*canvas)->setDrawingMode(kDrawingModeAliased), S_OK);
      }
      ASSERT_EQ((*canvas)->setTransform(c.transform), S_OK);
    }
    int32_t x = 0, y = 0, r = 0;
    uint32_t color = colors[0];
    for (int i = 0; i < 4000; ++i) {
      // A run of fills over one place now and then; else anywhere, past the edges too.
      if (i % 1000 >= 700 || i == 0) {
        x = next(360) - 20;
        y = next(280) - 20;
        r = 1 + next(i % 3 == 0 ? 120 : 12);
        if (next(8) == 0) color = colors[next(7)];
      }
      const BrushSpec brush(color);
      fillDisc(stamped.graphics.get(), brush, x, y, r, false);
      fillDisc(filled.graphics.get(), brush, x, y, r, true);
      // Other fills among them: an opaque marker (a stamp of its own) and a box.
      if (i % 97 == 5) {
        const BrushSpec opaque(0xFF1E90FFu);
        for (Canvas* canvas : {&stamped, &filled}) {
          ASSERT_EQ((*canvas)->fillEllipse(&opaque, x - 3, y - 3, 6, 6, nullptr), S_OK);
          ASSERT_EQ((*canvas)->fillRectangle(&opaque, core::Rect(x, y, x + 9, y + 4), nullptr),
                    S_OK);
        }
      }
    }
    EXPECT_EQ(pixelsApart(stamped, filled, kWidth, kHeight), 0) << "no pixel may change";
  }
}

// A dense bubble series: thousands of discs of one colour in a band, most pixels under dozens
// of them, so that the band settles and the rims fall on settled pixels; piles of discs that
// settle light pixels straight away; discs cut by the clip and the image's edge, and now and
// then one of another colour or an opaque marker.
TEST(CairoTranslucentStampsTest, DenseTranslucentDiscsLeaveThePixelsOfCairosFills) {
  const struct {
    const char* name;
    uint32_t color;
    int32_t radius;
  } cases[] = {
      {"bubble blue", 0xB42DB4FFu, 18}, {"red, half alpha", 0x80E03C31u, 11},
      {"faint green", 0x3C2E8B57u, 14}, {"nearly opaque", 0xFE102030u, 9},
      {"white", 0xB4FFFFFFu, 16},       {"black, half alpha", 0x7F000000u, 20},
  };
  constexpr int32_t kWidth = 320;
  constexpr int32_t kHeight = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas stamped(kWidth, kHeight);
    Canvas filled(kWidth, kHeight);
    // A colour may settle on two values of a channel, one from below and one from above: the
    // ground holds dark, light and empty pixels.
    const BrushSpec white(0xFFFFFFFFu);
    for (Canvas* canvas : {&stamped, &filled}) {
      layGround(*canvas, kWidth, kHeight);
      ASSERT_EQ((*canvas)->fillRectangle(&white, core::Rect(220, 0, kWidth, kHeight), nullptr),
                S_OK);
      ASSERT_EQ((*canvas)->setClip(core::Rect(10, 0, 300, 190)), S_OK);
    }
    Draws next{31};
    const BrushSpec brush(c.color);
    auto fillBoth = [&](const BrushSpec& with, int32_t x, int32_t y, int32_t r) {
      fillDisc(stamped.graphics.get(), with, x, y, r, false);
      fillDisc(filled.graphics.get(), with, x, y, r, true);
    };
    for (int i = 0; i < 3000; ++i) {
      // Over the dark and the empty ground and past the left edge, in a band about the middle.
      const bool other = next(50) == 0;
      const int32_t x = next(240) - 20;
      const int32_t y = 100 + next(81) - 40;
      fillBoth(other ? BrushSpec(0x80E03C31u) : brush, x, y, other ? 5 : c.radius);
      if (i % 100 == 50) {
        // A pile over the light ground, settled straight from it, and a small disc's rim on it.
        const int32_t pileX = 230 + next(100);
        const int32_t pileY = next(kHeight);
        for (int k = 0; k < 12; ++k) fillBoth(brush, pileX, pileY, c.radius);
        fillBoth(brush, pileX + c.radius, pileY - 1, 4);
      }
      if (i % 211 == 7) {
        const BrushSpec opaque(0xFF1E90FFu);
        for (Canvas* canvas : {&stamped, &filled})
          ASSERT_EQ((*canvas)->fillEllipse(&opaque, x - 3, y - 3, 6, 6, nullptr), S_OK);
      }
    }
    EXPECT_EQ(pixelsApart(stamped, filled, kWidth, kHeight), 0) << "no pixel may change";
  }
}

// Runs of hundreds of discs of one colour over one place, as a bubble series of a million
// points lays them, are written from the last disc back; written forwards, or filled as paths by
// Cairo, they leave the same premultiplied pixels: over dark, light, empty and translucent
// ground, cut by the clip and the image's edge, aliased, with a disc of another colour and an
// opaque marker now and then between the runs.
TEST(CairoTranslucentStampsTest, DenseRunsWrittenBackwardsLeaveThePixelsOfCairosFills) {
  const struct {
    const char* name;
    uint32_t color;
    int32_t radius;
    core::Rect centres;
    bool clipped;
    bool aliased;
    bool backwards;  // whether the colour's whole blends settle every pixel on one
  } cases[] = {
      {"bubble blue", 0xB42DB4FFu, 14, core::Rect(70, 80, 130, 120), false, false, true},
      {"small, spread", 0xB42DB4FFu, 9, core::Rect(60, 60, 140, 110), false, false, true},
      {"cut by the clip", 0xB42DB4FFu, 14, core::Rect(70, 80, 130, 110), true, false, true},
      {"past the top edge", 0xB42DB4FFu, 9, core::Rect(60, -8, 140, 12), false, false, true},
      {"aliased", 0xB42DB4FFu, 12, core::Rect(70, 80, 130, 120), false, true, true},
      {"white, cut by the clip", 0xB4FFFFFFu, 16, core::Rect(170, 30, 195, 70), true, false, true},
      // Their whole blends settle pixels on more than one value (black keeps alpha 254 and 255
      // both): written forwards.
      {"red, half alpha", 0x80E03C31u, 11, core::Rect(80, 90, 120, 110), false, false, false},
      {"black, half alpha", 0x7F000000u, 20, core::Rect(80, 90, 120, 110), false, false, false},
  };
  constexpr int32_t kWidth = 240;
  constexpr int32_t kHeight = 160;
  const BrushSpec white(0xFFFFFFFFu);
  const BrushSpec other(0x80E03C31u);
  const BrushSpec opaque(0xFF1E90FFu);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stamped backwards where the runs allow, stamped forwards only, filled by Cairo.
    Canvas backwards(kWidth, kHeight);
    Canvas forwards(kWidth, kHeight);
    Canvas filled(kWidth, kHeight);
    const auto draw = [&](const Canvas& canvas, bool asPath) {
      layGround(canvas, kWidth, kHeight);
      ASSERT_EQ(canvas->fillRectangle(&white, core::Rect(170, 0, kWidth, kHeight), nullptr), S_OK);
      // Under the middle rows, every level of every channel, some translucent.
      for (int32_t x = 0; x < kWidth; ++x) {
        const auto v = static_cast<uint32_t>(x);
        const BrushSpec level(((v * 37 + 64) & 0xFFu) << 24 | v << 16 | (255 - v) << 8 |
                              ((v * 3) & 0xFFu));
        ASSERT_EQ(canvas->fillRectangle(&level, core::Rect(x, 70, x + 1, 95), nullptr), S_OK);
      }
      if (c.clipped) {
        ASSERT_EQ(canvas->setClip(core::Rect(10, 0, 200, 100)), S_OK);
      }
      if (c.aliased) {
        ASSERT_EQ(canvas->setDrawingMode(kDrawingModeAliased), S_OK);
      }
      Draws next{5};
      const BrushSpec brush(c.color);
      // Three runs, each moved right of the one before, so that part of each is left as its
      // own blends over the ground made it.
      for (int i = 0; i < 1800; ++i) {
        const int32_t x =
            c.centres.left + 24 * (i / 600) - 24 + next(static_cast<uint32_t>(c.centres.width()));
        const int32_t y = c.centres.top + next(static_cast<uint32_t>(c.centres.height()));
        fillDisc(canvas.graphics.get(), i % 600 == 599 ? other : brush, x, y, c.radius, asPath);
        if (i % 600 == 599) {
          ASSERT_EQ(canvas->fillEllipse(&opaque, x - 3, y - 3, 6, 6, nullptr), S_OK);
        }
      }
    };
    draw(backwards, false);
    draw(filled, true);
    {
      const cairopaint::TranslucentStampsForwards forwardsOnly;
      draw(forwards, false);
      EXPECT_EQ(pixelsApart(forwards, filled, kWidth, kHeight), 0) << "no pixel may change";
      EXPECT_EQ(forwards.cairo->translucentStampsWrittenBackwards(), 0);
    }
    EXPECT_EQ(pixelsApart(backwards, filled, kWidth, kHeight), 0) << "no pixel may change";
    EXPECT_EQ(backwards.cairo->translucentStampsWrittenBackwards() > 0, c.backwards);
  }
}

// Translucent boxes on whole pixels are blended as they come; filled as paths they go to
// Cairo. Over opaque, translucent and empty pixels, cut by the image's edges and a clip of
// whole pixels, hundreds over one place, stamped fills and opaque boxes among them, and widths
// that leave one to three pixels past the blocks of four: every premultiplied pixel alike.
TEST(CairoTranslucentStampsTest, TranslucentBoxesLeaveThePixelsOfCairosFills) {
  // The box as a path, which Cairo fills itself.
  const auto fillAsPath = [](IGraphics* target, const BrushSpec& brush, const core::Rect& r) {
    com::ComPtr<GraphicsPath> path;
    ASSERT_EQ(target->createPath(path.put()), S_OK);
    ASSERT_EQ(path->addLinePoints(r.topLeft(), r.topRight()), S_OK);
    ASSERT_EQ(path->addLinePoints(r.topRight(), r.bottomRight()), S_OK);
    ASSERT_EQ(path->addLinePoints(r.bottomRight(), r.bottomLeft()), S_OK);
    ASSERT_EQ(path->closeFigure(), S_OK);
    ASSERT_EQ(target->fillPath(&brush, path.get(), nullptr), S_OK);
  };
  // Opaque ones among them, which are written.
  const uint32_t colors[] = {0xB42DB4FFu, 0x80E03C31u, 0x3C2E8B57u, 0xFE102030u,
                             0x01FFFFFFu, 0x7F000000u, 0xB4FFFFFFu, 0xFF1E90FFu};
  constexpr int32_t kWidth = 320;
  constexpr int32_t kHeight = 240;
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clip of whole pixels" : "plain");
    Canvas boxed(kWidth, kHeight);
    Canvas filled(kWidth, kHeight);
    Draws next{77};
    for (Canvas* canvas : {&boxed, &filled}) {
      layGround(*canvas, kWidth, kHeight);
      if (clipped) {
        ASSERT_EQ((*canvas)->setClip(core::Rect(30, 20, 290, 210)), S_OK);
      }
    }
    core::Rect rect;
    uint32_t color = colors[0];
    for (int i = 0; i < 3000; ++i) {
      if (i % 500 >= 300 || i == 0) {
        const int32_t x = next(360) - 20, y = next(280) - 20;
        rect = core::Rect(x, y, x + 1 + next(i % 4 == 0 ? 200 : 9), y + 1 + next(60));
        if (next(6) == 0) color = colors[next(8)];
      }
      const BrushSpec brush(color);
      // Every third one as a polygon of its corners, from another corner the other way round.
      const core::Point corners[4] = {rect.topRight(), rect.topLeft(),
                                      core::Point(rect.left, rect.bottom), rect.bottomRight()};
      if (i % 3 == 0) {
        ASSERT_EQ(boxed->fillPolygon(&brush, corners, 4, 0, nullptr), S_OK);
      } else {
        ASSERT_EQ(boxed->fillRectangle(&brush, rect, nullptr), S_OK);
      }
      fillAsPath(filled.graphics.get(), brush, rect);
      if (i % 89 == 3) {
        const BrushSpec other(colors[next(7)]);
        const BrushSpec opaque(0xFF1E90FFu);
        for (Canvas* canvas : {&boxed, &filled}) {
          ASSERT_EQ((*canvas)->fillEllipse(&other, rect.left, rect.top, 7, 7, nullptr), S_OK);
          ASSERT_EQ(
              (*canvas)->fillRectangle(
                  &opaque, core::Rect(rect.left, rect.top, rect.left + 5, rect.top + 3), nullptr),
              S_OK);
        }
      }
    }
    EXPECT_EQ(pixelsApart(boxed, filled, kWidth, kHeight), 0) << "no pixel may change";
  }
}

// The blend follows Cairo's own for every coverage over pixels of every level, colours
// translucent and opaque.
TEST(CairoTranslucentStampsTest, OneBlendIsCairosBlendOfOnePixel) {
  for (const uint32_t color : {0xB42DB4FFu, 0x01FFFFFFu, 0xFE102030u, 0x80E03C31u}) {
    SCOPED_TRACE(color);
    // 256 coverages across, 64 levels of grey and alpha down.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, 256, 1);
    cairo_surface_flush(mask);
    for (int32_t m = 0; m < 256; ++m)
      cairo_image_surface_get_data(mask)[m] = static_cast<uint8_t>(m);
    cairo_surface_mark_dirty(mask);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 64);
    cairo_surface_flush(image);
    auto at = [&](int32_t m, int32_t row) {
      return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image) +
                                         row * cairo_image_surface_get_stride(image)) +
             m;
    };
    auto under = [](int32_t row) {
      const uint32_t a = static_cast<uint32_t>(row * 4 + 3);
      const uint32_t v = a * (static_cast<uint32_t>(row) % 7) / 6;
      return (a << 24) | (v << 16) | ((a - v) << 8) | (v / 2);
    };
    for (int32_t row = 0; row < 64; ++row)
      for (int32_t m = 0; m < 256; ++m) *at(m, row) = under(row);
    cairo_surface_mark_dirty(image);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, (color >> 24) / 255.0);
    for (int32_t row = 0; row < 64; ++row) cairo_mask_surface(cr, mask, 0, row);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    // The source pixel as Cairo lays it over nothing.
    cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* paint = cairo_create(one);
    cairo_set_source_rgba(paint, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, (color >> 24) / 255.0);
    cairo_paint(paint);
    cairo_destroy(paint);
    cairo_surface_flush(one);
    const uint32_t premultiplied = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(one));
    cairo_surface_destroy(one);
    int64_t differing = 0;
    for (int32_t row = 0; row < 64; ++row)
      for (int32_t m = 0; m < 256; ++m)
        differing += *at(m, row) != TranslucentStamps::blendOver(
                                        premultiplied, static_cast<uint32_t>(m), under(row));
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(image);
    cairo_surface_destroy(mask);
  }
}

}  // namespace
