/*
 * Draws text along an arc one character at a time, and small filled triangles, straight onto the
 * given target. The arc text is first shortened to the arc's length, then each character is turned
 * to its own angle and the angle moves on by that character's advance. Coordinates are computed in
 * 64 bits or floating point and saturated to 32 bits, so extreme positions do not wrap.
 */
#include "paint/ServiceDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "paint/TextFitting.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;
// Arc text is drawn anti-aliased whatever the caller's mode.
constexpr int32_t kArcTextRenderingMode = 4;
constexpr uint8_t kArcTextOutPrecision = 7;
constexpr uint8_t kArcTextQuality = 4;

using core::saturate;

// Casting a double outside the int range is undefined, so NaN becomes 0 and larger magnitudes stop
// at the int limits.
int32_t truncateToInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Width of a run of characters; 0 when the target refuses to measure.
double cellWidth(grphcs::IGraphics& graphics, const char16_t* characters, int32_t count,
                 const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(graphics.measureTextCell(characters, count, 0, 0, font, 1, &box))) return 0.0;
  return static_cast<double>(int64_t{box.right} - box.left);
}

// Gives the target its text rendering mode back however the arc text ends.
class TextRenderingModeScope {
 public:
  // The old mode is read in the initializer list, before the body replaces it.
  TextRenderingModeScope(grphcs::IGraphics& graphics, int32_t mode)
      : m_graphics(graphics), m_saved(graphics.getTextRenderingMode()) {
    m_graphics.setTextRenderingMode(mode);
  }
  ~TextRenderingModeScope() { m_graphics.setTextRenderingMode(m_saved); }
  // A copy would restore the mode a second time, so copying is ruled out.
  TextRenderingModeScope(const TextRenderingModeScope&) = delete;
  TextRenderingModeScope& operator=(const TextRenderingModeScope&) = delete;

 private:
  grphcs::IGraphics& m_graphics;
  int32_t m_saved;
};

}  // namespace

void ServiceDrawing::drawTextOnArc(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                   uint32_t argb, int32_t cx, int32_t cy, int32_t radius,
                                   double& startAngle, double& endAngle, const tql::WString& text,
                                   double placement, bool proportional) {
  if (!(endAngle < startAngle) || text.empty()) return;
  if (radius <= 0 || !std::isfinite(startAngle) || !std::isfinite(endAngle) ||
      !std::isfinite(placement))
    return;
  // Set up after the argument checks, so rejected calls never touch the mode, while the later
  // return for empty text still restores it.
  const TextRenderingModeScope modeScope(graphics, kArcTextRenderingMode);

  core::KyLogFont turned = font;
  turned.lfOutPrecision = kArcTextOutPrecision;
  turned.lfQuality = kArcTextQuality;
  const double sweep = startAngle - endAngle;
  const double arc = sweep * radius;
  // Fitting shortens its argument in place, so it works on a copy; it measures with the same
  // precision and quality that the characters are drawn with.
  tql::WString shown = text;
  const int32_t used = TextFitting::fitTextToWidth(graphics, turned, shown, truncateToInt(arc));
  if (shown.empty()) return;

  // The free part of the sweep is shared out by placement. With radius 100, a sweep of 2 and 100
  // pixels of text, arc is 200 and 1 radian is free, so placement 0.5 starts the text 0.5 below
  // startAngle. The checks above keep arc positive.
  double a = proportional ? startAngle - (sweep * (arc - used) / arc) * placement : placement;
  startAngle = a;
  const grphcs::BrushSpec brush(argb);
  // Characters stand on the circle's outside, one font height beyond the radius.
  const double distance = static_cast<double>(int64_t{radius} - turned.lfHeight);
  const int32_t count = static_cast<int32_t>(shown.size());
  double width = cellWidth(graphics, shown.c_str(), 1, turned);
  for (int32_t i = 0; i < count; ++i) {
    // The turn is taken at the character's middle, while its position below uses its leading edge
    // a.
    const double half = std::atan(width / (2.0 * radius));
    const int64_t degrees = core::roundHalfAway((a - half) * 180.0 / kPi);
    // Font angles are in tenths of a degree, and text at the top of the circle (90 degrees) stands
    // upright. At 84 degrees the value is -60, a tilt of 6 degrees clockwise.
    turned.lfEscapement = turned.lfOrientation = saturate((degrees - 90) * 10);
    const int32_t x = saturate(cx + int64_t{core::roundHalfAway(std::cos(a) * distance)});
    // Subtracted because y grows downwards on the target while angles run counter-clockwise.
    const int32_t y = saturate(cy - int64_t{core::roundHalfAway(std::sin(a) * distance)});
    graphics.drawTextAtN(shown.c_str() + i, 1, x, y, turned, &brush, 1);
    // The advance of a pair less its second character keeps the font's kerning.
    double advance = width;
    if (i + 1 < count) {
      const double nextWidth = cellWidth(graphics, shown.c_str() + i + 1, 1, turned);
      // If a pair measures 18 and its second character 10, the first advances 8, even if it is 10
      // wide alone.
      advance = cellWidth(graphics, shown.c_str() + i, 2, turned) - nextWidth;
      // Carried into the next round, so each single character is measured once here.
      width = nextWidth;
    }
    a -= std::atan(advance / radius);
  }
  endAngle = a;
}

void ServiceDrawing::fillTriangle(grphcs::IGraphics& graphics, int32_t direction, int32_t x,
                                  int32_t y, int32_t size, const grphcs::BrushBase* brush) {
  // Size 5 gives r = 4: a Left tip at (10, 10) has its base from (14, 6) to (14, 14).
  const int64_t r = int64_t{size} - 1;
  const auto at = [](int64_t px, int64_t py) { return core::Point(saturate(px), saturate(py)); };
  core::Point corners[3] = {core::Point(x, y), core::Point(), core::Point()};
  switch (static_cast<TriangleDirection>(direction)) {
    case TriangleDirection::Left:
      corners[1] = at(int64_t{x} + r, int64_t{y} - r);
      corners[2] = at(int64_t{x} + r, int64_t{y} + r);
      break;
    case TriangleDirection::Right:
      corners[1] = at(int64_t{x} - r, int64_t{y} - r);
      corners[2] = at(int64_t{x} - r, int64_t{y} + r);
      break;
    case TriangleDirection::Down:
      corners[1] = at(int64_t{x} - r, int64_t{y} - r);
      corners[2] = at(int64_t{x} + r, int64_t{y} - r);
      break;
    case TriangleDirection::Up:
      corners[1] = at(int64_t{x} - r, int64_t{y} + r);
      corners[2] = at(int64_t{x} + r, int64_t{y} + r);
      break;
    default:
      return;
  }
  graphics.fillPolygon(brush, corners, 3, grphcs::kFillModeWinding, nullptr);
}

}  // namespace chart
