/*
 * Keeps a band background and a band frame in step, sending both the same geometry, z value and
 * animation timings. Geometry comes in through setGeometry, while colours and border are read from
 * the owning area view in applyStyles. Suppressing or restoring the decoration only sets a flag
 * and invalidates; applyStyles acts on the flag when it next runs.
 */
#include "render_model/BoxCompositeView.h"

#include "module/ModuleStatics.h"
#include "render_model/AreaView.h"

namespace chart {

BoxCompositeView::BoxCompositeView(AreaView* owner, ViewContext* context)
    : ChartView(owner, context) {}

void BoxCompositeView::collectElements(const RenderTransform& context,
                                       std::vector<ShapeElement*>& elements) {
  prepare(context, true);
  elements.push_back(&m_background);
  elements.push_back(&m_frame);
}

void BoxCompositeView::setZValue(int32_t z) {
  m_background.setZValue(z);
  m_frame.setZValue(z);
}

void BoxCompositeView::setGeometryTiming(const AnimationTiming& timing) {
  m_geometryTiming = timing;
  bindGeometryAnimations({&m_background, &m_frame});
}

void BoxCompositeView::setStyleTiming(const AnimationTiming& timing) {
  m_styleTiming = timing;
  bindStyleAnimations({&m_background, &m_frame});
}

void BoxCompositeView::suppressDecoration() {
  // Repeated calls return here, so only a real change of state invalidates the view.
  if (m_decorationSuppressed) return;
  m_decorationSuppressed = true;
  invalidate();
}

void BoxCompositeView::restoreDecoration() {
  if (!m_decorationSuppressed) return;
  m_decorationSuppressed = false;
  invalidate();
}

void BoxCompositeView::setGeometry(const BoxGeometry& geometry) {
  invalidate();
  m_background.animateGeometryTo(geometry);
  m_frame.animateGeometryTo(geometry);
}

void BoxCompositeView::setBackgroundItem(bool visible, const ChartItemRef& item) {
  m_background.setVisible(visible);
  // Hiding the background leaves its previous item reference in place.
  if (visible) m_background.setItemRef(item);
}

void BoxCompositeView::applyStyles(const RenderTransform&) {
  // A view without an owner has no colours to read and is styled as if suppressed. The frame keeps
  // its last border kind and width in this branch; only its style changes.
  if (m_decorationSuppressed || !owner()) {
    m_background.animateDrawStyleTo(defaultDrawStyle());
    m_frame.animateDrawStyleTo(defaultDrawStyle());
    return;
  }
  m_background.animateDrawStyleTo(fillStyle(owner()->backgroundColor()));
  const BorderSpec border = owner()->border();
  // Kind and width switch at once, while the colours below are animated.
  m_frame.setBorder(border.kind, border.width);
  // The frame's brush takes the background colour because the frame uses it for the gaps of double
  // lines and as the base of the relief shades.
  DrawStyle style = fillStyle(owner()->backgroundColor());
  style.pen().color = owner()->borderColor();
  m_frame.animateDrawStyleTo(style);
}

void BoxCompositeView::bindAnimations() {
  bindGeometryAnimations({&m_background, &m_frame});
  bindStyleAnimations({&m_background, &m_frame});
}

}  // namespace chart
