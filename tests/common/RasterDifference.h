#pragma once
// How far two pictures drawn on Cairo targets are apart, for the tests that draw one picture the
// short way and the full way and ask that no pixel moved.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/core/Geometry.h"
#include "platform/grphcs/CairoGraphics.h"

namespace chart::test {

/// The pixels whose channels differ by more than a grey level of 16, and the largest channel
/// difference.
struct RasterDifference {
  int64_t differing = 0;
  int32_t largest = 0;
};

/// Compares the pixels of two Cairo targets of at least size.
inline RasterDifference rasterDifference(grphcs::IGraphics* a, grphcs::IGraphics* b,
                                         core::Size size) {
  const grphcs::CairoGraphics* left = grphcs::CairoGraphics::from(a);
  const grphcs::CairoGraphics* right = grphcs::CairoGraphics::from(b);
  RasterDifference out;
  for (int32_t y = 0; y < size.height; ++y)
    for (int32_t x = 0; x < size.width; ++x) {
      const uint32_t p = left->pixel(x, y), q = right->pixel(x, y);
      int32_t worst = 0;
      for (int32_t shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int32_t>((p >> shift) & 0xFFu) -
                                         static_cast<int32_t>((q >> shift) & 0xFFu)));
      out.largest = std::max(out.largest, worst);
      if (worst > 16) ++out.differing;
    }
  return out;
}

}  // namespace chart::test
