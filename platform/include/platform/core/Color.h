#pragma once
// The platform's colour value and its RGB and HSV forms.
#include <cstdint>

#include "platform/core/CompositeID.h"
#include "platform/core/Exception.h"

namespace core {

class ListOutStream;
class ListInStream;

enum class ColorKind : int32_t {
  /// An explicit RGB value.
  Absolute = 0,
  /// A colour of the platform's style, named by a style entry; the environment resolves it.
  Style = 3,
  /// The automatic colour: the owner decides (for series and points, the palette's colour).
  Automatic = 4,
};

/// Packs a Windows colour word 0x00BBGGRR (red in the low byte) as opaque 0xFFRRGGBB; the word's
/// top byte is ignored.
constexpr uint32_t colorRefToArgb(uint32_t colorRef) {
  return 0xFF000000u | ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) |
         ((colorRef >> 16) & 0xFFu);
}

/// The Windows colour word 0x00BBGGRR of a packed 0xAARRGGBB colour; the alpha is dropped.
constexpr uint32_t argbToColorRef(uint32_t argb) {
  return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

struct HSV_Color;

/// Red, green and blue of 0 to 255.
struct PLATFORM_API RGB_Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  constexpr RGB_Color() = default;
  constexpr RGB_Color(uint8_t r, uint8_t g, uint8_t b) : red(r), green(g), blue(b) {}
  /// From the HSV form; each channel is rounded half away from zero.
  explicit RGB_Color(const HSV_Color& hsv);

  /// From a Windows colour word 0x00BBGGRR; the top byte is ignored.
  static constexpr RGB_Color fromColorRef(uint32_t colorRef) {
    return RGB_Color(static_cast<uint8_t>(colorRef & 0xFFu),
                     static_cast<uint8_t>((colorRef >> 8) & 0xFFu),
                     static_cast<uint8_t>((colorRef >> 16) & 0xFFu));
  }
  constexpr uint32_t toColorRef() const {
    return uint32_t{red} | (uint32_t{green} << 8) | (uint32_t{blue} << 16);
  }
  constexpr uint32_t toArgb() const { return colorRefToArgb(toColorRef()); }

  friend constexpr bool operator==(const RGB_Color& a, const RGB_Color& b) = default;
};

/// Hue in degrees [0, 360), saturation and value (brightness) in [0, 1].
struct PLATFORM_API HSV_Color {
  double hue = 0.0;
  double saturation = 0.0;
  double value = 0.0;

  constexpr HSV_Color() = default;
  constexpr HSV_Color(double h, double s, double v) : hue(h), saturation(s), value(v) {}
  /// From the RGB form; a grey has hue 0 and saturation 0.
  explicit HSV_Color(const RGB_Color& rgb);

  friend constexpr bool operator==(const HSV_Color& a, const HSV_Color& b) = default;
};

/// A colour setting: an explicit RGB value, a style colour or the automatic colour. Every
/// constructed colour carries the constructed flag.
class PLATFORM_API Color {
 public:
  /// The automatic colour.
  Color() = default;
  /// The absolute colour of a Windows colour word 0x00BBGGRR; a word with a non-zero top byte is
  /// not a colour and raises core::Exception.
  explicit Color(uint32_t colorRef);
  /// The style colour named by the entry (for example CompositeID::predefined(-44)); the invalid
  /// id raises core::Exception.
  explicit Color(const CompositeID& styleColor);

  static Color fromRgb(const RGB_Color& rgb) { return Color(rgb.toColorRef()); }

  ColorKind kind() const { return m_kind; }
  bool isAbsolute() const { return m_kind == ColorKind::Absolute; }
  bool isStyle() const { return m_kind == ColorKind::Style; }
  bool isAutomatic() const { return m_kind == ColorKind::Automatic; }

  /// The Windows colour word 0x00BBGGRR of an absolute colour; 0 for the other kinds.
  uint32_t colorRef() const { return m_colorRef; }
  RGB_Color rgb() const { return RGB_Color::fromColorRef(m_colorRef); }
  /// Opaque 0xFFRRGGBB of an absolute colour; the other kinds need the environment to resolve
  /// them and raise core::Exception.
  uint32_t toArgb() const;
  /// The style entry of a style colour; kInvalidKyStyleEntryId for the other kinds.
  const CompositeID& styleEntry() const { return m_styleEntry; }
  bool isConstructed() const { return m_isConstructed; }

  /// One nested list: version 0, kind, colour word, style entry (its own list), constructed flag.
  void serialize(ListOutStream& out) const;
  /// Reads the form of serialize; a damaged stream or an impossible colour raises
  /// core::Exception and leaves this colour as it was.
  void deserialize(ListInStream& in);

  friend bool operator==(const Color& a, const Color& b) = default;

 private:
  ColorKind m_kind = ColorKind::Automatic;
  uint32_t m_colorRef = 0;
  CompositeID m_styleEntry = kInvalidKyStyleEntryId;
  bool m_isConstructed = true;
};

PLATFORM_API void to_stream(ListOutStream& out, const Color& color);
PLATFORM_API void from_stream(ListInStream& in, Color& color);

}  // namespace core
