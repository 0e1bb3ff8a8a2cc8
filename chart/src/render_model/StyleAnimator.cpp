/*
 * Moves a shape element's pen and brush towards a target style by writing into the element's own
 * style. animateTo records both ends and starts the timeline; apply then blends them for a given
 * progress, and does nothing once the end value is cleared.
 */
#include "render_model/StyleAnimator.h"

#include "paint/PixelTruncation.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "render_model/ShapeElement.h"

namespace chart {

namespace {

constexpr float kFadedWidth = 0.5f;

uint32_t lerpChannels(uint32_t from, uint32_t to, double t) {
  uint32_t out = 0;
  for (int32_t shift = 0; shift < 32; shift += 8) {
    const double a = (from >> shift) & 0xFFu, b = (to >> shift) & 0xFFu;
    // Channel 0 to 255 at t 0.5 gives 127.5, stored as 127.
    out |= (static_cast<uint32_t>(truncatePixel(a + (b - a) * t)) & 0xFFu) << shift;
  }
  return out;
}

}  // namespace

void StyleAnimator::animateTo(const DrawStyle& target) {
  if (!timeline()) {
    m_element.setDrawStyle(target);
    return;
  }
  if (m_end && m_end->pen() == target.pen() && m_end->brush().color == target.brush().color) return;
  // Taken before the pen is overwritten, so a retargeted animation continues from the style now
  // shown.
  m_start = m_element.drawStyle();
  m_end = target;
  grphcs::PenSpec& pen = m_element.drawStyle().pen();
  pen = target.pen();
  pen.color = m_start.pen().color;
  pen.width = m_start.pen().width;
  startTimeline();
}

void StyleAnimator::apply(double t) {
  if (!m_end) return;
  DrawStyle& style = m_element.drawStyle();
  const float from = m_start.pen().width, to = m_end->pen().width;
  float width =
      grphcs::saturatedFloat(static_cast<double>(from) + (static_cast<double>(to) - from) * t);
  // From 2 to 0, t 0.7 still gives 0.6, but t 0.8 gives 0.4 and so 0.
  if (width < kFadedWidth && to == 0.0f) width = 0.0f;
  style.pen().width = width;
  style.pen().color = lerpChannels(m_start.pen().color, m_end->pen().color, t);
  style.brush().color = lerpChannels(m_start.brush().color, m_end->brush().color, t);
}

}  // namespace chart
