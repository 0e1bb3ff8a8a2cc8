#pragma once
// The gradient description that fillPathGradient takes.
#include <cstdint>
#include <vector>

#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

constexpr int16_t kGradientRadial = 0;
constexpr int16_t kGradientLinear = 1;

/// A gradient laid over the bounds of the filled path. Points are fractions of those bounds
/// (0,0 top-left, 1,1 bottom-right):
///   radial (kind 0): from the focus point out to a circle about the centre point whose radius is
///                    scale times the distance from the centre to the farthest corner of the
///                    bounds (scale 0 counts as 1);
///   linear (kind 1): from the centre point to the focus point.
/// Stops pair stopColors (0xAARRGGBB) with stopPositions (0..1, not decreasing); opacity (0..1)
/// multiplies every stop's alpha; transform maps the gradient before the call's matrix.
/// reservedValue and reservedFlag are carried for callers and change nothing. A target refuses
/// (E_INVALIDARG) another kind, lists of different lengths or longer than kMaxStops, a position
/// outside 0..1 or below its predecessor, non-finite numbers and a non-invertible transform; no
/// stops fill nothing.
struct PLATFORM_API DrawBuffers {
  static constexpr std::size_t kMaxStops = 256;

  int16_t kind = kGradientLinear;
  Matrix transform;
  std::vector<uint32_t> stopColors;
  std::vector<float> stopPositions;
  float centerX = 0.0f;
  float centerY = 1.0f;
  float focusX = 1.0f;
  float focusY = 1.0f;
  float scale = 0.0f;
  float reservedValue = 0.0f;
  float opacity = 1.0f;
  uint8_t reservedFlag = 1;

  friend bool operator==(const DrawBuffers& a, const DrawBuffers& b) = default;
};

}  // namespace grphcs
