#pragma once
// Colour blending toward a grey level, with which both drawing routes grey out or pale items.
#include <cstdint>

namespace chart {

class DrawStyle;

/// R, G and B of color (0xAARRGGBB) moved toward level by weight (0 keeps the colour, 1 gives the
/// plain grey level): c x (1 - weight) + level x weight in single precision, truncated, low byte
/// kept; alpha is kept. A weight that is not finite leaves the colour as it is.
uint32_t blendedColor(uint32_t color, uint8_t level, float weight);

/// blendedColor written back into color; answers it.
inline uint32_t blend_color(uint32_t& color, uint8_t level, float weight) {
  color = blendedColor(color, level, weight);
  return color;
}

/// blend_color on the style's pen colour, then on its brush colour.
void blend_style_colors(DrawStyle& style, uint8_t level, float weight);

}  // namespace chart
