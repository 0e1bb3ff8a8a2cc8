/*
 * Measures and places labels that run along a slice's rim. Measuring only computes a fitted band
 * and moves nothing, while layout hands the band to the frame and text. The overhang is read from
 * the text's target geometry, so the label is prepared first.
 */
#include "render_model/SliceEdgeLabelView.h"

#include "paint/HitGeometry.h"

namespace chart {

namespace {

core::Rect bandBounds(const BoxGeometry& g) {
  // A band holds the centre, the two radii, its height and the start and end angles, in that
  // order.
  return arcShapeBounds(ArcBand{g[0], g[1], g[2], g[3], g[4], g[5], g[6]});
}

}  // namespace

core::Size SliceEdgeLabelView::measure(const RenderTransform& context) {
  return bandBounds(fitEdgeBox(context)).size();
}

void SliceEdgeLabelView::layout(const RenderTransform& context) {
  if (isEmptySpace()) {
    registerFreeSpaceLabel();
    return;
  }
  placeEdgeBox(context);
}

core::Rect SliceEdgeLabelView::overhang(const RenderTransform& context, const core::Rect& area) {
  prepare(context, true);
  if (isHidden()) return core::Rect(0, 0, 0, 0);
  const core::Rect r = bandBounds(textElement().targetGeometry());
  // With area.left at 10, a band starting at 4 gives 6, and one starting at 15 gives -5 and so 0.
  auto atLeastOne = [](int32_t v) { return v < 1 ? 0 : v; };
  return core::Rect(atLeastOne(area.left - r.left), atLeastOne(area.top - r.top),
                    atLeastOne(r.right - area.right), atLeastOne(r.bottom - area.bottom));
}

float SliceEdgeLabelView::textSweep(const RenderTransform& context, const BoxGeometry& band) const {
  // The text is taken to run at mid-height of the band, on the mean of both radii: radii 100 and
  // 60 with height 20 give 90, so a text 45 wide sweeps 0.5 radian.
  const float radius = (band[2] + band[3]) * 0.5f + band[4] * 0.5f;
  if (!(radius > 0.0f)) return 0.0f;
  int64_t width = 0;
  for (const core::Rect& r : textElement().measureText(context, text())) width += r.width();
  return static_cast<float>(width) / radius;
}

BoxGeometry SliceEdgeLabelView::edgeGeometry(const RenderTransform& context, int32_t mode) {
  prepare(context, true);
  const float h = static_cast<float>(fontHeight(context));
  const SliceAnchor& a = anchor();
  float rx = 0.0f, ry = 0.0f;
  if (mode == 0) {
    // The font height is taken off after scaling: radius 100, yScale 0.5 and height 10 give radii
    // 90 and 40.
    rx = a.outerRadius - h;
    ry = a.yScale * a.outerRadius - h;
  } else if (mode == 1) {
    rx = a.outerRadius + h;
    ry = a.yScale * a.outerRadius + h;
  }
  return BoxGeometry{0.0f, 0.0f, rx, ry, h, a.startAngle, a.endAngle};
}

}  // namespace chart
