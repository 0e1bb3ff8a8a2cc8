/*
 * Checks the shared colour blend against worked values and against the separate hover and Gantt
 * formulas. Each channel becomes channel * (1 - weight) + level * weight, truncated to a byte,
 * while alpha is kept. The table sends each case through both the function that returns a colour
 * and the one that also changes its argument. The second test recomputes the older rules for all
 * 256 channel values and expects equal bytes.
 */
#include "paint/ColorBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gantt/paint/GanttPaintStyles.h"
#include "interactive/HoverEffects.h"

namespace chart {
namespace {

TEST(ColorBlend, MovesTowardTheGreyLevel) {
  struct Case {
    const char* name;
    uint32_t color;
    uint8_t level;
    float weight;
    uint32_t expected;
  };
  // Dimming 0x20 toward 240 by 0.8 gives 32 * 0.2 + 192 = 198.4, truncated to 0xC6. Weight 2 gives
  // 400, or 0x190, of which 0x90 remains.
  const Case cases[] = {
      {"weight 0 keeps the colour", 0x80123456u, 200, 0.0f, 0x80123456u},
      {"weight 1 gives the grey level, alpha kept", 0x80123456u, 200, 1.0f, 0x80C8C8C8u},
      {"paler by 0.4 toward white truncates", 0xFF000000u, 255, 0.4f, 0xFF666666u},
      {"dimmed toward 240 by 0.8", 0x80204060u, 240, 0.8f, 0x80C6CCD3u},
      {"a weight beyond 1 keeps the low byte", 0xFF000000u, 200, 2.0f, 0xFF909090u},
      {"a weight that is not finite changes nothing", 0xFF102030u, 200, std::nanf(""), 0xFF102030u},
      {"an infinite weight changes nothing", 0xFF102030u, 200, INFINITY, 0xFF102030u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(blendedColor(c.color, c.level, c.weight), c.expected);
    uint32_t color = c.color;
    EXPECT_EQ(blend_color(color, c.level, c.weight), c.expected);
    EXPECT_EQ(color, c.expected) << "written back";
  }
}

// The hover lightening and the Gantt lightening had rules of their own (the hover one in double
// precision); the shared blend gives each of them the same byte for every channel value.
TEST(ColorBlend, TheLighteningsOfHoverAndGanttKeepTheirBytes) {
  for (uint32_t c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    // Green runs opposite to red and blue and never equals them, as 255 is odd, so a mixed-up
    // channel shows.
    const uint32_t color = 0x80000000u | (c << 16) | ((255 - c) << 8) | c;
    auto byRule = [color](auto rule) {
      return (color & 0xFF000000u) | (rule((color >> 16) & 0xFFu) << 16) |
             (rule((color >> 8) & 0xFFu) << 8) | rule(color & 0xFFu);
    };
    const uint32_t hover = byRule([](uint32_t v) {
      return static_cast<uint32_t>(static_cast<double>(v) * 0.6 + 255.0 * 0.4);
    });
    const uint32_t gantt = byRule(
        [](uint32_t v) { return static_cast<uint32_t>(static_cast<float>(v) * 0.6f + 102.0f); });
    const uint32_t dimmed = byRule([](uint32_t v) {
      return static_cast<uint32_t>(static_cast<float>(v) * (1.0f - 0.8f) + 240.0f * 0.8f) & 0xFFu;
    });
    EXPECT_EQ(lightenedHoverColor(color), hover);
    EXPECT_EQ(ganttLighten(color), gantt);
    EXPECT_EQ(blendedColor(color, 240, 0.8f), dimmed);
  }
}

}  // namespace
}  // namespace chart
