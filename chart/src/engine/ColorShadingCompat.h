#pragma once
// The shading painters apply to faces and edges, kept as older charts had it: on black-and-white
// output newer hosts leave the colour alone, so the hatch of the colour stays the same.
#include <cstdint>

namespace chart {

/// Lightens the packed 0xAARRGGBB colour by percent (each channel plus percent * 255 / 100,
/// clamped), except on black-and-white output (monochrome true) from compatibility version 8.3.12
/// on, where the colour stays as it is.
void lightenColorCompat(uint32_t& argb, int32_t percent, bool monochrome);
/// The darkening counterpart.
void darkenColorCompat(uint32_t& argb, int32_t percent, bool monochrome);

}  // namespace chart
