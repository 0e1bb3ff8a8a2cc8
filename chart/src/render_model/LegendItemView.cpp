/*
 * Shows one legend entry as a sample (swatch, line and marker), a text and a hit box over both.
 * setEntry and setRects only store their input and clear flags; collectElements then lays out and
 * styles the elements before handing them out. The elements are made on first use, so an item that
 * is measured but never shown needs none. The entry's block is shared and read-only, and scaled
 * styles are therefore built in copies.
 */
#include "render_model/LegendItemView.h"

#include <algorithm>
#include <utility>

#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/ViewContext.h"

namespace chart {

LegendItemView::Elements::Elements()
    : swatch(std::make_shared<RectShape>()),
      line(std::make_shared<PolylineShape>()),
      marker(std::make_shared<QuadShape>()) {
  // The list shares the three shapes with the typed pointers, so layout and styling reach each
  // shape directly while the sample holds them as its children.
  sample.children() = {swatch, line, marker};
}

namespace {

/// The block of an item before its first entry, shared by all such items.
const std::shared_ptr<const AreaStyleBlock>& emptyBlock() {
  // Gives m_block a value from the start; together with setEntry ignoring null, this lets the
  // other methods read the block unchecked.
  static const std::shared_ptr<const AreaStyleBlock> kEmpty = std::make_shared<AreaStyleBlock>();
  return kEmpty;
}

}  // namespace

LegendItemView::LegendItemView(ViewContext* context) : m_context(context), m_block(emptyBlock()) {}

LegendItemView::Elements& LegendItemView::elements() {
  if (!m_elements) {
    m_elements = std::make_unique<Elements>();
    // Must follow the assignment above, because setZValue only stores the number while m_elements
    // is null. It brings the new elements to a z that was set before they existed.
    setZValue(m_z);
  }
  return *m_elements;
}

void LegendItemView::setEntry(std::shared_ptr<const AreaStyleBlock> block) {
  if (!block) return;
  m_block = std::move(block);
  // Both flags fall because the block feeds both steps: layout reads its chart item and marker
  // size, styling its text, font and colours.
  m_laidOut = false;
  m_styled = false;
}

void LegendItemView::setEntry(const AreaStyleBlock& block) {
  setEntry(std::make_shared<AreaStyleBlock>(block));
}

void LegendItemView::setRects(const core::Rect& sampleRect, const core::Rect& textRect) {
  // Equal rectangles leave the flag alone, so a repeated layout of the legend does not by itself
  // restart this item's.
  if (sampleRect == m_sampleRect && textRect == m_textRect) return;
  m_sampleRect = sampleRect;
  m_textRect = textRect;
  m_laidOut = false;
}

void LegendItemView::setZValue(int32_t z) {
  m_z = z;
  if (!m_elements) return;
  Elements& e = *m_elements;
  e.text.setZValue(z);
  e.hitBox.setZValue(z);
  e.sample.setZValue(z);
  for (const auto& child : e.sample.children())
    if (child) child->setZValue(z);
}

void LegendItemView::collectElements(const RenderTransform& context,
                                     std::vector<ShapeElement*>& out) {
  if (!m_visible) return;
  if (!m_laidOut || !m_styled) {
    // Either cleared flag runs both steps. Layout goes first, so newly made elements get their
    // geometry before applyStyles binds their animators.
    layout(context);
    applyStyles(context);
  }
  Elements& e = elements();
  out.push_back(&e.sample);
  out.push_back(&e.text);
  // Last of the item's elements, so LegendContentView::itemsAt, which searches from the end, meets
  // it before the sample and the text.
  out.push_back(&e.hitBox);
}

core::Size LegendItemView::measureText(const RenderTransform& context) {
  if (!m_elements) {
    // Measures what the text element would hold once styled, without making it.
    if (!context.target) return core::Size();
    core::KyLogFont font;
    if (m_context) m_context->makeElementLogicalFont(context, m_block->font(), font);
    return measureWith(context, m_block->text, font);
  }
  // After setEntry the text element still holds the previous entry's text, so it is styled before
  // it is measured. The layout flag stays as it was, and collectElements still lays the item out.
  if (!m_styled || !m_laidOut)
    applyStyles(context);
  else
    applyTextStyle(context);
  if (!context.target) return core::Size();
  return measureWith(context, m_elements->text.text(), m_elements->text.font());
}

core::Size LegendItemView::measureWith(const RenderTransform& context, const tql::WString& text,
                                       const core::KyLogFont& font) {
  core::Rect box;
  // Uses the target unchecked; both callers return early without one.
  context.target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1, &box);
  return core::Size(rectWidth(box), rectHeight(box));
}

