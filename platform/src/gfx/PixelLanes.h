#pragma once
// The four 8-bit channels of a pixel worked on at once, each in a 16-bit lane of its own (blue,
// red, green, alpha from the low end), so that no product reaches the next one: the blends of
// the Cairo target's batched fills.
#include <array>
#include <cstdint>

namespace grphcs::lanes {

constexpr uint64_t kMask = 0x00FF00FF00FF00FFull;
constexpr uint64_t kCarry = 0x0100010001000100ull;

inline uint64_t spread(uint32_t pixel) {
  return (pixel & 0x00FF00FFu) | (uint64_t{pixel & 0xFF00FF00u} << 24);
}
inline uint32_t gather(uint64_t lanes) {
  return static_cast<uint32_t>(lanes) | static_cast<uint32_t>(lanes >> 24);
}

/// Each lane times weight / 255, with the rounding that adds half before the division.
template <uint64_t Half>
inline uint64_t scale(uint64_t lanes, uint32_t weight) {
  uint64_t t = lanes * weight + Half;
  t = (t + ((t >> 8) & kMask)) >> 8;
  return t & kMask;
}
/// As Cairo's spans of an opaque colour blend.
inline uint64_t scaleAsSpans(uint64_t lanes, uint32_t weight) {
  return scale<0x007F007F007F007Full>(lanes, weight);
}
/// Rounded to nearest, as Cairo's compositing of a translucent colour.
inline uint64_t scaleToNearest(uint64_t lanes, uint32_t weight) {
  return scale<0x0080008000800080ull>(lanes, weight);
}

/// The sum held to 255 in each lane.
inline uint64_t saturatedSum(uint64_t a, uint64_t b) {
  uint64_t t = a + b;
  t |= kCarry - ((t >> 8) & kMask);
  return t & kMask;
}

/// A source already scaled by a coverage laid over the pixel, which keeps `rest` (255 less the
/// scaled source's alpha) of itself, rounded to nearest: Cairo's blend of a translucent colour.
inline uint32_t layOver(uint64_t scaled, uint32_t rest, uint32_t destination) {
  return gather(saturatedSum(scaled, scaleToNearest(spread(destination), rest)));
}

/// By coverage, a translucent premultiplied colour scaled by it (in lanes) and what the pixel
/// under it keeps, so that its blends (layOver) take no product of the colour.
inline void setCoverageBlends(uint32_t premultiplied, std::array<uint64_t, 256>& scaled,
                              std::array<uint8_t, 256>& rest) {
  const uint64_t source = spread(premultiplied);
  for (uint32_t c = 0; c < 256; ++c) {
    scaled[c] = scaleToNearest(source, c);
    rest[c] = static_cast<uint8_t>(255u - (scaled[c] >> 48));
  }
}

/// An opaque colour (in lanes) laid over destination with weight of 255, as Cairo's spans of an
/// opaque colour blend a partly covered pixel.
inline uint32_t lerpAsSpans(uint64_t sourceLanes, uint32_t weight, uint32_t destination) {
  return gather(saturatedSum(scaleAsSpans(sourceLanes, weight),
                             scaleAsSpans(spread(destination), 255u - weight)));
}

}  // namespace grphcs::lanes
