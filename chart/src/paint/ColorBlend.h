#pragma once
// Colour blending toward a grey level, with which painters grey out or pale items.
#include <cstdint>

namespace chart {

class DrawStyle;

/// Moves R, G and B of color (0xAARRGGBB) toward level by weight (0 keeps the colour, 1 gives the
/// plain grey level), in single precision, truncating; alpha is kept. Writes the result back into
/// color and answers it. A weight that is not finite leaves the colour as it is.
uint32_t blend_color(uint32_t& color, uint8_t level, float weight);

/// blend_color on the style's pen colour, then on its brush colour.
void blend_style_colors(DrawStyle& style, uint8_t level, float weight);

}  // namespace chart
