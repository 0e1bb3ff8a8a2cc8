#include "render_model/LegendItemView.h"

#include <algorithm>

#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/ViewContext.h"

namespace chart {

LegendItemView::LegendItemView(ViewContext* context)
    : m_context(context),
      m_swatch(std::make_shared<RectShape>()),
      m_line(std::make_shared<PolylineShape>()),
      m_marker(std::make_shared<QuadShape>()) {
  m_sample.children() = {m_swatch, m_line, m_marker};
}

void LegendItemView::setEntry(const AreaStyleBlock& block) {
  m_block = block;
  m_laidOut = false;
  m_styled = false;
}

void LegendItemView::setRects(const core::Rect& sampleRect, const core::Rect& textRect) {
  if (sampleRect == m_sampleRect && textRect == m_textRect) return;
  m_sampleRect = sampleRect;
  m_textRect = textRect;
  m_laidOut = false;
}

void LegendItemView::setZValue(int32_t z) {
  m_text.setZValue(z);
  m_hitBox.setZValue(z);
  m_sample.setZValue(z);
  for (const auto& child : m_sample.children())
    if (child) child->setZValue(z);
}

void LegendItemView::collectElements(const RenderTransform& context,
                                     std::vector<ShapeElement*>& out) {
  if (!m_visible) return;
  if (!m_laidOut || !m_styled) {
    layout(context);
    applyStyles(context);
  }
  out.push_back(&m_sample);
  out.push_back(&m_text);
  out.push_back(&m_hitBox);
}

core::Size LegendItemView::measureText(const RenderTransform& context) {
  if (!m_styled || !m_laidOut)
    applyStyles(context);
  else
    applyTextStyle(context);
  if (!context.target) return core::Size();
  core::Rect box;
  const tql::WString& text = m_text.text();
  context.target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, m_text.font(),
                              1, &box);
  return core::Size(rectWidth(box), rectHeight(box));
}

void LegendItemView::bindAnimations(ShapeElement& element) const {
  if (!m_context) return;
  m_context->bindGeometryAnimator(element, nullptr);
  m_context->bindStyleAnimator(element, nullptr);
}

void LegendItemView::layout(const RenderTransform& context) {
  const core::Rect& s = m_sampleRect;
  const core::Rect& t = m_textRect;
  m_text.animateGeometryTo(
      TextGeometry{{double(t.left), double(t.top), double(t.right), double(t.bottom)}, 0.0f});
  const double middle = (double(s.top) + s.bottom) * 0.5;
  m_line->animateGeometryTo(PathGeometry{double(s.left), middle, double(s.right), middle});
  const int32_t half = midpoint(s.top, s.bottom);
  m_swatch->animateGeometryTo(
      ParamGeometry{float(s.left), float(half), float(s.right), float(s.bottom), 0.0f});
  QuadGeometry quad;
  quad.x = float(midpoint(s.left, s.right));
  quad.y = float(half);
  quad.size =
      m_block.hasLine ? context.lineWidthScale * m_block.markerSize : double(rectHeight(s) / 2);
  m_marker->animateGeometryTo(quad);
  m_sample.setItemRef(m_block.item);
  const core::Rect box(std::min({s.left, t.left}), std::min({s.top, t.top}),
                       std::max({s.right, t.right}), std::max({s.bottom, t.bottom}));
  m_hitBox.setGeometry(
      ParamGeometry{float(box.left), float(box.top), float(box.right), float(box.bottom), 0.0f});
  m_hitBox.setVisible(true);
  m_hitBox.setItemRef(m_block.item);
  m_laidOut = true;
}

void LegendItemView::applyStyles(const RenderTransform& context) {
  applyTextStyle(context);
  applyMarkerStyle(context);
  applyLineStyle(context);
  m_styled = true;
}

void LegendItemView::applyTextStyle(const RenderTransform& context) {
  if (!context.target) return;
  bindAnimations(m_text);
  m_text.setText(m_block.text);
  m_text.animateDrawStyleTo(m_block.textStyle);
  if (m_context) m_context->makeElementLogicalFont(context, m_block.font, m_font);
  m_text.setFont(m_font);
}

void LegendItemView::applyMarkerStyle(const RenderTransform& context) {
  bindAnimations(*m_marker);
  if (m_block.markerKind == 0) {
    m_marker->animateDrawStyleTo(DrawStyle());
    return;
  }
  if (m_marker->markerKind() != m_block.markerKind) m_marker->setMarkerKind(m_block.markerKind);
  DrawStyle style = m_block.markerStyle;
  style.pen().width = static_cast<float>(style.pen().width * context.lineWidthScale);
  m_marker->animateDrawStyleTo(style);
}

void LegendItemView::applyLineStyle(const RenderTransform& context) {
  bindAnimations(*m_line);
  bindAnimations(*m_swatch);
  if (!m_block.hasLine) {
    m_line->animateDrawStyleTo(DrawStyle());
    m_swatch->animateDrawStyleTo(DrawStyle());
    return;
  }
  DrawStyle line;
  line.pen() = m_block.lineStyle.pen();
  line.pen().width = static_cast<float>(line.pen().width * context.lineWidthScale);
  m_line->animateDrawStyleTo(line);
  m_swatch->animateDrawStyleTo(fillStyle(m_block.lineStyle.brush().color));
}

}  // namespace chart
