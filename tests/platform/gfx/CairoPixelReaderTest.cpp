/*
 * Exercises reading pixels back from a Cairo-backed drawing target through the reader interface
 * queried from it. One test draws two overlapping boxes and checks the premultiplied values
 * returned; the other checks that a read fails for a box outside the image, an empty box, or a
 * target created with default options.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace {

using namespace grphcs;

TEST(CairoPixelReaderTest, ATargetOfPixelsAloneReadsBackWhatItDrewBatchedBoxesIncluded) {
  com::ComPtr<IGraphics> target =
      CairoGraphics::create(core::Size(20, 10), CairoGraphics::Options{false, false});
  com::ComPtr<GraphicsPixelReader> reader = com::queryInterface<GraphicsPixelReader>(target.get());
  ASSERT_TRUE(reader);
  // An opaque box on whole pixels waits in the batch until something reads the image.
  const BrushSpec opaque(0xFF102030u);
  target->fillRectangle(&opaque, core::Rect(2, 1, 5, 3), nullptr);
  const BrushSpec half(0x80FF0000u);
  target->fillRectangle(&half, core::Rect(4, 2, 6, 4), nullptr);
  std::vector<uint32_t> pixels;
  // Right and bottom edges are exclusive, so this box gives 6 columns by 3 rows, 18 values row by
  // row; (x, y) sits at (y - 1) * 6 + (x - 1).
  ASSERT_TRUE(reader->readPixels(core::Rect(1, 1, 7, 4), pixels));
  ASSERT_EQ(pixels.size(), 18u);
  EXPECT_EQ(pixels[0], 0u) << "(1, 1) untouched";
  EXPECT_EQ(pixels[1], 0xFF102030u) << "(2, 1) of the box";
  // The opaque box stops before x = 5, so only the half red covers this pixel: alpha 0x80 scales
  // red 0xFF to 0x80.
  EXPECT_EQ(pixels[6 + 4], 0x80800000u) << "(5, 2): premultiplied half red";
  // Opaque pixels are the same premultiplied or not.
  const CairoGraphics* cairo = CairoGraphics::from(target.get());
  for (int32_t y = 1; y < 4; ++y)
    for (int32_t x = 1; x < 7; ++x) {
      const uint32_t read = pixels[static_cast<std::size_t>((y - 1) * 6 + (x - 1))];
      if ((read >> 24) == 0xFF) {
        EXPECT_EQ(read, cairo->pixel(x, y)) << x << ", " << y;
      }
    }
  EXPECT_EQ(pixels[6 + 3] >> 24, 0xFFu) << "(4, 2): half red over the box";
  EXPECT_NE(pixels[6 + 3], 0xFF102030u);
}

TEST(CairoPixelReaderTest, NothingIsReadOffTheImageOrFromATargetThatKeepsItsRecording) {
  com::ComPtr<IGraphics> pixelsOnly =
      CairoGraphics::create(core::Size(20, 10), CairoGraphics::Options{false, false});
  com::ComPtr<GraphicsPixelReader> reader =
      com::queryInterface<GraphicsPixelReader>(pixelsOnly.get());
  ASSERT_TRUE(reader);
  // Filled beforehand so that the emptiness check below proves a refused read clears old contents.
  std::vector<uint32_t> out(3, 7u);
  const core::Rect refused[] = {core::Rect(-1, 0, 4, 4), core::Rect(0, 0, 21, 4),
                                core::Rect(0, 8, 4, 11), core::Rect(3, 3, 3, 5)};
  for (const core::Rect& box : refused) {
    SCOPED_TRACE(box.left);
    EXPECT_FALSE(reader->readPixels(box, out));
    EXPECT_TRUE(out.empty());
  }
  com::ComPtr<IGraphics> recorded = CairoGraphics::create(core::Size(20, 10));
  com::ComPtr<GraphicsPixelReader> recordedReader =
      com::queryInterface<GraphicsPixelReader>(recorded.get());
  ASSERT_TRUE(recordedReader);
  // The box lies inside the image, so the refusal comes from the target itself.
  EXPECT_FALSE(recordedReader->readPixels(core::Rect(0, 0, 4, 4), out));
}

}  // namespace
