#pragma once
// The stroke description handed to the drawing target.
#include <cstdint>
#include <vector>

#include "platform/core/Exception.h"

namespace grphcs {

/// Dash styles; the lengths of the named styles are multiples of the pen width, Custom takes
/// dashPattern (also in pen widths).
constexpr uint32_t kDashSolid = 0;
constexpr uint32_t kDashDash = 1;
constexpr uint32_t kDashDot = 2;
constexpr uint32_t kDashDashDot = 3;
constexpr uint32_t kDashDashDotDot = 4;
constexpr uint32_t kDashCustom = 5;
/// Long dashes with short gaps; the chart draws values beyond their scale with it.
constexpr uint32_t kDashLong = 6;

/// Line joins.
constexpr uint32_t kJoinMiter = 0;
constexpr uint32_t kJoinRound = 1;
constexpr uint32_t kJoinBevel = 2;

/// Caps of line ends (startCap, endCap) and of dashes (dashCap).
constexpr uint32_t kCapFlat = 0;
constexpr uint32_t kCapSquare = 1;
constexpr uint32_t kCapRound = 2;

/// Pen alignment: centred on the outline, or wholly inside a closed outline.
constexpr uint32_t kPenCenter = 0;
constexpr uint32_t kPenInset = 1;

/// A plain value: colour packed 0xAARRGGBB, width in pixels, and the style words. A target
/// refuses (E_INVALIDARG) a negative or non-finite width, words outside the constants above, a
/// dash pattern of more than kMaxDashEntries entries or with a negative, non-finite or all-zero
/// entry, and answers E_NOTIMPL for different caps at the two ends; a width of 0 or a colour with
/// alpha 0 strokes nothing. A dashed line takes dashCap for all its ends, a solid one startCap.
struct PLATFORM_API PenSpec {
  static constexpr std::size_t kMaxDashEntries = 64;

  uint32_t color = 0xFF000000u;
  float width = 1.0f;
  uint32_t alignment = kPenCenter;
  uint32_t dashStyle = kDashSolid;
  uint32_t lineJoin = kJoinMiter;
  uint32_t startCap = kCapFlat;
  uint32_t endCap = kCapFlat;
  uint32_t dashCap = kCapFlat;
  std::vector<float> dashPattern;
  float dashOffset = 0.0f;

  /// Opaque black, width 1, solid.
  PenSpec() = default;
  /// The colour, the integer width as a float and the dash style; every other field zero.
  PenSpec(uint32_t argb, int32_t integerWidth, uint32_t style = kDashSolid);

  /// Replaces the alpha byte of the colour.
  void setAlpha(uint8_t alpha) { color = (color & 0x00FFFFFFu) | (uint32_t{alpha} << 24); }

  /// Field by field; widths, dash entries and offsets compare as floats, so a NaN is never equal.
  friend PLATFORM_API bool operator==(const PenSpec& a, const PenSpec& b);
};

}  // namespace grphcs
