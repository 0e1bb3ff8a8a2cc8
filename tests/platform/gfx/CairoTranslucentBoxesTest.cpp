#include "CairoTranslucentBoxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "CairoTranslucentStamps.h"

namespace {

using namespace grphcs;

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 24;
constexpr int kStride = kWidth * 4 + 12;

/// Premultiplied pixels of every level, the same on every run.
std::vector<unsigned char> ground() {
  std::vector<unsigned char> data(static_cast<std::size_t>(kStride) * kHeight);
  uint32_t seed = 91;
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      seed = seed * 1103515245u + 12345u;
      const uint32_t a = (seed >> 24) | (x % 5 == 0 ? 0xFFu : 0u);
      const uint32_t r = ((seed >> 16) & 0xFFu) * a / 255u;
      const uint32_t g = ((seed >> 8) & 0xFFu) * a / 255u;
      const uint32_t b = (seed & 0xFFu) * a / 255u;
      const uint32_t pixel = (a << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(data.data() + static_cast<std::ptrdiff_t>(y) * kStride + x * 4, &pixel, 4);
    }
  }
  return data;
}

uint32_t pixelAt(const std::vector<unsigned char>& data, int32_t x, int32_t y) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, data.data() + static_cast<std::ptrdiff_t>(y) * kStride + x * 4, 4);
  return pixel;
}

// A box blended whole leaves each pixel inside it as one whole blend of the colour over it and
// every pixel outside as it was: boxes of every width from a pixel's column to more than the
// widest lanes, and of heights that leave each count of rows over, in colours from nearly clear
// to opaque.
TEST(CairoTranslucentBoxesTest, EveryPixelOfABoxTakesOneWholeBlend) {
  const uint32_t colors[] = {0x7D1E6E7Du, 0x01010101u, 0xFE102030u, 0xFF4CC8FFu, 0x40404040u};
  const std::vector<unsigned char> before = ground();
  for (const uint32_t color : colors) {
    for (int32_t width = 1; width <= 19; ++width) {
      for (int32_t height = 1; height <= 11; ++height) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << color << std::dec << " " << width << "x" << height);
        const core::Rect box(3 + width % 4, 2 + height % 3, 3 + width % 4 + width,
                             2 + height % 3 + height);
        std::vector<unsigned char> after = before;
        blendWholeBox(after.data(), kStride, box, color);
        int64_t differing = 0;
        for (int32_t y = 0; y < kHeight; ++y) {
          for (int32_t x = 0; x < kWidth; ++x) {
            const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            const uint32_t under = pixelAt(before, x, y);
            const uint32_t expected =
                inside ? TranslucentStamps::blendOver(color, 255u, under) : under;
            differing += pixelAt(after, x, y) != expected;
          }
        }
        EXPECT_EQ(differing, 0);
      }
    }
  }
}

}  // namespace
