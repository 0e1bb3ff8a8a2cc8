// The pictures of shaded balls that animation frames of Bubble charts draw scaled: one per colour
// and ball kind at one cell size, and never more than the cache holds.
#include "painters/scatter/GradientMarkerCache.h"

#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"

namespace chart {
namespace {

constexpr int32_t kShadedBall = 6;
constexpr int32_t kTranslucentBall = 7;

class GradientMarkerCacheTest : public test::ChartEngineTest {};

TEST_F(GradientMarkerCacheTest, OnePicturePerLookAndCellSize) {
  GradientMarkerCache cache;
  EXPECT_FALSE(cache.get(0xFFFF0000u, kShadedBall)) << "no cell size yet";
  cache.setCellSize(32, 32);
  const com::ComPtr<grphcs::IGraphics> red = cache.get(0xFFFF0000u, kShadedBall);
  ASSERT_TRUE(red);
  EXPECT_EQ(cache.get(0xFFFF0000u, kShadedBall).get(), red.get()) << "made once";
  EXPECT_NE(cache.get(0xFFFF0000u, kTranslucentBall).get(), red.get())
      << "the kind changes the picture";
  EXPECT_NE(cache.get(0x80FF0000u, kShadedBall).get(), red.get()) << "so does the alpha";
  EXPECT_EQ(cache.size(), 3u);
  cache.setCellSize(32, 32);
  EXPECT_EQ(cache.size(), 3u) << "the same size keeps the pictures";
  cache.setCellSize(64, 64);
  EXPECT_EQ(cache.size(), 0u) << "another size empties the cache";
}

TEST_F(GradientMarkerCacheTest, AnAnimationOfManyColoursKeepsABoundedCache) {
  GradientMarkerCache cache;
  cache.setCellSize(32, 32);
  for (uint32_t k = 0; k < 3 * GradientMarkerCache::kMaxPictures; ++k)
    ASSERT_TRUE(cache.get(0xFF000000u | k, 6));
  EXPECT_EQ(cache.size(), GradientMarkerCache::kMaxPictures);
}

}  // namespace
}  // namespace chart
