/*
 * Places a slice's label at the slice's middle or beside the pie and keeps its leader line in
 * step. Position gives the centre of the box from the anchor, the limits and the coordinates a
 * label layer forced; layout then fits the box between the limits and rebuilds the line. Changes
 * to forced coordinates or visibility invalidate the label, so they take effect at its next
 * preparation.
 */
#include "render_model/SliceLeaderLabelView.h"

#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/PixelRounding.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

/// Beside the pie, labels stand this many radii from the centre.
constexpr double kBesideFactor = 1.1;

bool isBesideThePie(int32_t location) {
  // Depends on the order of the enumerators: a location added between Auto and EmptySpace counts
  // as beside the pie.
  return location >= static_cast<int32_t>(LabelLocation::Auto) &&
         location <= static_cast<int32_t>(LabelLocation::EmptySpace);
}

}  // namespace

SliceLeaderLabelView::SliceLeaderLabelView(IChartLabelArea* labelArea, ViewContext* context)
    : PointLabelView(labelArea, context), m_leader(this, context) {}

int32_t SliceLeaderLabelView::location() const {
  // The stored location, as the pie point view chose this label class by it: the plot's own
  // resolution of Auto (to EdgeAuto, for the labels of columns and lines) would put a label made
  // to stand beside the pie nowhere.
  return labelArea() ? labelArea()->getLocation() : static_cast<int32_t>(LabelLocation::Center);
}

void SliceLeaderLabelView::hide() {
  if (isHidden()) return;
  frame().suppressDecoration();
  m_leader.hideStyle();
  // Marker and text are given the default style here, and show does not set them back itself.
  marker().animateDrawStyleTo(defaultDrawStyle());
  textElement().animateDrawStyleTo(defaultDrawStyle());
  setHidden(true);
  invalidate();
}

void SliceLeaderLabelView::show() {
  if (!isHidden()) return;
  frame().restoreDecoration();
  m_leader.showStyle();
  // Must be cleared before the line's next layout, which hides the line again while its owner
  // counts as hidden.
  setHidden(false);
  invalidate();
}

void SliceLeaderLabelView::collectElements(const RenderTransform& context,
                                           std::vector<ShapeElement*>& elements) {
  PointLabelView::collectElements(context, elements);
  // A point without a text has no label to lead to.
  if (text().empty()) return;
  // Does nothing if the line is still built; it is needed when only the line was invalidated, as
  // by setLeaderStyle.
  m_leader.layout(context, true);
  elements.push_back(&m_leader.line());
}

void SliceLeaderLabelView::setGeometryTiming(const AnimationTiming& timing) {
  PointLabelView::setGeometryTiming(timing);
  m_leader.setGeometryTiming(timing);
}

void SliceLeaderLabelView::setStyleTiming(const AnimationTiming& timing) {
  PointLabelView::setStyleTiming(timing);
  m_leader.setStyleTiming(timing);
}

void SliceLeaderLabelView::setZValue(int32_t z) {
  PointLabelView::setZValue(z);
  m_leader.setZValue(z);
}

void SliceLeaderLabelView::layoutAtAnchor(const RenderTransform& context,
                                          const std::vector<ShapeElement*>& sorted) {
  placeAtAnchor(context, sorted, context.area.size());
}

TextGeometry SliceLeaderLabelView::textFrame(const RenderTransform& context, const core::Point& p,
                                             const Measure& sizes, float angle) const {
  const float offset = static_cast<float>(sizes.marker.width);
  // The gap separates marker and text, so it applies only when there is a marker. For p (100, 50),
  // a box of 60 by 20, marker 10, gap 4 and margins of 1, the text runs from (85, 41) to (129,
  // 59).
  const float k = offset > 0.0f ? gap(context) : 0.0f;
  const float w = static_cast<float>(std::min(sizes.box.width, maxSize().width));
  const float h = static_cast<float>(sizes.box.height);
  const BorderMargins m = frame().borderMargins();
  const float px = static_cast<float>(p.x), py = static_cast<float>(p.y);
  return TextGeometry{
      {px - w / 2 + offset + static_cast<float>(m.left) + k, py - h / 2 + static_cast<float>(m.top),
       px + w / 2 - static_cast<float>(m.right), py + h / 2 - static_cast<float>(m.bottom)},
      -angle};
}

