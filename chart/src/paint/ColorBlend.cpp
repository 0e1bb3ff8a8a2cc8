/*
 * Mixes colour channels with a grey level in place, so a second call on the same colour blends the
 * already blended result.
 */
#include "paint/ColorBlend.h"

#include <cmath>

#include "paint/DrawStyle.h"

namespace chart {

namespace {

uint32_t blendChannel(uint32_t channel, float level, float weight, float inverse) {
  // Channel 200 toward level 100 at weight 0.25 gives 200 * 0.75 + 100 * 0.25 = 175.
  const float blended = static_cast<float>(channel) * inverse + level * weight;
  // Only the low byte is kept; keep the conversion itself defined for weights outside 0..1.
  if (!(blended > -2147483648.0f && blended < 2147483648.0f)) return 0;
  // Results outside 0..255 wrap rather than clamp: channel 200, level 0 and weight 2 give -200,
  // which is stored as 56.
  return static_cast<uint32_t>(static_cast<int32_t>(blended)) & 0xFFu;
}

}  // namespace

uint32_t blend_color(uint32_t& color, uint8_t level, float weight) {
  if (!std::isfinite(weight)) return color;
  const float inverse = 1.0f - weight;
  const float grey = static_cast<float>(level);
  const uint32_t red = blendChannel((color >> 16) & 0xFFu, grey, weight, inverse);
  const uint32_t green = blendChannel((color >> 8) & 0xFFu, grey, weight, inverse);
  const uint32_t blue = blendChannel(color & 0xFFu, grey, weight, inverse);
  color = (color & 0xFF000000u) | (red << 16) | (green << 8) | blue;
  return color;
}

void blend_style_colors(DrawStyle& style, uint8_t level, float weight) {
  blend_color(style.pen().color, level, weight);
  blend_color(style.brush().color, level, weight);
}

}  // namespace chart
