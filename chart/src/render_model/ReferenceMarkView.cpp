/*
 * Runs the shared build of reference lines and bands and supplies the helpers for its steps.
 * collectElements drives the derived class through its overrides while the mark is not built, then
 * hands out the elements of a placed mark. The steps pass results through members: the layout sets
 * m_placed and m_hitRect, which placeLabel reads, so the label must follow the mark.
 */
#include "render_model/ReferenceMarkView.h"

#include <algorithm>

#include "paint/LineStylePen.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr int32_t kMarkLabelZ = 16000;
/// ChartReferenceLinePosition and ChartReferenceBandBorderPosition share these items.
constexpr int32_t kPositionAuto = 0;
constexpr int32_t kPositionBetweenValues = 2;

}  // namespace

void ReferenceMarkView::collectElements(const RenderTransform& context,
                                        std::vector<ShapeElement*>& out) {
  if (!m_built) {
    bindAnimators();
    applyStyle(context);
    layoutMark(context);
    layoutLabel(context);
    updateHitState();
    // Set for an unplaced mark too: it is not tried again until invalidate, and a changed context
    // alone does not rebuild it.
    m_built = true;
  }
  if (!m_placed) return;
  collectOwnElements(context, out);
  m_label.collectElements(context, out);
}

bool ReferenceMarkView::toScaleValue(const core::Value& value, bool onPoints, int32_t scaleType,
                                     double& out) {
  if (value.isNumeric()) {
    // The kind of number must match the scale: a point index needs type 1, a plain number type 0.
    // Index 2 becomes 3.0.
    if (scaleType != (onPoints ? 1 : 0)) return false;
    out = value.getNumeric().toDouble() + (onPoints ? 1.0 : 0.0);
    return true;
  }
  // onPoints plays no part for dates.
  if (value.isDate()) {
    if (scaleType != 0) return false;
    out = static_cast<double>(value.getDate().ticks());
    return true;
  }
  return false;
}

DrawStyle ReferenceMarkView::lineStyle(const RenderTransform& context, const core::KyLine& line,
                                       const core::Color& color, double percent) const {
  DrawStyle style;
  grphcs::PenSpec pen = style.pen();
  const bool hasLine = penFromLineStyle(line, pen);
  const uint32_t rgb = m_context ? m_context->styleColorArgb(color) & 0x00FFFFFFu : 0u;
  // 30 percent gives 178.5, cut to 178; the clamp holds -10 percent at 255 and 120 percent at 0.
  // Without a line the pen stays in the style but is fully transparent.
  const uint32_t alpha =
      hasLine
          ? static_cast<uint32_t>(std::clamp(static_cast<int32_t>(255.0 - percent * 2.55), 0, 255))
          : 0u;
  pen.color = (alpha << 24) | rgb;
  pen.width = static_cast<float>(pen.width * context.lineWidthScale);
  style.pen() = pen;
  return style;
}

// Says only whether the half category applies; the derived views decide which way to move.
bool ReferenceMarkView::isBetweenCategories(int32_t position) const {
  const ScaleView& scale = m_owner.owner();
  if (scale.scaleType() != 1) return false;
  return position == kPositionBetweenValues ||
         (position == kPositionAuto && scale.pointPlacement() == ScaleView::kSlotPlacement);
}

// Called before the style and layout steps, which animate the elements; without a context nothing
// is bound.
void ReferenceMarkView::bindElement(ShapeElement& element) const {
  if (!m_context) return;
  m_context->bindGeometryAnimator(element, nullptr);
  m_context->bindStyleAnimator(element, nullptr);
}

void ReferenceMarkView::placeLabel(const RenderTransform& context, const tql::WString& text,
                                   bool widenAcross) {
  if (!m_placed) {
    m_label.setText(tql::WString());
    return;
  }
  // The text has to be set before measuring, as the widening below uses its size.
  m_label.setText(text);
  const core::Size size = m_label.measure(context, core::kEmptySize).box;
  core::Rect anchor(
      std::min(m_hitRect.left, m_hitRect.right), std::min(m_hitRect.top, m_hitRect.bottom),
      std::max(m_hitRect.left, m_hitRect.right), std::max(m_hitRect.top, m_hitRect.bottom));
  if (widenAcross) {
    // A line has no width or no height: the label gets room beside it.
    if (anchor.left == anchor.right) {
      // A vertical line at x 100 with a label 40 wide gives an anchor from 60 to 140, room on both
      // sides.
      anchor.left -= size.width;
      anchor.right += size.width;
    } else {
      anchor.top -= size.height;
      anchor.bottom += size.height;
    }
  }
  m_label.setLimits(anchor);
  m_label.invalidate();
  m_label.setZValue(kMarkLabelZ);
}

// Without a hit text the label gets an empty item, while the elements keep their former one and
// are only switched off; collectElements still appends them.
void ReferenceMarkView::applyHitState(bool hasHitText,
                                      std::initializer_list<ShapeElement*> elements) {
  m_label.setHitItem(hasHitText, hasHitText ? m_itemRef : ChartItemRef());
  for (ShapeElement* element : elements) {
    element->setVisible(hasHitText);
    if (hasHitText) element->setItemRef(m_itemRef);
  }
}

}  // namespace chart
