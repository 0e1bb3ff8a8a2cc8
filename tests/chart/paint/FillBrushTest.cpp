#include "paint/FillBrush.h"

#include <gtest/gtest.h>

#include <memory>

#include "chart/engine/ChartEngineTestSupport.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "platform/grphcs/Brush.h"

namespace chart {
namespace {

class FillBrushTest : public test::ChartEngineTest {};

/// The pattern of a hatch brush; -1 for a solid one, whose colour goes to solid.
int32_t patternOf(const std::unique_ptr<grphcs::BrushBase>& brush, uint32_t& solid) {
  if (auto* hatch = dynamic_cast<grphcs::HatchBrushSpec*>(brush.get())) return hatch->pattern;
  if (auto* plain = dynamic_cast<grphcs::BrushSpec*>(brush.get())) solid = plain->color;
  return -1;
}

// The funnel, gauge and radar painters hatch a fill without a cache of the pass; the series
// painters fill it solid. With a cache both take its brush.
TEST_F(FillBrushTest, MonochromeFillsFollowTheCacheOrTheCallersRule) {
  constexpr uint32_t kGrey = 0xFF808080u;
  std::unique_ptr<grphcs::BrushBase> expectedHatch;
  MonochromeBrushCache().brushFor(kGrey, expectedHatch);
  uint32_t ignored = 0;
  const int32_t greyPattern = patternOf(expectedHatch, ignored);
  ASSERT_GE(greyPattern, 0);
  struct Case {
    const char* name;
    bool monochrome;
    bool cached;
    UncachedMonochrome uncached;
    int32_t pattern;
  };
  const Case cases[] = {
      {"colour output is solid", false, true, UncachedMonochrome::OwnCache, -1},
      {"colour output without a cache is solid", false, false, UncachedMonochrome::OwnCache, -1},
      {"monochrome takes the cache's hatch", true, true, UncachedMonochrome::Solid, greyPattern},
      {"monochrome without a cache, own cache", true, false, UncachedMonochrome::OwnCache,
       greyPattern},
      {"monochrome without a cache, solid", true, false, UncachedMonochrome::Solid, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonochromeBrushCache cache;
    PaintContext context;
    context.monochrome = !c.monochrome;  // the flag given wins over the context's
    context.monochromeBrushes = c.cached ? &cache : nullptr;
    const std::unique_ptr<grphcs::BrushBase> brush =
        makeFillBrush(context, c.monochrome, kGrey, c.uncached);
    ASSERT_NE(brush, nullptr);
    uint32_t solid = 0;
    EXPECT_EQ(patternOf(brush, solid), c.pattern);
    if (c.pattern < 0) {
      EXPECT_EQ(solid, kGrey);
    }
  }
}

}  // namespace
}  // namespace chart
