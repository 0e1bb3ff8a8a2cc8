/*
 * Draws the line from a slice's rim to its label and on along the label's bottom edge. Layout
 * binds the animators, styles the line and places it, then stays idle until invalidated. Anchor,
 * style, location, limits and visibility are read from the owning label each time the line is
 * built.
 */
#include "render_model/SliceLeaderLine.h"

#include "engine/IChartLabelArea.h"
#include "module/ColorShading.h"
#include "module/ModuleStatics.h"
#include "render_model/SliceLeaderLabelView.h"
#include "render_model/ViewContext.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

/// The leader line is this much darker than the slice's outline.
constexpr int32_t kLeaderShade = 33;

}  // namespace

SliceLeaderLine::SliceLeaderLine(SliceLeaderLabelView* owner, ViewContext* context)
    : m_context(context), m_owner(owner) {
  // Without a view context the timings keep their defaults and no animator is bound.
  if (context) {
    m_geometryTiming = context->geometryTiming();
    m_styleTiming = context->styleTiming();
  }
  m_line.setVisible(true);
}

void SliceLeaderLine::layout(const RenderTransform& context, bool place) {
  if (m_built || !context.target) return;
  bindAnimators();
  applyStyle(context);
  if (place) {
    placeAtMidAngle(context);
    // Set only when the line was placed; a pass for style alone leaves it to be built later.
    m_built = true;
  }
}

void SliceLeaderLine::showStyle() {
  if (!m_styleHidden) return;
  m_styleHidden = false;
  invalidate();
}

void SliceLeaderLine::hideStyle() {
  // Set directly rather than animated, so the line vanishes at once.
  m_line.setDrawStyle(defaultDrawStyle());
  m_styleHidden = true;
}

void SliceLeaderLine::applyStyle(const RenderTransform& context) {
  // Works on a copy, so the darker colour does not reach the owner's style.
  grphcs::PenSpec pen = m_owner->leaderStyle().pen();
  shadeColorDarker(pen.color, kLeaderShade);
  // The width never drops below 1: a scale of 0.5 gives 1, a scale of 2 gives 2.
  pen.width = static_cast<float>(std::max(context.lineWidthScale, 1.0));
  const DrawStyle style(pen, 0u);
  const int32_t location = m_owner->location();
  if (location >= static_cast<int32_t>(LabelLocation::Edge) &&
      location <= static_cast<int32_t>(LabelLocation::EdgeAuto)) {
    hideStyle();
  } else if (location >= static_cast<int32_t>(LabelLocation::Auto) &&
             location <= static_cast<int32_t>(LabelLocation::EmptySpace)) {
    if (m_owner->isHidden()) {
      hideStyle();
    } else {
      // Invalidates the line if it was hidden, which is harmless here because layout marks it
      // built only after styling.
      showStyle();
      m_line.animateDrawStyleTo(style);
    }
  } else {
    // For Center the line draws nothing, but it is not marked as hidden.
    m_line.setDrawStyle(defaultDrawStyle());
  }
}

void SliceLeaderLine::setGeometryTiming(const AnimationTiming& timing) {
  // Stored first, because the animator is bound to the address of this member.
  m_geometryTiming = timing;
  if (m_context) m_context->bindGeometryAnimator(m_line, &m_geometryTiming);
}

void SliceLeaderLine::setStyleTiming(const AnimationTiming& timing) {
  m_styleTiming = timing;
  if (m_context) m_context->bindStyleAnimator(m_line, &m_styleTiming);
}

void SliceLeaderLine::bindAnimators() {
  if (!m_context) return;
  m_context->bindGeometryAnimator(m_line, &m_geometryTiming);
  m_context->bindStyleAnimator(m_line, &m_styleTiming);
}

void SliceLeaderLine::placeAtMidAngle(const RenderTransform& context) {
  const SliceAnchor& a = m_owner->anchor();
  const double mid = a.midAngle();
  const double x = a.centerX + std::cos(mid) * a.outerRadius;
  // The point where the mid angle meets the rim: centre (200, 200), radius 100, yScale 0.5 and
  // angle pi/2 give (200, 150).
  const double y = a.centerY - std::sin(mid) * a.yScale * a.outerRadius;
  setGeometry(m_owner->labelRect(context), x, y);
}

void SliceLeaderLine::setGeometry(const core::Rect& labelRect, double anchorX, double anchorY) {
  const bool right = m_owner->isRightHalf();
  // The near corner faces the pie: the left one for a label on the right, the right one for a
  // label on the left.
  const core::Point near = right ? labelRect.bottomLeft() : labelRect.bottomRight();
  core::Point far = right ? labelRect.bottomRight() : labelRect.bottomLeft();
  // The label rectangle is not narrowed to the limits, so the far end is held inside them here.
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  const core::Rect& limits = m_owner->limits();
  if (!(limits == core::Rect()))
    far.x = std::clamp(far.x, limits.left, std::max(limits.left, limits.right));
  m_line.animateGeometryTo(PathGeometry{anchorX, anchorY, static_cast<double>(near.x),
                                        static_cast<double>(near.y), static_cast<double>(far.x),
                                        static_cast<double>(far.y)});
}

}  // namespace chart
