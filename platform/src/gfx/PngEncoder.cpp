/*
 * Encodes premultiplied 32-bit pixels as an 8-bit PNG in memory. encodePng looks for transparency
 * to choose RGB or RGBA, owns the buffers and the libpng structs, and runs writeImage, which
 * converts and writes row by row. A libpng error goes through failPng, which leaves its message in
 * WriteState and jumps back into writeImage. encodePng then frees the structs and only after that
 * throws.
 */
#include "platform/grphcs/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/tql/Utf.h"

namespace grphcs {

namespace {

/// What libpng's callbacks reach: the output, and the message of a failure. libpng is C: its
/// errors end in a long jump back to the encoder, so nothing may throw through its frames.
struct WriteState {
  // Belongs to encodePng; appendData grows it as libpng delivers bytes.
  std::vector<uint8_t>* out = nullptr;
  const char* message = nullptr;
};

void appendData(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  try {
    state->out->insert(state->out->end(), data, data + length);
  } catch (...) {
    png_error(png, "no memory for the encoded image");
  }
}

// The output is in memory, so there is nothing to flush. Given null instead, libpng would use its
// own flush, which takes the I/O pointer for a FILE.
void flushNothing(png_structp) {}

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// writeImage, which then returns false.
void failPng(png_structp png, png_const_charp message) {
  static_cast<WriteState*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

uint32_t pixelAt(const uint8_t* row, int32_t x) {
  uint32_t value;
  // Copied, so the row needs no alignment; the value is in the machine's byte order, with alpha in
  // the top byte.
  std::memcpy(&value, row + 4 * static_cast<std::size_t>(x), sizeof value);
  return value;
}

// Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha must not be 0,
// and the channel must not exceed it or the result would not fit a byte.
uint8_t unpremultiplied(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

/// One row of premultiplied ARGB as RGB or RGBA bytes.
void convertRow(const uint8_t* row, int32_t width, bool opaque, uint8_t* to) {
  for (int32_t x = 0; x < width; ++x) {
    const uint32_t p = pixelAt(row, x);
    const uint32_t a = p >> 24;
    uint32_t r = (p >> 16) & 0xFFu;
    uint32_t g = (p >> 8) & 0xFFu;
    uint32_t b = p & 0xFFu;
    // Alpha 255 would change nothing and alpha 0 would divide by zero, so both keep the stored
    // channels.
    if (a != 0xFFu && a != 0) {
      r = unpremultiplied(r, a);
      g = unpremultiplied(g, a);
      b = unpremultiplied(b, a);
    }
    *to++ = static_cast<uint8_t>(r);
    *to++ = static_cast<uint8_t>(g);
    *to++ = static_cast<uint8_t>(b);
    if (!opaque) *to++ = static_cast<uint8_t>(a);
  }
}

/// Every libpng call of one encoding, under its long-jump target; false when libpng failed (the
/// message is in state). Only plain values live here, so the jump leaves nothing undestroyed.
bool writeImage(png_structp png, png_infop info, WriteState* state, const uint8_t* pixels,
                int32_t width, int32_t height, int32_t stride, bool opaque, uint8_t* line,
                const PngSettings* settings) {
  // Must precede the other calls here: an error in any of them returns to this line with a nonzero
  // value.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, state, appendData, flushNothing);
  png_set_compression_level(png, settings->compressionLevel);
  png_set_compression_strategy(png, static_cast<int>(settings->strategy));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, static_cast<int>(settings->filters));
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    convertRow(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), width,
               opaque, line);
    png_write_row(png, line);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

PngSettings PngSettings::forPictures() {
  PngSettings settings;
  // Level 1 is zlib's fastest that still compresses, and with a single filter named libpng has no
  // choice to make for each row.
  settings.compressionLevel = 1;
  settings.filters = kPngFilterUp;
  settings.strategy = PngStrategy::Rle;
  return settings;
}

std::vector<uint8_t> encodePng(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride,
                               const PngSettings& settings) {
  // Computed in 64 bits, since four times a large width overflows 32. A stride beyond the row's
  // bytes is padding and is accepted.
  if (!pixels || width < 1 || height < 1 || stride < 4 * static_cast<int64_t>(width))
    core::throwPlatformError(
        u"The image could not be encoded as PNG: its size does not describe its pixels");
  // Stops at the first pixel that is not opaque. An opaque image is written with 3 bytes a pixel
  // instead of 4, and the line buffer follows that choice.
  bool opaque = true;
  for (int32_t y = 0; y < height && opaque; ++y) {
    const uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    for (int32_t x = 0; x < width && opaque; ++x) opaque = (pixelAt(row, x) >> 24) == 0xFFu;
  }
  std::vector<uint8_t> out;
  std::vector<uint8_t> line(static_cast<std::size_t>(width) * (opaque ? 3 : 4));
  WriteState state{&out, nullptr};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, failPng, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written =
      png && info &&
      writeImage(png, info, &state, pixels, width, height, stride, opaque, line.data(), &settings);
  // Runs after success and failure alike, before anything is thrown; libpng accepts a null struct
  // here.
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) {
    const char* reason = state.message ? state.message : "no memory";
    core::throwPlatformError(u"The image could not be encoded as PNG: " + tql::fromUtf8(reason));
  }
  return out;
}

}  // namespace grphcs
