/*
 * Draws a border as rotated rectangles or as single lines between rotated corners.
 * drawBorderFigure pulls the right and bottom edges in by one pixel, finishes the frame kinds at
 * once and rejects unknown kinds. The relief and line kinds then share four corners turned by
 * Rotation. Double figures are built from outside in, as line, gap in the background colour and
 * second line, and stop as soon as the area is too small for the next part.
 */
#include "paint/BorderFigure.h"

#include <algorithm>
#include <cmath>

#include "module/ColorShading.h"
#include "paint/AreaFrame.h"
#include "paint/OutlinePaths.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kBorderSingle = 1;
constexpr int32_t kBorderRaised = 2;
constexpr int32_t kBorderSunken = 3;
constexpr int32_t kBorderUnderline = 4;
constexpr int32_t kBorderDoubleUnderline = 5;
constexpr int32_t kBorderOverline = 7;
constexpr int32_t kBorderDoubleFrame = 200;
constexpr int32_t kEdgeShadePercent = 30;

/// Turns points about a centre in single precision, as the frames have always been drawn.
class Rotation {
 public:
  // Each edge is converted before the sum, so far-out int32 edges cannot overflow while the centre
  // is found.
  Rotation(const core::Rect& rect, double angle)
      : m_cx((static_cast<float>(rect.left) + static_cast<float>(rect.right)) / 2.0f),
        m_cy((static_cast<float>(rect.top) + static_cast<float>(rect.bottom)) / 2.0f),
        m_cos(static_cast<float>(std::cos(angle))),
        m_sin(static_cast<float>(std::sin(angle))) {}

  // For a rectangle from (0, 0) to (10, 10) the centre is (5, 5), and a quarter turn takes its top
  // left corner to (10, 0).
  core::Point operator()(int32_t x, int32_t y) const {
    const float dx = static_cast<float>(x) - m_cx;
    const float dy = static_cast<float>(y) - m_cy;
    return core::Point(roundPixel(m_cx + dx * m_cos - dy * m_sin),
                       roundPixel(m_cy + dx * m_sin + dy * m_cos));
  }

 private:
  float m_cx;
  float m_cy;
  float m_cos;
  float m_sin;
};

// The negation is done in 64 bits because the smallest int32 has no positive counterpart.
core::Rect inset(const core::Rect& rect, int32_t by) {
  return core::Rect(addPixels(rect.left, by), addPixels(rect.top, by),
                    addPixels(rect.right, -int64_t{by}), addPixels(rect.bottom, -int64_t{by}));
}

}  // namespace

void drawBorderFigure(grphcs::IGraphics* target, int32_t kind, int32_t borderWidth,
                      const core::Rect& rect, uint32_t background, uint32_t borderColor,
                      double angle) {
  if (!target) return;
  // An infinite or NaN angle would make the sine and cosine NaN and spoil every corner.
  if (!std::isfinite(angle)) angle = 0.0;
  // Edges lie on the last pixels inside the area.
  const core::Rect r(rect.left, rect.top, addPixels(rect.right, -1), addPixels(rect.bottom, -1));
  const int32_t w = borderWidth;
  // Taken in 64 bits, since the distance between two int32 edges may not fit in 32.
  const int64_t height = static_cast<int64_t>(r.bottom) - r.top;
  const int64_t width = static_cast<int64_t>(r.right) - r.left;
  const grphcs::PenSpec borderPen(borderColor, w);

  switch (kind) {
    case kBorderSingle:
      drawRotatedRectangle(target, borderPen, r, angle);
      return;
    case kBorderDoubleFrame: {
      drawRotatedRectangle(target, borderPen, r, angle);
      // The shorter side decides. With a shorter side of 10 and a pen width of 2, the gap needs 8
      // and is drawn, while the inner line needs 12 and is left out.
      const int64_t fits = std::min(height, width);
      if (4 * int64_t{w} > fits) return;
      drawRotatedRectangle(target, grphcs::PenSpec(background, w), inset(r, w), angle);
      if (6 * int64_t{w} > fits) return;
      // The doubled width is formed in 64 bits and brought back to int32 by addPixels.
      drawRotatedRectangle(target, borderPen, inset(r, addPixels(0, 2 * int64_t{w})), angle);
      return;
    }
    case kBorderRaised:
    case kBorderSunken:
    case kBorderUnderline:
    case kBorderDoubleUnderline:
    case kBorderOverline:
      break;
    default:
      return;
  }

  // The turn is about the centre of the reduced rectangle r, not of rect.
  const Rotation turn(r, angle);
  const core::Point topLeft = turn(r.left, r.top);
  const core::Point topRight = turn(r.right, r.top);
  const core::Point bottomRight = turn(r.right, r.bottom);
  const core::Point bottomLeft = turn(r.left, r.bottom);
  switch (kind) {
    case kBorderRaised:
    case kBorderSunken: {
      uint32_t lighter = background;
      uint32_t darker = background;
      shadeColorLighter(lighter, kEdgeShadePercent);
      shadeColorDarker(darker, kEdgeShadePercent);
      // Raised and sunken differ just in which shade goes to which pair of edges: the left and top
      // edges are lit in a raised border and dark in a sunken one. The shades belong to the edges
      // and turn with them.
      const bool raised = kind == kBorderRaised;
      const grphcs::PenSpec lit(raised ? lighter : darker, w);
      const grphcs::PenSpec shaded(raised ? darker : lighter, w);
      target->drawLine(&lit, bottomLeft, topLeft);
      target->drawLine(&lit, topLeft, topRight);
      target->drawLine(&shaded, topRight, bottomRight);
      target->drawLine(&shaded, bottomRight, bottomLeft);
      return;
    }
    case kBorderUnderline:
      target->drawLine(&borderPen, bottomLeft, bottomRight);
      return;
    case kBorderOverline:
      target->drawLine(&borderPen, topLeft, topRight);
      return;
    case kBorderDoubleUnderline: {
      target->drawLine(&borderPen, bottomLeft, bottomRight);
      // The inner lines test against the area's full height.
      const int64_t fullHeight = static_cast<int64_t>(rect.bottom) - rect.top;
      if (2 * int64_t{w} > fullHeight) return;
      // Each part moves up by one pen width. With a width of 3 and a full height of 8, the gap
      // needs 6 and is drawn at bottom - 3, while the second line needs 9 and is left out.
      const int32_t middle = addPixels(r.bottom, -int64_t{w});
      const grphcs::PenSpec backgroundPen(background, w);
      target->drawLine(&backgroundPen, turn(r.left, middle), turn(r.right, middle));
      if (3 * int64_t{w} > fullHeight) return;
      const int32_t top = addPixels(r.bottom, -2 * int64_t{w});
      target->drawLine(&borderPen, turn(r.left, top), turn(r.right, top));
      return;
    }
    default:
      return;
  }
}

}  // namespace chart
