#include "CairoTranslucentBoxes.h"

#include "CairoTranslucentStamps.h"

#include <cstddef>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace grphcs {

namespace {

#if defined(__SSE2__)
/// Boxes narrower than this are blended down their columns rather than along their rows.
constexpr int32_t kNarrowestRun = 4;

/// Each 16-bit lane times weight / 255, rounded to nearest as the stamps' lanes are: for t a
/// product of two bytes plus 128, (t + (t >> 8)) >> 8 is the high half of t * 257, in one
/// product instead of two shifts and an add.
inline __m128i scaled(__m128i lanes, __m128i weight) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(lanes, weight), _mm_set1_epi16(0x80));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

/// Pixels [x, right) of row, four at once and then one at a time; the next x to blend.
inline void blendRun(uint32_t* row, int32_t x, int32_t right, uint32_t premultiplied) {
  const __m128i source = _mm_set1_epi32(static_cast<int>(premultiplied));
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(255u - (premultiplied >> 24)));
  const __m128i zero = _mm_setzero_si128();
  for (; x + 4 <= right; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i low = scaled(_mm_unpacklo_epi8(pixels, zero), weight);
    const __m128i high = scaled(_mm_unpackhi_epi8(pixels, zero), weight);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                     _mm_adds_epu8(_mm_packus_epi16(low, high), source));
  }
  // Most boxes are columns of one pixel.
  for (; x < right; ++x) {
    const __m128i low =
        scaled(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x])), zero), weight);
    row[x] = static_cast<uint32_t>(
        _mm_cvtsi128_si32(_mm_adds_epu8(_mm_packus_epi16(low, zero), source)));
  }
}

/// The columns [left, right) of rows [top, bottom), four rows at a time down each column: the
/// sides of thin faces, a pixel wide and hundreds tall, take one product a row otherwise.
inline void blendColumns(unsigned char* data, int stride, const core::Rect& box,
                         uint32_t premultiplied) {
  const __m128i source = _mm_set1_epi32(static_cast<int>(premultiplied));
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(255u - (premultiplied >> 24)));
  const __m128i zero = _mm_setzero_si128();
  const auto rowAt = [&](int32_t y) {
    return reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
  };
  int32_t y = box.top;
  for (; y + 4 <= box.bottom; y += 4) {
    uint32_t* rows[4] = {rowAt(y), rowAt(y + 1), rowAt(y + 2), rowAt(y + 3)};
    for (int32_t x = box.left; x < box.right; ++x) {
      const __m128i pixels =
          _mm_set_epi32(static_cast<int>(rows[3][x]), static_cast<int>(rows[2][x]),
                        static_cast<int>(rows[1][x]), static_cast<int>(rows[0][x]));
      const __m128i low = scaled(_mm_unpacklo_epi8(pixels, zero), weight);
      const __m128i high = scaled(_mm_unpackhi_epi8(pixels, zero), weight);
      const __m128i blended = _mm_adds_epu8(_mm_packus_epi16(low, high), source);
      rows[0][x] = static_cast<uint32_t>(_mm_cvtsi128_si32(blended));
      rows[1][x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(blended, 4)));
      rows[2][x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(blended, 8)));
      rows[3][x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(blended, 12)));
    }
  }
  for (; y < box.bottom; ++y) blendRun(rowAt(y), box.left, box.right, premultiplied);
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define GRPHCS_WIDE_BLEND 1
/// scaled for sixteen lanes.
__attribute__((target("avx2"))) inline __m256i scaledWide(__m256i lanes, __m256i weight) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(lanes, weight), _mm256_set1_epi16(0x80));
  return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

/// Eight pixels blended. Unpacking and packing both work within each half, so the pixels keep
/// their order.
__attribute__((target("avx2"))) inline __m256i blendedWide(__m256i pixels, __m256i source,
                                                           __m256i weight) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = scaledWide(_mm256_unpacklo_epi8(pixels, zero), weight);
  const __m256i high = scaledWide(_mm256_unpackhi_epi8(pixels, zero), weight);
  return _mm256_adds_epu8(_mm256_packus_epi16(low, high), source);
}

