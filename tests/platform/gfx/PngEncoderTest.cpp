/*
 * Encodes two-pixel images with encodePng and decodes them again to compare the pixels and the
 * colour type that was chosen. The helper pixels builds the input as one row of two 4-byte words,
 * which is why the valid calls pass width 2, height 1 and stride 8. The other tests expect bad
 * arguments and failures inside libpng to arrive as core::Exception.
 */
#include "platform/grphcs/PngEncoder.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/core/Exception.h"

namespace {

using namespace grphcs;

using gfxtest::decode;
using gfxtest::Decoded;

/// Two pixels of premultiplied ARGB words in native order.
std::vector<uint8_t> pixels(uint32_t first, uint32_t second) {
  std::vector<uint8_t> bytes(8);
  // Copying the whole word keeps the machine's own byte order: on a little-endian machine
  // 0x80800000 is stored as 00 00 80 80.
  std::memcpy(bytes.data(), &first, 4);
  std::memcpy(bytes.data() + 4, &second, 4);
  return bytes;
}

TEST(PngEncoderTest, OpaqueImagesAreRgbAndTranslucentOnesUnpremultipliedRgba) {
  struct Case {
    const char* name;
    uint32_t first;
    uint32_t second;
    int colorType;
    // Decoded pixels are compared as RGBA even when the file is RGB, so the opaque case expects an
    // alpha of 0xFF for both pixels.
    std::vector<uint8_t> rgba;
  };
  const Case cases[] = {
      {"opaque",
       0xFF102030u,
       0xFFFFFFFFu,
       PNG_COLOR_TYPE_RGB,
       {0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      // Half-covered red (premultiplied 0x80) is full red at alpha 0x80; clear stays clear.
      {"translucent",
       0x80800000u,
       0x00000000u,
       PNG_COLOR_TYPE_RGB_ALPHA,
       {0xFF, 0x00, 0x00, 0x80, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> image = pixels(c.first, c.second);
    // The settings may change how the data is filtered and compressed but not the image, so each
    // of them has to decode to the same pixels and colour type.
    for (const PngSettings& settings : {PngSettings(), PngSettings::forPictures(),
                                        PngSettings{0, kPngFilterNone, PngStrategy::Default}}) {
      const Decoded decoded = decode(encodePng(image.data(), 2, 1, 8, settings));
      ASSERT_TRUE(decoded.ok);
      EXPECT_EQ(decoded.colorType, c.colorType);
      EXPECT_EQ(decoded.rgba, c.rgba);
    }
  }
}

TEST(PngEncoderTest, PixelsThatTheSizeDoesNotDescribeAreRefused) {
  const std::vector<uint8_t> image = pixels(0xFF000000u, 0xFF000000u);
  // One argument is wrong in each call: no pixels, a width of 0, and a stride of 4 where two
  // pixels need 8 bytes.
  EXPECT_THROW(encodePng(nullptr, 2, 1, 8, PngSettings()), core::Exception);
  EXPECT_THROW(encodePng(image.data(), 0, 1, 8, PngSettings()), core::Exception);
  EXPECT_THROW(encodePng(image.data(), 2, 1, 4, PngSettings()), core::Exception);
}

TEST(PngEncoderTest, LibpngFailuresAreErrorsNotCrashes) {
  const std::vector<uint8_t> image = pixels(0xFF000000u, 0xFF000000u);
  // A compression level zlib does not know makes libpng fail inside its own code.
  EXPECT_THROW(
      encodePng(image.data(), 2, 1, 8, PngSettings{42, kPngFiltersAll, PngStrategy::Default}),
      core::Exception);
}

}  // namespace
