#pragma once
// What painters do with an item's entrance-animation transform: fade its colours and slide its
// points, rectangles and quadrilaterals. A default transform changes nothing.
#include <array>
#include <cstdint>

#include "paint/AnimationTransform.h"
#include "platform/core/Geometry.h"

namespace chart {

/// Four integer points: the corners of a drawn quadrilateral.
using Quad = std::array<core::Point, 4>;

/// With an opacity below 1, the alpha byte of the 0xAARRGGBB colour becomes alpha x opacity,
/// truncated (saturating, NaN as 0) and kept to 8 bits; red, green and blue stay. Returns color.
uint32_t applyOpacity(uint32_t& color, const AnimationTransform& transform);

/// Moves by (offsetX, offsetY), saturating.
void offsetBy(core::Point& point, const AnimationTransform& transform);
void offsetBy(core::Rect& rect, const AnimationTransform& transform);
void offsetBy(Quad& quad, const AnimationTransform& transform);

}  // namespace chart
