/*
 * Keeps a view's rectangles and its built flag, and runs the derived class's steps in a fixed
 * order: bind animators, apply styles, lay out. Changes only clear the flag; the work waits for
 * the next prepare that has a target.
 */
#include "render_model/ChartView.h"

#include "paint/PixelRounding.h"
#include "render_model/AreaView.h"
#include "render_model/ViewContext.h"

namespace chart {

ChartView::ChartView(AreaView* owner, ViewContext* context) : m_context(context), m_owner(owner) {
  if (context) {
    m_geometryTiming = context->geometryTiming();
    m_styleTiming = context->styleTiming();
  }
}

ChartView::~ChartView() = default;

void ChartView::prepare(const RenderTransform& context, bool withLayout) {
  if (m_built || !context.target) return;
  bindAnimations();
  applyStyles(context);
  // Without layout the view stays unbuilt, so the next prepare binds and applies styles again.
  if (!withLayout) return;
  layout(context);
  m_built = true;
}

void ChartView::setBounds(const core::Rect& bounds) {
  core::Rect content;
  // An unchanged rectangle is not enough to stop here, since the owner's border may have changed
  // and moved the content rectangle.
  if (bounds == m_bounds) {
    computeContentRect(content);
    if (content == m_contentBounds) return;
  }
  m_bounds = bounds;
  m_contentBounds = computeContentRect(content);
  invalidate();
}

core::Rect ChartView::computeContentRect(core::Rect& out) const {
  const BorderMargins m = borderMargins();
  out = core::Rect(addPixels(m_bounds.left, m.left), addPixels(m_bounds.top, m.top),
                   addPixels(m_bounds.right, -int64_t{m.right}),
                   addPixels(m_bounds.bottom, -int64_t{m.bottom}));
  return out;
}

BorderMargins ChartView::borderMargins() const {
  // The chart:: prefix is needed because this method hides the free function of the same name.
  return m_owner ? chart::borderMargins(m_owner->border()) : BorderMargins();
}

void ChartView::bindGeometryAnimations(std::initializer_list<ShapeElement*> elements) {
  if (!m_context) return;
  for (ShapeElement* element : elements)
    if (element) m_context->bindGeometryAnimator(*element, &m_geometryTiming);
}

void ChartView::bindStyleAnimations(std::initializer_list<ShapeElement*> elements) {
  if (!m_context) return;
  for (ShapeElement* element : elements)
    if (element) m_context->bindStyleAnimator(*element, &m_styleTiming);
}

}  // namespace chart