core::Point SliceLeaderLabelView::position(const RenderTransform&, const core::Size& size) {
  const SliceAnchor& a = m_anchor;
  const double mid = a.midAngle();
  const int32_t where = location();
  if (where == static_cast<int32_t>(LabelLocation::Center)) {
    const double r = (a.innerRadius + a.outerRadius) / 2.0;
    return core::Point(roundPixel(a.centerX + std::cos(mid) * r),
                       roundPixel(a.centerY - std::sin(mid) * a.yScale * r));
  }
  if (!isBesideThePie(where)) return core::Point(0, 0);
  core::Point p;
  // Forced coordinates count only beside the pie; a Center label has returned by now.
  if (m_xOverride) {
    p.x = roundPixel(*m_xOverride);
  } else {
    const double side = a.isRightHalf() ? 1.0 : -1.0;
    // Half the width is added so that the box's near edge, not its centre, lies 1.1 radii out:
    // radius 100, centre x 200 and width 60 give 340 on the right, with the near edge at 310.
    p.x = roundPixel(side * (size.width * 0.5 + a.outerRadius * kBesideFactor) + a.centerX);
  }
  if (m_yOverride) {
    p.y = roundPixel(*m_yOverride);
    // A forced y skips the limits below, so whoever moves the label must keep within roomAbove and
    // roomBelow.
    return p;
  }
  // Raising the centre by half the height puts the box's bottom edge at the height of the 1.1
  // radius point, where the leader line runs.
  p.y = roundPixel(a.centerY - std::sin(mid) * a.outerRadius * kBesideFactor * a.yScale -
                   size.height * 0.5);
  const core::Rect& l = limits();
  // Without limits (no label layer has placed the label yet) there is nothing to stay inside.
  if (l == core::Rect()) return p;
  // Measured from the centre, this leaves a quarter of the height free: height 20 gives 15, so
  // with a bottom limit of 300 the centre stops at 285 and the box ends at 295.
  const int32_t k = (size.height * 3) / 4;
  if (p.y > l.bottom - k)
    p.y = l.bottom - k;
  else if (p.y < l.top + k)
    p.y = l.top + k;
  return p;
}

core::Rect SliceLeaderLabelView::labelRect(const RenderTransform& context) {
  // Measured and positioned afresh, so the shift and narrowing that layout applies at the limits
  // are not part of this rectangle.
  const core::Size s = measure(context, maxSize()).turned;
  const core::Point p = position(context, s);
  return core::Rect(p.x - s.width / 2, p.y - s.height / 2, p.x + s.width / 2, p.y + s.height / 2);
}

core::Rect SliceLeaderLabelView::overhang(const RenderTransform& context, const core::Rect& area) {
  prepare(context, true);
  const core::Rect r = labelRect(context);
  auto atLeastOne = [](int32_t v) { return v < 1 ? 0 : v; };
  return core::Rect(atLeastOne(area.left - r.left), atLeastOne(area.top - r.top),
                    atLeastOne(r.right - area.right), atLeastOne(r.bottom - area.bottom));
}

void SliceLeaderLabelView::moveY(const RenderTransform& context, double delta) {
  if (!m_yOverride)
    m_yOverride = static_cast<float>(position(context, measure(context, maxSize()).turned).y);
  *m_yOverride += static_cast<float>(std::trunc(delta));
  invalidate();
}

void SliceLeaderLabelView::layout(const RenderTransform& context) {
  if (isEmptySpace()) {
    registerFreeSpaceLabel();
    return;
  }
  Measure sizes = measure(context, maxSize());
  core::Point p = position(context, sizes.turned);
  const core::Rect& l = limits();
  if (!(l == core::Rect())) {
    const int32_t half = sizes.turned.width / 2;
    int32_t over = 0;
    if (p.x + half > l.right) {
      over = p.x + half - l.right;
      // Half the shift and all the narrowing together leave the inner edge where it was: centre
      // 280, width 60 and right limit 300 overflow by 10, giving centre 275 and width 50, from 250
      // to 300.
      p.x -= over / 2;
    } else if (p.x - half < l.left) {
      over = l.left - p.x + half;
      p.x += over / 2;
    }
    sizes.turned.width -= over;
    // The text frame is computed from the box, so it has to shrink along with the turned size.
    sizes.box.width -= over;
  }
  placeContent(context, sizes, p, textAngle());
  // A built line ignores layout, so without this it would still point at the label's old place.
  m_leader.invalidate();
  m_leader.layout(context, true);
}

void SliceLeaderLabelView::setLeaderStyle(const DrawStyle& style) {
  m_leaderStyle = style;
  m_leader.invalidate();
}

void SliceLeaderLabelView::setX(double x) {
  // This is the centre of the label, not its left edge.
  m_xOverride = grphcs::saturatedFloat(x);
  invalidate();
}

void SliceLeaderLabelView::clearX() {
  m_xOverride.reset();
  invalidate();
}

void SliceLeaderLabelView::clearY() {
  m_yOverride.reset();
  invalidate();
}

}  // namespace chart
