#include "CairoTranslucentBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Every level of every channel under every alpha of the colour takes the one whole blend, on
// each path: boxes wide enough for the widest lanes, narrow ones, columns, and blocks of a row
// kept apart.
TEST(CairoTranslucentBoxesTest, EveryLevelUnderEveryAlphaTakesOneWholeBlend) {
  constexpr int32_t kLevels = 256;
  for (uint32_t alpha = 0; alpha < 256; ++alpha) {
    SCOPED_TRACE(alpha);
    const uint32_t color = alpha << 24 | (alpha / 2) << 16 | (alpha / 3) << 8 | alpha / 5;
    // A row of every level, the same level in each channel; as a column too.
    std::vector<uint32_t> levels(kLevels);
    for (int32_t v = 0; v < kLevels; ++v) levels[static_cast<std::size_t>(v)] = v * 0x01010101u;
    std::vector<uint32_t> wide = levels;
    blendWholeBox(reinterpret_cast<unsigned char*>(wide.data()), kLevels * 4,
                  core::Rect(0, 0, kLevels, 1), color);
    std::vector<uint32_t> narrow = levels;
    for (int32_t x = 0; x < kLevels; x += 3)
      blendWholeBox(reinterpret_cast<unsigned char*>(narrow.data()), kLevels * 4,
                    core::Rect(x, 0, std::min(x + 3, kLevels), 1), color);
    std::vector<uint32_t> column = levels;
    blendWholeBox(reinterpret_cast<unsigned char*>(column.data()), 4, core::Rect(0, 0, 1, kLevels),
                  color);
    alignas(kWholeBlockAlignment) uint32_t blocks[kLevels];
    std::copy(levels.begin(), levels.end(), blocks);
    blendWholeBlocks(blocks, 0, kLevels, color);
    int64_t differing = 0;
    for (std::size_t v = 0; v < levels.size(); ++v) {
      const uint32_t expected = TranslucentStamps::blendOver(color, 255u, levels[v]);
      differing += (wide[v] != expected) + (narrow[v] != expected) + (column[v] != expected) +
                   (blocks[v] != expected);
    }
    EXPECT_EQ(differing, 0);
  }
}

// Blocks of a row blended over [from, to) blend each pixel there once and leave every other
// pixel of the row as it was, wherever the ends fall within their blocks.
TEST(CairoTranslucentBoxesTest, BlocksBlendTheirStretchAlone) {
  constexpr int32_t kLength = kWidth;
  const std::vector<unsigned char> before = ground();
  alignas(kWholeBlockAlignment) uint32_t row[kLength];
  for (const uint32_t color : {0x7D25627Du, 0x01010101u, 0xFE102030u}) {
    for (int32_t from = 0; from < 20; ++from) {
      for (int32_t to = from; to <= kLength; ++to) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << color << std::dec << " " << from << " " << to);
        std::memcpy(row, before.data(), sizeof row);
        blendWholeBlocks(row, from, to, color);
        int64_t differing = 0;
        for (int32_t x = 0; x < kLength; ++x) {
          const uint32_t under = pixelAt(before, x, 0);
          const uint32_t expected =
              x >= from && x < to ? TranslucentStamps::blendOver(color, 255u, under) : under;
          differing += row[x] != expected;
        }
        EXPECT_EQ(differing, 0);
      }
    }
  }
}

}  // namespace
