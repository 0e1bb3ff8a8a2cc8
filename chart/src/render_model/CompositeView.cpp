/*
 * Keeps a background rectangle and a border element in step: z value, geometry, timing and style
 * go to both. Setters store state or start animations and, where the prepared state is affected,
 * invalidate the view; collectElements then prepares it before handing out the two elements.
 * Colours and border are read from the owner when styles are applied, not held here.
 */
#include "render_model/CompositeView.h"

#include "module/ModuleStatics.h"
#include "render_model/AreaView.h"

namespace chart {

CompositeView::CompositeView(AreaView* owner, ViewContext* context) : ChartView(owner, context) {}

void CompositeView::collectElements(const RenderTransform& context,
                                    std::vector<ShapeElement*>& elements) {
  prepare(context, true);
  elements.push_back(&m_background);
  elements.push_back(&m_frame);
}

void CompositeView::setZValue(int32_t z) {
  m_background.setZValue(z);
  m_frame.setZValue(z);
}

void CompositeView::setGeometryTiming(const AnimationTiming& timing) {
  // Stored first, because the bind call is passed just the elements and takes the timing from the
  // view.
  m_geometryTiming = timing;
  bindGeometryAnimations({&m_background, &m_frame});
}

void CompositeView::setStyleTiming(const AnimationTiming& timing) {
  m_styleTiming = timing;
  bindStyleAnimations({&m_background, &m_frame});
}

core::Size CompositeView::size() const { return bounds().size(); }

void CompositeView::suppressDecoration() {
  if (m_decorationSuppressed) return;
  m_decorationSuppressed = true;
  invalidate();
}

void CompositeView::restoreDecoration() {
  if (!m_decorationSuppressed) return;
  m_decorationSuppressed = false;
  invalidate();
}

void CompositeView::setGeometry(const ParamGeometry& geometry) {
  invalidate();
  m_background.animateGeometryTo(geometry);
  m_frame.animateGeometryTo(geometry);
}

void CompositeView::setBackgroundItem(bool visible, const ChartItemRef& item) {
  m_background.setVisible(visible);
  // A hidden background keeps the item it last stood for.
  if (visible) m_background.setItemRef(item);
}

void CompositeView::applyStyles(const RenderTransform& context) {
  applyBackgroundStyle(context);
  applyFrameStyle(context);
}

void CompositeView::bindAnimations() {
  bindGeometryAnimations({&m_background, &m_frame});
  bindStyleAnimations({&m_background, &m_frame});
}

void CompositeView::applyBackgroundStyle(const RenderTransform&) {
  // A view without an owner has no colours to read, so it is drawn like a suppressed one.
  if (m_decorationSuppressed || !owner()) {
    m_background.animateDrawStyleTo(defaultDrawStyle());
    return;
  }
  m_background.animateDrawStyleTo(fillStyle(owner()->backgroundColor()));
}

void CompositeView::applyFrameStyle(const RenderTransform&) {
  if (m_decorationSuppressed || !owner()) {
    m_frame.animateDrawStyleTo(defaultDrawStyle());
    return;
  }
  // The border switches immediately, while the colours set below move there by animation.
  m_frame.setBorder(owner()->border());
  DrawStyle style = fillStyle(owner()->backgroundColor());
  style.pen().color = owner()->borderColor();
  m_frame.animateDrawStyleTo(style);
}

}  // namespace chart
