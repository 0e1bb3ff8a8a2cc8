/*
 * Moves the red, green and blue bytes of a packed colour by one signed amount, and resolves style
 * colours through the application environment, with a fallback when the process has none.
 */
#include "module/ColorShading.h"

#include <algorithm>

#include "module/ProcessServices.h"
#include "platform/host/AppEnvironment.h"

namespace chart {

namespace {
// The sum is formed in 64 bits and clamped before it is shifted back, so a channel can neither
// wrap nor spill into its neighbour: 0xF0 plus 25 gives 0xFF.
uint32_t shade(uint32_t color, int64_t delta) {
  auto channel = [&](int shift) -> uint32_t {
    int64_t value = static_cast<int64_t>((color >> shift) & 0xFFu) + delta;
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, 255)) << shift;
  };
  return (color & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

// Wide arithmetic, so that any percent gives a defined answer (the channels clamp anyway).
int64_t deltaOf(int32_t percent) { return static_cast<int64_t>(percent) * 255 / 100; }
}  // namespace

uint32_t shadeColorDarker(uint32_t& color, int32_t percent) {
  color = shade(color, -deltaOf(percent));
  return color;
}

// For 10 percent the delta is 2550 / 100 = 25, so 0xFF204060 becomes 0xFF395979.
uint32_t shadeColorLighter(uint32_t& color, int32_t percent) {
  color = shade(color, deltaOf(percent));
  return color;
}

uint32_t resolveStyleColor(uint32_t& out, const core::Color& color, IUnknown* style,
                           const core::CompositeID& entry) {
  host::AppEnvironment* environment = getAppEnvironment();
  if (!environment) {
    out = color.isAbsolute() ? color.toArgb() : 0xFF000000u;
    return out;
  }
  out = core::colorRefToArgb(environment->styleColor(color, style, entry));
  return out;
}

}  // namespace chart
