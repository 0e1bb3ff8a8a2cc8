#pragma once
// PNG encoding of the Cairo target's image with settings of our choosing: the compression level,
// the row filters and the deflate strategy trade the time of an export against its size.
#include <cstdint>
#include <vector>

#include "platform/core/Exception.h"

namespace grphcs {

/// The row filters a PNG encoder may try for each row (the encoder keeps the one that
/// predicts the row best); bits of the set, as libpng takes them.
enum PngFilter : uint32_t {
  kPngFilterNone = 0x08,
  kPngFilterSub = 0x10,
  kPngFilterUp = 0x20,
  kPngFilterAverage = 0x40,
  kPngFilterPaeth = 0x80,
  kPngFiltersAll = 0xF8,
};

/// Deflate strategies (zlib's numbers).
enum class PngStrategy : int32_t { Default = 0, Filtered = 1, HuffmanOnly = 2, Rle = 3 };

struct PngSettings {
  /// zlib's level 0 (stored) to 9 (smallest).
  int32_t compressionLevel = 6;
  uint32_t filters = kPngFiltersAll;
  PngStrategy strategy = PngStrategy::Default;

  /// What the pictures of the chart are written with, chosen by measurement (bench_png_encoding,
  /// line, column and pie pictures of 640 x 420 and 1600 x 900): the Up filter with run-length
  /// deflate took about a quarter of the time of libpng's defaults (level 6, every filter) for
  /// files 1.2 to 1.3 times as large, and was the fastest setting for every picture; the None
  /// filter, as fast for lines, made columns three times larger, and higher levels bought a few
  /// percent of size for twice the time. Run-length deflate does not look at the level.
  static PngSettings forPictures();
};

/// The PNG of a width x height image of premultiplied 32-bit ARGB pixels in native byte order
/// (Cairo's ARGB32), rows stride bytes apart. An image without any translucent pixel is written
/// as RGB, others as RGBA with the colours unpremultiplied. Raises core::Exception for a size
/// or stride that does not describe the pixels, or when encoding fails.
PLATFORM_API std::vector<uint8_t> encodePng(const uint8_t* pixels, int32_t width, int32_t height,
                                            int32_t stride, const PngSettings& settings);

}  // namespace grphcs
