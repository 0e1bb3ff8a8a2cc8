#include "CairoHeldColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CairoTargetDetail.h"
#include "CairoTranslucentBoxes.h"
#include "GraphicsTestSupport.h"
#include "PathData.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/DrawOperations.h"

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 24;
constexpr int32_t kHeight = 64;
constexpr int kStride = kWidth * 4 + 8;

/// Premultiplied pixels of every level, the same on every run.
std::vector<unsigned char> ground() {
  std::vector<unsigned char> data(static_cast<std::size_t>(kStride) * kHeight);
  gfxtest::Noise noise(17);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const auto a = static_cast<uint32_t>(noise.next(256));
      const uint32_t pixel = (a << 24) | (static_cast<uint32_t>(noise.next(256)) * a / 255u) << 16 |
                             (static_cast<uint32_t>(noise.next(256)) * a / 255u) << 8 |
                             static_cast<uint32_t>(noise.next(256)) * a / 255u;
      std::memcpy(data.data() + static_cast<std::ptrdiff_t>(y) * kStride + x * 4, &pixel, 4);
    }
  }
  return data;
}

int64_t differingBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int64_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing;
}

void writeBox(std::vector<unsigned char>& data, const core::Rect& box, uint32_t color) {
  for (int32_t y = box.top; y < box.bottom; ++y)
    for (int32_t x = box.left; x < box.right; ++x)
      std::memcpy(data.data() + static_cast<std::ptrdiff_t>(y) * kStride + x * 4, &color, 4);
}

// Boxes one column wide blended and written in held columns (opaque ones where a column is
// held), among boxes that reach the image itself (other colours, wider, over the held rows,
// beside them, in their gaps, past the image's edge), must leave every channel as the same boxes
// each written into the image in turn, batch after batch: a few columns held throughout, more
// than can be held at once, rows given back so often that columns are written back whole, and
// rows taken above, below and apart from those held.
TEST(CairoHeldColumnsTest, HeldColumnsEndAsBoxesWrittenInTurn) {
  const struct {
    const char* name;
    int32_t first;
    int32_t columns;
    int32_t othersInTen;
    int32_t tallest;
  } cases[] = {
      {"two columns, few others", 3, 2, 1, 60},
      {"more columns than are held", 3, 9, 2, 40},
      {"others every other box, short boxes", 3, 3, 5, 12},
      {"one column, others in it alone", 3, 1, 4, 64},
      {"more than are held from the left edge, others reaching past it", 0, 6, 3, 30},
  };
  const uint32_t colors[] = {0x7D25627Du, 0x7D06435Eu, 0xFF102030u, 0x10101010u};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> inTurn = ground();
    std::vector<unsigned char> held = inTurn;
    HeldColumns columns;
    columns.begin(held.data(), kStride, core::Size(kWidth, kHeight));
    gfxtest::Noise noise(static_cast<uint32_t>(c.columns * 31 + c.othersInTen));
    int64_t taken = 0;
    for (int32_t k = 0; k < 4000; ++k) {
      // In batches, as boxes are flushed.
      if (k % 700 == 699) {
        columns.end();
        columns.begin(held.data(), kStride, core::Size(kWidth, kHeight));
      }
      const int32_t x = c.first + noise.next(c.columns) * 2;
      const int32_t top = noise.next(kHeight);
      const int32_t bottom = std::min(kHeight, top + 1 + noise.next(c.tallest));
      const uint32_t color = colors[noise.next(4)];
      const bool opaque = (color >> 24) == 0xFF;
      if (noise.next(10) < c.othersInTen) {
        // Reaching the image: across a few columns, or within one as a stamp does, whose box
        // may reach past the image's edge.
        const core::Rect reach(x - noise.next(3), top, x + 1 + noise.next(3), bottom);
        const core::Rect box(std::max(0, reach.left), top, std::min(kWidth, reach.right), bottom);
        columns.release(reach);
        for (std::vector<unsigned char>* image : {&inTurn, &held}) {
          if (opaque)
            writeBox(*image, box, color);
          else
            blendWholeBox(image->data(), kStride, box, color);
        }
        continue;
      }
      const core::Rect box(x, top, x + 1, bottom);
      const bool isTaken = columns.take(box, color, !opaque);
      taken += isTaken;
      for (std::vector<unsigned char>* image : {&inTurn, &held}) {
        // Not taken, it is written into the image, as the flush of boxes writes it.
        if (image == &held && isTaken) continue;
        if (image == &held) columns.release(box);
        if (opaque)
          writeBox(*image, box, color);
        else
          blendWholeBox(image->data(), kStride, box, color);
      }
    }
    columns.end();
    EXPECT_FALSE(columns.holdsAny());
    EXPECT_GT(taken, 1000);
    EXPECT_EQ(differingBytes(held, inTurn), 0);
  }
}

