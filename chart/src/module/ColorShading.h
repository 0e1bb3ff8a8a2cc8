#pragma once
// Lighter and darker shades of packed colours, and style colours resolved for drawing.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/core/Color.h"
#include "platform/core/CompositeID.h"

namespace chart {

/// Darkens a packed colour 0xAARRGGBB in place and returns it: each of red, green and blue
/// drops by percent * 255 / 100 (truncated toward zero) and is clamped to 0..255; alpha stays.
/// A negative percent lightens.
uint32_t shadeColorDarker(uint32_t& color, int32_t percent);
/// The same, raising red, green and blue.
uint32_t shadeColorLighter(uint32_t& color, int32_t percent);

/// The opaque packed colour 0xFFRRGGBB that the application environment gives for a style entry
/// (style may be null for the application's style), stored in out and returned. Without an
/// environment an absolute colour gives its own value and any other colour opaque black.
uint32_t resolveStyleColor(uint32_t& out, const core::Color& color, IUnknown* style,
                           const core::CompositeID& entry);

}  // namespace chart
