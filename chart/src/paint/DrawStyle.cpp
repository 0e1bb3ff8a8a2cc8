/*
 * Checks whether the pen or brush would leave a mark before handing a path to the target, so an
 * invisible style costs no drawing call. Styles built without arguments start invisible, and
 * fillStyle then changes just the brush.
 */
#include "paint/DrawStyle.h"

#include "paint/Argb.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {
constexpr uint32_t kInvisible = 0x00FFFFFFu;
/// Pens at or below this width (single precision) are not stroked.
constexpr float kThinnestStroke = 0.1f;
}  // namespace

DrawStyle::DrawStyle() : m_brush(kInvisible) {
  m_pen.color = kInvisible;
  m_pen.width = 0.0f;
}

bool DrawStyle::strokes() const {
  // Both conditions must hold: a wide pen with alpha 0 is skipped, and so is an opaque one of
  // width exactly 0.1f.
  return m_pen.width > kThinnestStroke && !isTransparent(m_pen.color);
}

bool DrawStyle::fills() const { return !isTransparent(m_brush.color); }

void DrawStyle::draw(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const {
  fillPath(target, path);
  strokePath(target, path);
}

void DrawStyle::strokePath(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const {
  if (strokes() && target && path) target->drawPath(&m_pen, path);
}

void DrawStyle::fillPath(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const {
  if (fills() && target && path) target->fillPath(&m_brush, path, nullptr);
}

const DrawStyle& defaultDrawStyle() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const DrawStyle style;
  return style;
}

DrawStyle fillStyle(uint32_t brushColor) {
  DrawStyle style;
  style.brush().color = brushColor;
  return style;
}

}  // namespace chart