// Boxes not one column wide within the image are not taken, and a box given back that reaches
// past the image's left edge reaches no column held in an earlier batch.
TEST(CairoHeldColumnsTest, NothingPastTheImageIsTakenOrWritten) {
  std::vector<unsigned char> image = ground();
  std::vector<unsigned char> inTurn = image;
  HeldColumns columns;
  columns.begin(image.data(), kStride, core::Size(kWidth, kHeight));
  for (const core::Rect& box :
       {core::Rect(2, 3, 4, 9), core::Rect(2, 3, 2, 9), core::Rect(-1, 3, 0, 9),
        core::Rect(kWidth, 3, kWidth + 1, 9), core::Rect(2, -1, 3, 9),
        core::Rect(2, 60, 3, kHeight + 1), core::Rect(2, 9, 3, 9)})
    EXPECT_FALSE(columns.take(box, 0x7D25627Du, true));
  EXPECT_FALSE(columns.holdsAny());
  const uint32_t color = 0x7D25627Du;
  for (int32_t x = 0; x < 4; ++x) {
    const core::Rect side(x, 2, x + 1, kHeight);
    EXPECT_TRUE(columns.take(side, color, true));
    blendWholeBox(inTurn.data(), kStride, side, color);
  }
  columns.end();
  columns.begin(image.data(), kStride, core::Size(kWidth, kHeight));
  const core::Rect side(6, 2, 7, kHeight);
  EXPECT_TRUE(columns.take(side, color, true));
  blendWholeBox(inTurn.data(), kStride, side, color);
  // A stamp's box over the edge, its pixels those within the image.
  columns.release(core::Rect(-3, 1, 2, kHeight));
  for (std::vector<unsigned char>* written : {&image, &inTurn})
    blendWholeBox(written->data(), kStride, core::Rect(0, 1, 2, kHeight), 0xFF000000u);
  columns.end();
  EXPECT_EQ(differingBytes(image, inTurn), 0);
}

/// The Cairo target and Cairo's own fills side by side, on surfaces of one size.
class CairoBeside {
 public:
  explicit CairoBeside(int32_t side)
      : m_target(CairoGraphics::create(core::Size(side, side))),
        m_reference(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side)),
        m_cr(cairo_create(m_reference)) {}
  ~CairoBeside() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_reference);
  }
  CairoBeside(const CairoBeside&) = delete;
  CairoBeside& operator=(const CairoBeside&) = delete;

  IGraphics* target() const { return m_target.get(); }
  CairoGraphics* shortcut() const { return CairoGraphics::from(m_target.get()); }
  /// Both drawn within the clip from now on.
  void clip(const core::Rect& box) {
    ASSERT_EQ(m_target->setClip(box), S_OK);
    cairo_rectangle(m_cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(m_cr);
  }
  /// A box through fillRectangle, else the polygon through fillPolygon; Cairo fills its
  /// outline.
  void fill(const std::vector<core::Point>& corners, uint32_t color, const core::Rect* box) {
    const BrushSpec brush(color);
    if (box) {
      ASSERT_EQ(m_target->fillRectangle(&brush, *box, nullptr), S_OK);
    } else {
      ASSERT_EQ(m_target->fillPolygon(&brush, corners.data(), static_cast<int32_t>(corners.size()),
                                      kFillModeWinding, nullptr),
                S_OK);
    }
    cairopaint::fill(m_cr, m_detail, shapes::polygon(corners, true), ops::BrushValue(brush),
                     kFillModeWinding, Matrix{});
  }
  void fill(const core::Rect& box, uint32_t color) { fill(cornersOf(box), color, &box); }
  void fillEllipse(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color) {
    const BrushSpec brush(color);
    ASSERT_EQ(m_target->fillEllipse(&brush, x, y, width, height, nullptr), S_OK);
    cairopaint::fill(m_cr, m_detail, shapes::ellipse(x, y, width, height), ops::BrushValue(brush),
                     kFillModeWinding, Matrix{});
  }
  int64_t differingPixels() const {
    return gfxtest::differingPixels(shortcut()->contentSurface(), m_reference);
  }

  static std::vector<core::Point> cornersOf(const core::Rect& r) {
    return {r.topLeft(), r.topRight(), {r.right, r.bottom}, {r.left, r.bottom}};
  }

 private:
  com::ComPtr<IGraphics> m_target;
  cairo_surface_t* m_reference;
  cairo_t* m_cr;
  CairoTargetDetail m_detail;
};

