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

// Through the Cairo target: the sides of dense faces one pixel wide, translucent and opaque,
// crossed by translucent stamped fills (the edges of faces seen edge on, some in runs long
// enough to be written backwards), framed boxes and wide boxes, must leave every pixel as Cairo's
// own fills do.
TEST(CairoHeldColumnsTest, DenseColumnsAmongStampsLeaveEveryPixelAsCairoFills) {
  constexpr int32_t kSide = 80;
  com::ComPtr<IGraphics> target = CairoGraphics::create(core::Size(kSide, kSide));
  cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(reference);
  CairoTargetDetail detail;
  // A box through fillRectangle, else the polygon through fillPolygon; Cairo fills its outline.
  const auto both = [&](const std::vector<core::Point>& corners, uint32_t color,
                        const core::Rect* box) {
    const BrushSpec brush(color);
    if (box) {
      ASSERT_EQ(target->fillRectangle(&brush, *box, nullptr), S_OK);
    } else {
      ASSERT_EQ(target->fillPolygon(&brush, corners.data(), static_cast<int32_t>(corners.size()),
                                    kFillModeWinding, nullptr),
                S_OK);
    }
    cairopaint::fill(cr, detail, shapes::polygon(corners, true), ops::BrushValue(brush),
                     kFillModeWinding, Matrix{});
  };
  const auto cornersOf = [](const core::Rect& r) {
    return std::vector<core::Point>{
        r.topLeft(), r.topRight(), {r.right, r.bottom}, {r.left, r.bottom}};
  };
  const core::Rect whole(0, 0, kSide, kSide);
  both(cornersOf(whole), 0xFFF0F0F0u, &whole);
  gfxtest::Noise noise(5);
  for (int32_t k = 0; k < 3000; ++k) {
    const int32_t x = 20 + k / 150;
    const int32_t top = 10 + noise.next(30);
    const core::Rect side(x, top, x + 1, 70);
    both(cornersOf(side), 0x804BC8FFu, &side);
    const core::Rect edge(x, top, x + 1, top + 1);
    both(cornersOf(edge), k % 7 == 0 ? 0xFF102030u : 0x804BC8FFu, &edge);
    // An edge across the column's top, in part pixels.
    both({{x - 1, top}, {x + 3, top - 2}, {x + 2, top + 1}}, k % 2 == 0 ? 0x7D0C89C0u : 0x7D88FFFFu,
         nullptr);
    if (k % 500 == 0) {
      const core::Rect across(10, top + 5, 70, top + 7);
      both(cornersOf(across), 0x60FF8000u, &across);
    }
  }
  // A long run of one colour's stamps across held columns.
  // The run in a batch of its own, from a flush on.
  CairoGraphics::from(target.get())->pixel(0, 0);
  for (int32_t k = 0; k < 400; ++k) {
    const core::Rect side(30 + k % 3, 20 + k % 40, 31 + k % 3, 75);
    both(cornersOf(side), 0x804BC8FFu, &side);
  }
  const BrushSpec disc(0xB42DB4FFu);
  for (int32_t k = 0; k < 600; ++k) {
    const int32_t x = 22 + noise.next(16);
    const int32_t y = 12 + noise.next(50);
    ASSERT_EQ(target->fillEllipse(&disc, x, y, 18, 18, nullptr), S_OK);
    cairopaint::fill(cr, detail, shapes::ellipse(x, y, 18, 18), ops::BrushValue(disc),
                     kFillModeWinding, Matrix{});
  }
  CairoGraphics* shortcut = CairoGraphics::from(target.get());
  EXPECT_EQ(gfxtest::differingPixels(shortcut->contentSurface(), reference), 0);
  EXPECT_GT(shortcut->translucentStampsWrittenBackwards(), 0);
  cairo_destroy(cr);
  cairo_surface_destroy(reference);
}

}  // namespace
