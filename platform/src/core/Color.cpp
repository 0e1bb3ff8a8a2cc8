/*
 * Converts colours between RGB and HSV and keeps the three kinds of Color apart: absolute with a
 * colour word, style with a style entry, automatic with neither. The constructors check their own
 * kind's value, and deserialize builds on them, adding the checks that the fields of the other
 * kinds are empty.
 */
#include "platform/core/Color.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

uint8_t channelFromUnit(double unit) {
  // unit is already within [0, 1], so the rounded product is within [0, 255].
  return static_cast<uint8_t>(std::floor(unit * 255.0 + 0.5));
}

bool isKnownKind(int32_t kind) {
  return kind == static_cast<int32_t>(ColorKind::Absolute) ||
         kind == static_cast<int32_t>(ColorKind::Style) ||
         kind == static_cast<int32_t>(ColorKind::Automatic);
}

}  // namespace

HSV_Color::HSV_Color(const RGB_Color& rgb) {
  const int32_t r = rgb.red;
  const int32_t g = rgb.green;
  const int32_t b = rgb.blue;
  const int32_t maxChannel = std::max({r, g, b});
  const int32_t minChannel = std::min({r, g, b});
  const int32_t delta = maxChannel - minChannel;
  value = maxChannel / 255.0;
  // Black has no largest channel to divide by, so its saturation is set to 0.
  saturation = maxChannel == 0 ? 0.0 : static_cast<double>(delta) / maxChannel;
  // Greys have no hue; 0 stands in and the divisions by delta below are avoided.
  if (delta == 0) {
    hue = 0.0;
  } else if (maxChannel == r) {
    // The hue is measured from the strongest channel: red at 0, green at 120, blue at 240 degrees.
    // Red 255, green 0, blue 128 gives about -30.1, which wraps to 329.9.
    hue = 60.0 * static_cast<double>(g - b) / delta;
    if (hue < 0.0) hue += 360.0;
  } else if (maxChannel == g) {
    hue = 60.0 * (static_cast<double>(b - r) / delta + 2.0);
  } else {
    hue = 60.0 * (static_cast<double>(r - g) / delta + 4.0);
  }
}

RGB_Color::RGB_Color(const HSV_Color& hsv) {
  if (!std::isfinite(hsv.hue) || !std::isfinite(hsv.saturation) || !std::isfinite(hsv.value))
    throwPlatformError(u"An HSV colour has a component that is not a finite number");
  // Saturation and value slightly outside [0, 1] come from arithmetic on them; they saturate.
  const double s = std::clamp(hsv.saturation, 0.0, 1.0);
  const double v = std::clamp(hsv.value, 0.0, 1.0);
  // Brings a hue of any size into one turn: -30 and 690 both become 330.
  double h = std::fmod(hsv.hue, 360.0);
  if (h < 0.0) h += 360.0;
  const double sectorPosition = h / 60.0;
  // A tiny negative hue plus 360 can round to exactly 360, which would be sector 6; the limit
  // keeps it in the last sector.
  const int32_t sector = std::min(static_cast<int32_t>(sectorPosition), 5);
  const double chroma = v * s;
  // chroma goes to the strongest channel, x to the middle one, and m lifts all three. Hue 30 with
  // full saturation and value has sector position 0.5, so x is 0.5 and the result is 255, 128, 0.
  const double x = chroma * (1.0 - std::fabs(std::fmod(sectorPosition, 2.0) - 1.0));
  const double m = v - chroma;
  double r = 0.0, g = 0.0, b = 0.0;
  switch (sector) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  red = channelFromUnit(std::clamp(r + m, 0.0, 1.0));
  green = channelFromUnit(std::clamp(g + m, 0.0, 1.0));
  blue = channelFromUnit(std::clamp(b + m, 0.0, 1.0));
}

Color::Color(uint32_t colorRef) : m_kind(ColorKind::Absolute), m_colorRef(colorRef) {
  if ((colorRef & 0xFF000000u) != 0)
    throwPlatformError(u"A colour word 0x00BBGGRR has a non-zero top byte");
}

Color::Color(const CompositeID& styleColor) : m_kind(ColorKind::Style), m_styleEntry(styleColor) {
  if (!styleColor.isValid()) throwPlatformError(u"A style colour needs a style entry");
}

uint32_t Color::toArgb() const {
  // A style or automatic colour has no usable colour word here, so it throws instead of returning
  // a plausible wrong colour.
  if (m_kind != ColorKind::Absolute)
    throwPlatformError(u"Only an absolute colour has an RGB value of its own; resolve the others");
  return colorRefToArgb(m_colorRef);
}

void Color::serialize(ListOutStream& out) const {
  record::begin(out);
  out.put(static_cast<int32_t>(m_kind));
  out.put(m_colorRef);
  to_stream(out, m_styleEntry);
  out.put(m_isConstructed);
  record::end(out);
}

void Color::deserialize(ListInStream& in) {
  record::begin(in);
  const int32_t kind = in.getInt();
  const uint32_t colorRef = in.getUInt();
  CompositeID styleEntry;
  from_stream(in, styleEntry);
  const bool isConstructed = in.getBool();
  record::end(in);

  // The whole record has been read before the first check. The kind must be known before the cast,
  // since the switch below has no default branch.
  if (!isKnownKind(kind)) throwPlatformError(u"A colour in the stream has an unknown kind");
  Color read;
  read.m_kind = static_cast<ColorKind>(kind);
  switch (read.m_kind) {
    case ColorKind::Absolute:
      // The assignment replaces the kind set above as well; the constructor sets it again and
      // refuses a word with a non-zero top byte.
      read = Color(colorRef);
      if (styleEntry.isValid())
        throwPlatformError(u"An absolute colour in the stream names a style entry");
      break;
    case ColorKind::Style:
      if (colorRef != 0) throwPlatformError(u"A style colour in the stream carries a colour word");
      // The constructor refuses an invalid entry, so a style colour without one does not get
      // through.
      read = Color(styleEntry);
      break;
    case ColorKind::Automatic:
      if (colorRef != 0 || styleEntry.isValid())
        throwPlatformError(u"The automatic colour in the stream carries a value");
      break;
  }
  if (!isConstructed) throwPlatformError(u"A colour in the stream was never constructed");
  *this = read;
}

void to_stream(ListOutStream& out, const Color& color) { color.serialize(out); }
void from_stream(ListInStream& in, Color& color) { color.deserialize(in); }

}  // namespace core