/// Eight pixels at once where the processor has the wide lanes; the same products.
__attribute__((target("avx2"))) void blendWide(unsigned char* data, int stride,
                                               const core::Rect& box, uint32_t premultiplied) {
  const __m256i source = _mm256_set1_epi32(static_cast<int>(premultiplied));
  const __m256i weight = _mm256_set1_epi16(static_cast<int16_t>(255u - (premultiplied >> 24)));
  for (int32_t y = box.top; y < box.bottom; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int32_t x = box.left;
    for (; x + 8 <= box.right; x += 8) {
      const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), blendedWide(pixels, source, weight));
    }
    blendRun(row, x, box.right, premultiplied);
  }
}

/// The block of row at start blended on its pixels within [from, to), the others kept.
__attribute__((target("avx2"))) inline void blendBlockPart(uint32_t* row, int32_t start,
                                                           int32_t from, int32_t to, __m256i source,
                                                           __m256i weight) {
  __m256i* at = reinterpret_cast<__m256i*>(row + start);
  const __m256i pixels = _mm256_load_si256(at);
  const __m256i index =
      _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(index, _mm256_set1_epi32(from - 1)),
                                          _mm256_cmpgt_epi32(_mm256_set1_epi32(to), index));
  _mm256_store_si256(at, _mm256_blendv_epi8(pixels, blendedWide(pixels, source, weight), inside));
}

/// blendWholeBlocks where the processor has the wide lanes.
__attribute__((target("avx2"))) void blendBlocksWide(uint32_t* row, int32_t from, int32_t to,
                                                     uint32_t premultiplied) {
  const __m256i source = _mm256_set1_epi32(static_cast<int>(premultiplied));
  const __m256i weight = _mm256_set1_epi16(static_cast<int16_t>(255u - (premultiplied >> 24)));
  int32_t start = from - from % kWholeBlock;
  // The first and last blocks may be blended only in part.
  if (start < from || start + kWholeBlock > to) {
    blendBlockPart(row, start, from, to, source, weight);
    start += kWholeBlock;
  }
  for (; start + kWholeBlock <= to; start += kWholeBlock) {
    __m256i* at = reinterpret_cast<__m256i*>(row + start);
    _mm256_store_si256(at, blendedWide(_mm256_load_si256(at), source, weight));
  }
  if (start < to) blendBlockPart(row, start, from, to, source, weight);
}
#endif
#endif

}  // namespace

void blendWholeBox(unsigned char* data, int stride, const core::Rect& box, uint32_t premultiplied) {
  // Whole coverage scales the source by 255 / 255: the blend of one pixel is the stamps' blend.
#if defined(GRPHCS_WIDE_BLEND)
  static const bool hasWideLanes = __builtin_cpu_supports("avx2");
  if (hasWideLanes && box.right - box.left >= 8) {
    blendWide(data, stride, box, premultiplied);
    return;
  }
#endif
#if defined(__SSE2__)
  if (box.right - box.left < kNarrowestRun) {
    blendColumns(data, stride, box, premultiplied);
    return;
  }
#endif
  for (int32_t y = box.top; y < box.bottom; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
#if defined(__SSE2__)
    blendRun(row, box.left, box.right, premultiplied);
#else
    for (int32_t x = box.left; x < box.right; ++x)
      row[x] = TranslucentStamps::blendOver(premultiplied, 255u, row[x]);
#endif
  }
}

void blendWholeBlocks(uint32_t* row, int32_t from, int32_t to, uint32_t premultiplied) {
  if (from >= to) return;
#if defined(GRPHCS_WIDE_BLEND)
  static const bool hasWideLanes = __builtin_cpu_supports("avx2");
  if (hasWideLanes) {
    blendBlocksWide(row, from, to, premultiplied);
    return;
  }
#endif
  blendWholeBox(reinterpret_cast<unsigned char*>(row), static_cast<int>(sizeof(uint32_t)) * to,
                core::Rect(from, 0, to, 1), premultiplied);
}

}  // namespace grphcs