void LegendItemView::bindAnimations(ShapeElement& element) const {
  if (!m_context) return;
  m_context->bindGeometryAnimator(element, nullptr);
  m_context->bindStyleAnimator(element, nullptr);
}

void LegendItemView::layout(const RenderTransform& context) {
  Elements& e = elements();
  const core::Rect& s = m_sampleRect;
  const core::Rect& t = m_textRect;
  e.text.animateGeometryTo(
      TextGeometry{{double(t.left), double(t.top), double(t.right), double(t.bottom)}, 0.0f});
  const double middle = (double(s.top) + s.bottom) * 0.5;
  e.line->animateGeometryTo(PathGeometry{double(s.left), middle, double(s.right), middle});
  // For a sample from 20 to 32 this is 26: the swatch fills the lower half, 26 to 32, under the
  // line, and the marker is centred on it.
  const int32_t half = midpoint(s.top, s.bottom);
  e.swatch->animateGeometryTo(
      ParamGeometry{float(s.left), float(half), float(s.right), float(s.bottom), 0.0f});
  QuadGeometry quad;
  quad.x = float(midpoint(s.left, s.right));
  quad.y = float(half);
  // With a line the marker has the entry's own size, scaled (5 at a scale of 2 gives 10);
  // otherwise it is half the sample's height, 6 for a height of 12.
  quad.size =
      m_block->hasLine ? context.lineWidthScale * m_block->markerSize : double(rectHeight(s) / 2);
  e.marker->animateGeometryTo(quad);
  e.sample.setItemRef(m_block->item);
  const core::Rect box(std::min({s.left, t.left}), std::min({s.top, t.top}),
                       std::max({s.right, t.right}), std::max({s.bottom, t.bottom}));
  // Set at once rather than animated, so the pointer meets the final place while the visible
  // elements may still be moving. The box also spans the gap between sample and text.
  e.hitBox.setGeometry(
      ParamGeometry{float(box.left), float(box.top), float(box.right), float(box.bottom), 0.0f});
  e.hitBox.setVisible(true);
  e.hitBox.setItemRef(m_block->item);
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
  Elements& e = elements();
  bindAnimations(e.text);
  e.text.setText(m_block->text);
  e.text.animateDrawStyleTo(m_block->textStyle());
  if (m_context) m_context->makeElementLogicalFont(context, m_block->font(), e.font);
  e.text.setFont(e.font);
}

void LegendItemView::applyMarkerStyle(const RenderTransform& context) {
  QuadShape& marker = *elements().marker;
  bindAnimations(marker);
  if (m_block->markerKind == 0) {
    // Kind 0 means no marker: a default style replaces the one a reused item may still have from
    // its former entry.
    marker.animateDrawStyleTo(DrawStyle());
    return;
  }
  if (marker.markerKind() != m_block->markerKind) marker.setMarkerKind(m_block->markerKind);
  DrawStyle style = m_block->markerStyle;
  style.pen().width = static_cast<float>(style.pen().width * context.lineWidthScale);
  marker.animateDrawStyleTo(style);
}

void LegendItemView::applyLineStyle(const RenderTransform& context) {
  Elements& e = elements();
  bindAnimations(*e.line);
  bindAnimations(*e.swatch);
  if (!m_block->hasLine) {
    e.line->animateDrawStyleTo(DrawStyle());
    e.swatch->animateDrawStyleTo(DrawStyle());
    return;
  }
  DrawStyle line;
  // Only the pen is taken over, so the path is not given the brush; that brush's colour goes to
  // the swatch below.
  line.pen() = m_block->lineStyle.pen();
  line.pen().width = static_cast<float>(line.pen().width * context.lineWidthScale);
  e.line->animateDrawStyleTo(line);
  e.swatch->animateDrawStyleTo(fillStyle(m_block->lineStyle.brush().color));
}

}  // namespace chart
