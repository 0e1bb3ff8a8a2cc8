#include "platform/grphcs/PngEncoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/core/Exception.h"

namespace {

using namespace grphcs;

/// The image decoded to unpremultiplied RGBA bytes, and the colour type its header names.
struct Decoded {
  std::vector<uint8_t> rgba;
  int colorType = -1;
  bool ok = false;
};

Decoded decode(const std::vector<uint8_t>& png) {
  Decoded out;
  if (png.size() > 25) out.colorType = png[25];
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return out;
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  out.ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  return out;
}

/// Two pixels of premultiplied ARGB words in native order.
std::vector<uint8_t> pixels(uint32_t first, uint32_t second) {
  std::vector<uint8_t> bytes(8);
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
    std::vector<uint8_t> rgba;
  };
  const Case cases[] = {
      {"opaque", 0xFF102030u, 0xFFFFFFFFu, PNG_COLOR_TYPE_RGB, {0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      // Half-covered red (premultiplied 0x80) is full red at alpha 0x80; clear stays clear.
      {"translucent", 0x80800000u, 0x00000000u, PNG_COLOR_TYPE_RGB_ALPHA, {0xFF, 0x00, 0x00, 0x80, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> image = pixels(c.first, c.second);
    for (const PngSettings& settings : {PngSettings(), PngSettings::forPictures(), PngSettings{0, kPngFilterNone,
                                                                                               PngStrategy::Default}}) {
      const Decoded decoded = decode(encodePng(image.data(), 2, 1, 8, settings));
      ASSERT_TRUE(decoded.ok);
      EXPECT_EQ(decoded.colorType, c.colorType);
      EXPECT_EQ(decoded.rgba, c.rgba);
    }
  }
}

TEST(PngEncoderTest, PixelsThatTheSizeDoesNotDescribeAreRefused) {
  const std::vector<uint8_t> image = pixels(0xFF000000u, 0xFF000000u);
  EXPECT_THROW(encodePng(nullptr, 2, 1, 8, PngSettings()), core::Exception);
  EXPECT_THROW(encodePng(image.data(), 0, 1, 8, PngSettings()), core::Exception);
  EXPECT_THROW(encodePng(image.data(), 2, 1, 4, PngSettings()), core::Exception);
}

TEST(PngEncoderTest, LibpngFailuresAreErrorsNotCrashes) {
  const std::vector<uint8_t> image = pixels(0xFF000000u, 0xFF000000u);
  // A compression level zlib does not know makes libpng fail inside its own code.
  EXPECT_THROW(encodePng(image.data(), 2, 1, 8, PngSettings{42, kPngFiltersAll, PngStrategy::Default}),
               core::Exception);
}

}  // namespace
