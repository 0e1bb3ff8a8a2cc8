/*
 * Supplies what the drawn elements have in common: a style animator made on demand, and hit tests
 * that run a flag check, then the bounds, then the derived shape's own test, so the shape test
 * runs only for near candidates.
 */
#include "render_model/ShapeElement.h"

#include "render_model/StyleAnimator.h"

namespace chart {

// Defined here because destroying the unique_ptr member needs the complete StyleAnimator, which
// the header only declares.
ShapeElement::ShapeElement() = default;

ShapeElement::ShapeElement(const ShapeElement& other)
    : m_bounds(other.m_bounds),
      m_zValue(other.m_zValue),
      m_style(other.m_style),
      m_itemRef(other.m_itemRef),
      m_visible(other.m_visible),
      m_hitTestable(other.m_hitTestable) {}

ShapeElement::~ShapeElement() = default;

StyleAnimator& ShapeElement::styleAnimator() {
  if (!m_styleAnimator) m_styleAnimator = std::make_unique<StyleAnimator>(*this);
  return *m_styleAnimator;
}

void ShapeElement::dropStyleAnimator() { m_styleAnimator.reset(); }

void ShapeElement::animateDrawStyleTo(const DrawStyle& style) {
  // Never makes an animator: without an earlier styleAnimator() call the style changes at once.
  if (m_styleAnimator)
    m_styleAnimator->animateTo(style);
  else
    setDrawStyle(style);
}

std::optional<tql::WString> ShapeElement::toolTipAt(const PointF&) const { return std::nullopt; }

bool ShapeElement::hitTest(const PointF& point) const {
  return m_visible && isStrictlyInsideBounds(point) && hitTestShape(point);
}

bool ShapeElement::intersects(const grphcs::RectF& rect) const {
  return m_hitTestable && closedRectsOverlap(m_bounds, rect) && shapeIntersects(rect);
}

bool ShapeElement::hitShape(HitShape&) const { return false; }

void ShapeElement::appendHitShapes(std::vector<HitShape>& out) const {
  HitShape shape;
  if (hitShape(shape)) out.push_back(shape);
}

bool ShapeElement::isStrictlyInsideBounds(const PointF& p) const {
  // With x 10 and width 5, 12 is inside but 10 and 15 are not; zero-width bounds contain no point.
  return p.x > m_bounds.x && p.x < m_bounds.x + m_bounds.width && p.y > m_bounds.y &&
         p.y < m_bounds.y + m_bounds.height;
}

bool closedRectsOverlap(const grphcs::RectF& a, const grphcs::RectF& b) {
  // Written as the overlap itself, so that a NaN edge overlaps nothing.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

}  // namespace chart
