/*
 * Turns font settings into a logical font in device pixels and picks the DejaVu family for it.
 * makeLogicalFont checks its arguments, takes the stored logical font or a default one, and scales
 * height and width by one factor; dejaVuFamily reads only the face name and the pitch and family
 * bits.
 */
#include "LogicalFont.h"

#include "platform/com/HResultException.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/DrawOperations.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace grphcs {

namespace {

// 10 points, taken when the font gives no height of its own; the sign is carried through the
// scaling.
constexpr int32_t kDefaultTenthsOfPoint = -100;

int32_t scaledPixels(int32_t tenths, double factor) {
  if (tenths == 0) return 0;
  // At 96 DPI, 100 % zoom and a font scale of 100 the factor is 1.333, so -100 tenths become
  // -13.33 and round to -13. A size that rounds to 0 becomes 1 or -1, since 0 stands for no given
  // size.
  int32_t px = core::roundHalfAway(tenths / 10.0 * factor);
  if (px == 0) px = tenths < 0 ? -1 : 1;
  if (px > ops::kMaxFontHeight) px = ops::kMaxFontHeight;
  if (px < -ops::kMaxFontHeight) px = -ops::kMaxFontHeight;
  return px;
}

// Whether the face name holds the lower-case ASCII word, ignoring the case of ASCII letters. Only
// ASCII can match, so the UTF-16 name is searched as it is, without a copy.
bool containsFolded(std::u16string_view text, std::string_view word) {
  auto foldedEqual = [](char16_t c, char w) {
    return ((c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c) ==
           static_cast<char16_t>(w);
  };
  return std::search(text.begin(), text.end(), word.begin(), word.end(), foldedEqual) != text.end();
}

}  // namespace

core::KyLogFont makeLogicalFont(const core::Font& font, int32_t dpi, int32_t zoomPercent,
                                double angle) {
  if (dpi < 1 || dpi > 10000) throw com::HResultException(E_INVALIDARG, u"A DPI outside 1..10000");
  if (zoomPercent < 1 || zoomPercent > 10000)
    throw com::HResultException(E_INVALIDARG, u"A zoom outside 1..10000");
  if (!std::isfinite(angle))
    throw com::HResultException(E_INVALIDARG, u"The font angle is not finite");

  core::KyLogFont result;
  if (font.kind() == core::FontKind::Logical) {
    result = font.logFont();
  } else {
    result.setFaceName(u"DejaVu Sans");
    result.lfWeight = core::KyLogFont::kNormalWeight;
  }
  int32_t tenths = result.lfHeight;
  if (font.kind() != core::FontKind::Logical || tenths == 0) tenths = kDefaultTenthsOfPoint;
  // Points to pixels at the DPI, then the zoom and the font's own scale.
  double factor = dpi / 72.0 * (zoomPercent / 100.0) * (font.scale() / 100.0);
  result.lfHeight = scaledPixels(tenths, factor);
  // A width of 0 stays 0; only the height keeps its sign.
  result.lfWidth = std::abs(scaledPixels(result.lfWidth, factor));
  int32_t tenthsOfDegree = core::roundHalfAway(angle * 10.0);
  result.lfEscapement = tenthsOfDegree;
  result.lfOrientation = tenthsOfDegree;
  return result;
}

const char* dejaVuFamily(const core::KyLogFont& font) {
  const std::u16string_view face = font.getFaceName().view();
  uint8_t pitch = font.lfPitchAndFamily & 0x03;
  uint8_t family = font.lfPitchAndFamily & 0xF0;
  // The order decides: a fixed-pitch font with a serif face still gets the Mono family.
  if (pitch == 1 || family == 0x30 || containsFolded(face, "mono")) return "DejaVu Sans Mono";
  bool isSerifFace = containsFolded(face, "serif") && !containsFolded(face, "sans");
  if (family == 0x10 || isSerifFace) return "DejaVu Serif";
  return "DejaVu Sans";
}

}  // namespace grphcs
