#pragma once
// Packed colours 0xAARRGGBB: alpha in the top byte, then red, green, blue. Alpha 0 draws nothing.
#include <cstdint>

namespace chart {

constexpr uint32_t makeArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return ((a & 0xFFu) << 24) | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}
/// Opaque.
constexpr uint32_t makeRgb(uint32_t r, uint32_t g, uint32_t b) { return makeArgb(0xFFu, r, g, b); }
constexpr uint32_t argbAlpha(uint32_t c) { return c >> 24; }
constexpr uint32_t argbRed(uint32_t c) { return (c >> 16) & 0xFFu; }
constexpr uint32_t argbGreen(uint32_t c) { return (c >> 8) & 0xFFu; }
constexpr uint32_t argbBlue(uint32_t c) { return c & 0xFFu; }
constexpr bool isTransparent(uint32_t c) { return argbAlpha(c) == 0; }

}  // namespace chart
