// Brushes of black-and-white output: solid black and white, hatches by darkness, distinct
// patterns for colours of one darkness on newer hosts, and the shading kept for older charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ColorShadingCompat.h"
#include "platform/grphcs/Brush.h"

namespace chart::test {
namespace {

using ChartMonochromeBrushTest = ChartEngineTest;

/// An opaque grey whose three channels sum to sum (0..765).
uint32_t colorOfSum(int32_t sum) {
  // The sum fills red first, then green, then blue: 300 gives 255, 45, 0 and 764 gives 255, 255,
  // 254. Red has no lower clamp, so the sum must not be negative.
  const uint32_t red = static_cast<uint32_t>(std::min(sum, 255));
  const uint32_t green = static_cast<uint32_t>(std::clamp(sum - 255, 0, 255));
  const uint32_t blue = static_cast<uint32_t>(std::clamp(sum - 510, 0, 255));
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// A missing brush or one of another kind answers -1, which none of the tables below expects, so a
// wrong brush fails the comparison and the cast is reached for hatches only.
int32_t patternOf(const std::unique_ptr<grphcs::BrushBase>& brush) {
  if (!brush || brush->kind() != grphcs::kBrushHatch) return -1;
  return static_cast<const grphcs::HatchBrushSpec&>(*brush).pattern;
}

TEST_F(ChartMonochromeBrushTest, BlackAndWhiteStaySolidWithTheirAlpha) {
  struct Case {
    const char* name;
    uint32_t color;
    uint32_t expected;
  };
  const Case cases[] = {
      {"opaque black", 0xFF000000u, 0xFF000000u},
      {"half transparent black", 0x80000000u, 0x80000000u},
      {"opaque white", 0xFFFFFFFFu, 0xFFFFFFFFu},
      {"transparent white", 0x00FFFFFFu, 0x00FFFFFFu},
  };
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The holder starts with a hatch brush, so the check for a solid kind can pass only if the
    // call replaced what it was given.
    std::unique_ptr<grphcs::BrushBase> brush = std::make_unique<grphcs::HatchBrushSpec>();
    chart->getMonochromeBrush(c.color, brush);
    ASSERT_TRUE(brush);
    ASSERT_EQ(brush->kind(), grphcs::kBrushSolid);
    EXPECT_EQ(static_cast<const grphcs::BrushSpec&>(*brush).color, c.expected);
  }
}

TEST_F(ChartMonochromeBrushTest, DarknessPicksTheHatchPattern) {
  struct Case {
    const char* name;
    int32_t sum;
    int32_t pattern;
  };
  // Darkness = 100 - sum / 765 * 100 percent.
  const Case cases[] = {
      {"almost white (0.13)", 764, 3},
      {"just under 7.5", 708, 3},
      {"just over 7.5", 707, 4},
      {"15.03", 650, 5},
      {"50", 382, 9},
      {"84.97", 115, 13},
      {"85.1", 114, 14},
      {"almost black (99.87)", 1, 14},
  };
  // Patterns 3 and 14 are each expected for two different colours of one chart. From 80312 the
  // second of them would get a pattern from the cycle, so the shared chart needs the older
  // version.
  setCompatibilityVersion(80311);
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<grphcs::BrushBase> brush;
    // The mask lowers the alpha from FF to 80 and leaves the channels alone, so the darkness stays
    // that of the sum.
    chart->getMonochromeBrush(colorOfSum(c.sum) & 0x80FFFFFFu, brush);
    // This has to stop the test on a mismatch, because the cast below needs a hatch brush.
    ASSERT_EQ(patternOf(brush), c.pattern);
    const auto& hatch = static_cast<const grphcs::HatchBrushSpec&>(*brush);
    EXPECT_EQ(hatch.firstColor, 0x80FFFFFFu) << "white with the colour's alpha";
    EXPECT_EQ(hatch.secondColor, 0x80000000u) << "black with the colour's alpha";
  }
}

TEST_F(ChartMonochromeBrushTest, ColoursOfOneDarknessGetDistinctPatternsFrom80312) {
  // Red, green and blue of the same sum fall on one row of the table.
  const uint32_t sameDarkness[] = {0xFFC80000u, 0xFF00C800u, 0xFF0000C8u};
  struct Case {
    const char* name;
    int32_t version;
    int32_t patterns[3];
  };
  // Each colour has the sum 200, which is 73.86 percent dark and pattern 12 in the table. With
  // 80312 red, asked first, keeps 12, and green and blue take 15 and 16, the first two of the
  // cycle.
  const Case cases[] = {
      {"80311: the table's pattern for all", 80311, {12, 12, 12}},
      {"80312: the later ones walk the cycle", 80312, {12, 15, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    // Each version gets its own chart, so patterns chosen under the one cannot answer for the
    // other.
    com::ComPtr<IChart> chart = createChart();
    std::unique_ptr<grphcs::BrushBase> brush;
    for (int32_t i = 0; i < 3; ++i) {
      chart->getMonochromeBrush(sameDarkness[i], brush);
      EXPECT_EQ(patternOf(brush), c.patterns[i]) << "colour " << i;
    }
    // The same colour asked again keeps its pattern, also one taken from the cycle.
    chart->getMonochromeBrush(sameDarkness[1], brush);
    EXPECT_EQ(patternOf(brush), c.patterns[1]);
    // The same green with alpha 40 instead of FF; a key that included the alpha would make it a
    // new colour and move it on to the next pattern of the cycle.
    chart->getMonochromeBrush(0x4000C800u, brush);
    EXPECT_EQ(patternOf(brush), c.patterns[1]) << "the alpha is not part of the colour's key";
  }
}

TEST_F(ChartMonochromeBrushTest, TheCycleStartsAgainAfterItsLastPattern) {
  setCompatibilityVersion(80324);
  com::ComPtr<IChart> chart = createChart();
  // The cycle has fifteen patterns, 15 to 31 without 20 and 21. The two extra entries at the end
  // show that it wraps to 15 rather than running past 31.
  const int32_t cycle[] = {15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 15, 16};
  std::unique_ptr<grphcs::BrushBase> brush;
  // Colours of sum 300 (pattern 10): the first keeps 10, the others walk the cycle.
  chart->getMonochromeBrush(colorOfSum(300), brush);
  EXPECT_EQ(patternOf(brush), 10);
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cycle)); ++i) {
    // Red rises as green falls, so the sum stays 300 while each colour is new: 100 and 200 at
    // first, 116 and 184 at the end.
    const uint32_t red = static_cast<uint32_t>(100 + i);
    const uint32_t green = static_cast<uint32_t>(200 - i);
    chart->getMonochromeBrush(0xFF000000u | (red << 16) | (green << 8), brush);
    EXPECT_EQ(patternOf(brush), cycle[i]) << "colour " << i;
  }
  // A new paint pass forgets the choices.
  body(chart).refreshPaintState();
  // This is the colour of i = 1, which held pattern 16 before the refresh. Now it is the first of
  // its darkness and gets the table's 10.
  chart->getMonochromeBrush(0xFF000000u | (101u << 16) | (199u << 8), brush);
  EXPECT_EQ(patternOf(brush), 10);
}

TEST_F(ChartMonochromeBrushTest, CompatibilityShadingOnBlackAndWhiteOutput) {
  struct Case {
    const char* name;
    int32_t version;
    bool monochrome;
    uint32_t lighter;
    uint32_t darker;
  };
  // 25 percent is 63 per channel.
  const Case cases[] = {
      {"colour output shades", 80324, false, 0xFF7F8FBFu, 0xFF011141u},
      {"black-and-white output up to 80311 shades", 80311, true, 0xFF7F8FBFu, 0xFF011141u},
      {"black-and-white output from 80312 keeps the colour", 80312, true, 0xFF405080u, 0xFF405080u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    // Both functions change the colour in place, so each needs its own start value. With 63 (3F)
    // per channel, 40 becomes 7F when lightened and 01 when darkened.
    uint32_t lighter = 0xFF405080u;
    uint32_t darker = 0xFF405080u;
    lightenColorCompat(lighter, 25, c.monochrome);
    darkenColorCompat(darker, 25, c.monochrome);
    EXPECT_EQ(lighter, c.lighter);
    EXPECT_EQ(darker, c.darker);
  }
}

}  // namespace
}  // namespace chart::test
