/*
 * Fits a slice label into a curved band at the rim and keeps background, frame and text on that
 * same band. Preparation binds animations, applies styles and runs the subclass's layout once,
 * until the label is invalidated. Layout at the anchor places the band directly, whether or not
 * the label is prepared.
 */
#include "render_model/SliceLabelView.h"

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"

#include <cmath>

namespace chart {

namespace {

/// The band is narrowed until its ends are known to this many radians.
constexpr float kAngleResolution = 0.01f;

}  // namespace

SliceLabelView::SliceLabelView(IChartLabelArea* labelArea, ViewContext* context)
    : BoxedLabelView(labelArea, context) {}

void SliceLabelView::collectElements(const RenderTransform& context,
                                     std::vector<ShapeElement*>& elements) {
  if (text().empty()) return;
  prepare(context, true);
  // The frame goes in ahead of the marker and the text.
  m_frame.collectElements(context, elements);
  elements.push_back(&marker());
  elements.push_back(&m_text);
}

void SliceLabelView::setZValue(int32_t z) {
  m_frame.setZValue(z);
  marker().setZValue(z);
  m_text.setZValue(z);
}

void SliceLabelView::layoutAtAnchor(const RenderTransform& context,
                                    const std::vector<ShapeElement*>&) {
  placeEdgeBox(context);
  unregisterFreeSpaceLabel();
}

void SliceLabelView::prepare(const RenderTransform& context, bool withLayout) {
  m_frame.prepare(context, withLayout);
  // The band is prepared even when the label itself already is.
  if (isPrepared() || !context.target) return;
  bindAnimations();
  applyStyles(context);
  if (withLayout) {
    layout(context);
    // Set only after a layout, so a pass for styles alone does not keep a later call from placing
    // the label.
    setPrepared();
  }
}

core::Point SliceLabelView::anchorPoint() const {
  if (isAnchorPointFixed()) return storedAnchorPoint().round();
  return bandMidpoint();
}

int32_t SliceLabelView::fontHeight(const RenderTransform& context) const {
  int32_t h = 0;
  if (context.target) context.target->getFontHeight(m_text.font(), &h);
  return h;
}

BoxGeometry SliceLabelView::fitEdgeBox(const RenderTransform& context) {
  const float h = static_cast<float>(fontHeight(context));
  const SliceAnchor& a = m_anchor;
  const float R = a.outerRadius, s = a.yScale, a0 = a.startAngle, a1 = a.endAngle;
  const int32_t location =
      labelArea() ? labelArea()->getLocation() : static_cast<int32_t>(LabelLocation::Center);
  float rx = 0.0f, ry = 0.0f;
  if (location == static_cast<int32_t>(LabelLocation::Edge) ||
      location == static_cast<int32_t>(LabelLocation::EdgeAuto)) {
    // The band's radii are its inner ones: for Edge it starts on the rim and grows outwards by h,
    // while for EdgeInside its outer side meets the rim.
    rx = R;
    ry = s * R;
  } else if (location == static_cast<int32_t>(LabelLocation::EdgeInside)) {
    rx = R - h;
    ry = s * R - h;
  }
  BoxGeometry result{
      static_cast<float>(a.centerX), static_cast<float>(a.centerY), rx, ry, h, a0, a1};
  const float span = a1 - a0;
  // For a slice with a negative sweep the start must move down and the end up for the two to
  // approach each other.
  const float dir = span < 0.0f ? -1.0f : 1.0f;
  // Bisects the angle cut from each end: lo is the largest cut found to fit and hi the smallest
  // taken not to, beginning with half the span, where nothing is left. A span of 1 radian starts
  // at hi = 0.5 and takes six tests to get below 0.01. This relies on a text that fits a band also
  // fitting every wider one.
  float lo = 0.0f, hi = std::fabs(span) * 0.5f;
  while (hi - lo > kAngleResolution) {
    const float mid = (hi + lo) * 0.5f;
    BoxGeometry candidate = result;
    candidate[5] = a0 + dir * mid;
    candidate[6] = a1 - dir * mid;
    if (m_text.fits(context, candidate, text())) {
      lo = mid;
      // Replaced only by a band that fits, so the untested whole arc remains when none does.
      result = candidate;
    } else {
      hi = mid;
    }
  }
  return result;
}

void SliceLabelView::placeEdgeBox(const RenderTransform& context) {
  const BoxGeometry g = fitEdgeBox(context);
  m_frame.setGeometry(g);
  m_text.animateGeometryTo(g);
  marker().animateGeometryTo(QuadGeometry{});
}

core::Point SliceLabelView::bandMidpoint() const {
  const BoxGeometry& g = m_frame.geometry();
  const double m = (static_cast<double>(g[5]) + g[6]) / 2.0;
  // Half the band's height is added to both radii, and the sine is subtracted because y grows
  // downwards. Centre (200, 150), radii 100, height 20 and a middle angle of pi/2 give (200, 40).
  return core::Point(roundPixel(g[0] + std::cos(m) * (g[2] + g[4] / 2.0)),
                     roundPixel(g[1] - std::sin(m) * (g[3] + g[4] / 2.0)));
}

void SliceLabelView::applyStyles(const RenderTransform& context) {
  // A hidden label gets no new styles, which would make it visible again.
  if (isHidden()) return;
  m_frame.applyStyles(context);
  applyTextStyle(context);
  applyMarkerStyle(context);
}

}  // namespace chart
