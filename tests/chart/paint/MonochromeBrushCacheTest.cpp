/*
 * Checks which brush stands in for a colour: pure black and white stay solid, and the colours
 * tried in between become a hatch pattern chosen by their darkness. The cache remembers the
 * patterns it has handed out, so from version 80312 what a colour gets can depend on the ones
 * asked for before it, until reset.
 */
#include "paint/MonochromeBrushCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "platform/grphcs/Brush.h"

namespace chart {
namespace {

class MonochromeBrushCacheTest : public test::ChartEngineTest {};

/// The pattern of a hatch brush; -1 for a solid one (its colour in solid).
int32_t patternOf(const std::unique_ptr<grphcs::BrushBase>& brush, uint32_t* solid = nullptr) {
  if (auto* hatch = dynamic_cast<grphcs::HatchBrushSpec*>(brush.get())) return hatch->pattern;
  if (auto* plain = dynamic_cast<grphcs::BrushSpec*>(brush.get()); plain && solid)
    *solid = plain->color;
  return -1;
}

TEST_F(MonochromeBrushCacheTest, DarknessChoosesThePatternAndEndsStaySolid) {
  struct Case {
    const char* name;
    uint32_t color;
    int32_t pattern;
    uint32_t solid;
  };
  // Darkness is the distance of the channel sum from 765, in per cent of 765: 0x72 = 114 gives 651
  // / 765 = 85.1 and pattern 14, 0x73 = 115 gives 84.97 and pattern 13.
  const Case cases[] = {
      {"black keeps its alpha", 0x80000000u, -1, 0x80000000u},
      {"white keeps its alpha", 0x40FFFFFFu, -1, 0x40FFFFFFu},
      {"sum 764", 0xFFFFFFFEu, 3, 0},
      {"sum 1", 0xFF000001u, 14, 0},
      {"darkness just above 85", 0xFF000072u, 14, 0},
      {"darkness just below 85", 0xFF000073u, 13, 0},
      {"grey 128", 0xFF808080u, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonochromeBrushCache cache;
    std::unique_ptr<grphcs::BrushBase> brush;
    cache.brushFor(c.color, brush);
    uint32_t solid = 0;
    EXPECT_EQ(patternOf(brush, &solid), c.pattern);
    if (c.pattern < 0) {
      EXPECT_EQ(solid, c.solid);
    }
  }
}

TEST_F(MonochromeBrushCacheTest, ColoursOfOneDarknessGetDistinctPatternsFromVersion80312) {
  struct Case {
    int32_t version;
    std::vector<int32_t> patterns;
  };
  const Case cases[] = {{80311, {9, 9, 9, 9}}, {80312, {9, 15, 16, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    MonochromeBrushCache cache;
    std::vector<int32_t> patterns;
    // Three colours with the channel sum 384, the first asked for twice: from 80312 the repeat
    // gets its 9 back instead of a new pattern.
    for (uint32_t color : {0xFF808080u, 0xFF807F81u, 0xFF817F80u, 0xFF808080u}) {
      std::unique_ptr<grphcs::BrushBase> brush;
      cache.brushFor(color, brush);
      patterns.push_back(patternOf(brush));
    }
    EXPECT_EQ(patterns, c.patterns);
    cache.reset();
    std::unique_ptr<grphcs::BrushBase> brush;
    // At 80312 this colour had 15; asked for first after the reset it gets 9.
    cache.brushFor(0xFF807F81u, brush);
    EXPECT_EQ(patternOf(brush), 9);
  }
}

}  // namespace
}  // namespace chart
