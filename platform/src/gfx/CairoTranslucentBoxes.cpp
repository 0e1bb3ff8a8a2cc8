#include "CairoTranslucentBoxes.h"

#include "CairoTranslucentStamps.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grphcs {

void blendWholeBox(unsigned char* data, int stride, const core::Rect& box, uint32_t premultiplied) {
  // Whole coverage scales the source by 255 / 255: the blend of one pixel is the stamps' blend.
#if defined(__SSE2__)
  const uint32_t remaining = 255u - (premultiplied >> 24);
  const __m128i source = _mm_set1_epi32(static_cast<int>(premultiplied));
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(remaining));
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i zero = _mm_setzero_si128();
  // Four pixels at once, each channel in a 16-bit lane: the products stay below 2^16.
  const auto scaled = [&](__m128i lanes) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, weight), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
#endif
  for (int32_t y = box.top; y < box.bottom; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int32_t x = box.left;
#if defined(__SSE2__)
    for (; x + 4 <= box.right; x += 4) {
      const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i low = scaled(_mm_unpacklo_epi8(pixels, zero));
      const __m128i high = scaled(_mm_unpackhi_epi8(pixels, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                       _mm_adds_epu8(_mm_packus_epi16(low, high), source));
    }
    // The pixels past the last four (most boxes are columns of one) one at a time alike.
    for (; x < box.right; ++x) {
      const __m128i low =
          scaled(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero));
      row[x] = static_cast<uint32_t>(
          _mm_cvtsi128_si32(_mm_adds_epu8(_mm_packus_epi16(low, zero), source)));
    }
#else
    for (; x < box.right; ++x) row[x] = TranslucentStamps::blendOver(premultiplied, 255u, row[x]);
#endif
  }
}

}  // namespace grphcs