// Through the Cairo target: the sides of dense faces one pixel wide, translucent and opaque,
// crossed by translucent stamped fills (the edges of faces seen edge on, some in runs long
// enough to be written backwards), framed boxes and wide boxes, must leave every pixel as Cairo's
// own fills do.
TEST(CairoHeldColumnsTest, DenseColumnsAmongStampsLeaveEveryPixelAsCairoFills) {
  constexpr int32_t kSide = 80;
  CairoBeside both(kSide);
  both.fill(core::Rect(0, 0, kSide, kSide), 0xFFF0F0F0u);
  gfxtest::Noise noise(5);
  for (int32_t k = 0; k < 3000; ++k) {
    const int32_t x = 20 + k / 150;
    const int32_t top = 10 + noise.next(30);
    both.fill(core::Rect(x, top, x + 1, 70), 0x804BC8FFu);
    both.fill(core::Rect(x, top, x + 1, top + 1), k % 7 == 0 ? 0xFF102030u : 0x804BC8FFu);
    // An edge across the column's top, in part pixels.
    both.fill({{x - 1, top}, {x + 3, top - 2}, {x + 2, top + 1}},
              k % 2 == 0 ? 0x7D0C89C0u : 0x7D88FFFFu, nullptr);
    if (k % 500 == 0) both.fill(core::Rect(10, top + 5, 70, top + 7), 0x60FF8000u);
  }
  // A long run of one colour's stamps across held columns.
  // The run in a batch of its own, from a flush on.
  both.shortcut()->pixel(0, 0);
  for (int32_t k = 0; k < 400; ++k)
    both.fill(core::Rect(30 + k % 3, 20 + k % 40, 31 + k % 3, 75), 0x804BC8FFu);
  for (int32_t k = 0; k < 600; ++k) {
    const int32_t x = 22 + noise.next(16);
    const int32_t y = 12 + noise.next(50);
    both.fillEllipse(x, y, 18, 18, 0xB42DB4FFu);
  }
  EXPECT_EQ(both.differingPixels(), 0);
  EXPECT_GT(both.shortcut()->translucentStampsWrittenBackwards(), 0);
}

// Translucent stamps blended into the held columns they reach and into the image around them
// must leave every pixel as Cairo's fills do: stamps over one column or several, in whole pixels
// and in part, over rows the columns hold and rows above and below them (read first), cut by a
// clip, and stamps too wide to be written around the columns (given back instead).
TEST(CairoHeldColumnsTest, StampsOverHeldColumnsLeaveEveryPixelAsCairoFills) {
  constexpr int32_t kSide = 96;
  const struct {
    const char* name;
    /// Corners about the column x and its side's top.
    std::vector<core::Point> corners;
    bool clipped;
  } cases[] = {
      {"a part pixel beside the top", {{-1, 0}, {3, -2}, {2, 1}}, false},
      {"across several columns, whole pixels and part",
       {{-4, -2}, {3, -4}, {4, 3}, {-3, 2}},
       false},
      {"over rows below and above those held", {{-2, -9}, {2, -12}, {3, 40}, {-1, 44}}, false},
      {"wider than written around", {{-24, 0}, {20, -2}, {21, 2}, {-23, 3}}, false},
      {"cut by a clip", {{-4, -2}, {3, -4}, {4, 3}, {-3, 2}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CairoBeside both(kSide);
    both.fill(core::Rect(0, 0, kSide, kSide), 0xFFF0F0F0u);
    if (c.clipped) both.clip(core::Rect(4, 14, 33, 80));
    gfxtest::Noise noise(11);
    for (int32_t k = 0; k < 2000; ++k) {
      // Sides moving across a few columns, several held at once.
      const int32_t x = 24 + k / 200 + noise.next(3);
      const int32_t top = 20 + noise.next(20);
      both.fill(core::Rect(x, top, x + 1, 80), k % 3 == 0 ? 0x7D06435Eu : 0x7D25627Du);
      if (k % 5 != 0) continue;
      std::vector<core::Point> stamp = c.corners;
      for (core::Point& corner : stamp) corner = core::Point(corner.x + x, corner.y + top);
      both.fill(stamp, k % 2 == 0 ? 0x7D447D7Du : 0x7D0C89C0u, nullptr);
    }
    EXPECT_EQ(both.differingPixels(), 0);
  }
}

}  // namespace
