#include "render_model/SliceLeaderLabelView.h"

#include <cmath>

#include "paint/PixelRounding.h"
#include "script/IChartLabelArea.h"

namespace chart {

namespace {

/// Beside the pie, labels stand this many radii from the centre.
constexpr double kBesideFactor = 1.1;

}  // namespace

int32_t SliceLeaderLabelView::location() const {
  int32_t value = labelArea() ? labelArea()->getLocation() : static_cast<int32_t>(LabelLocation::Center);
  if (labelArea()) labelArea()->resolveLocation(value);
  return value;
}

core::Point SliceLeaderLabelView::position(const RenderTransform&, const core::Size& size) {
  const SliceAnchor& a = m_anchor;
  const double mid = a.midAngle();
  const int32_t where = location();
  if (where == static_cast<int32_t>(LabelLocation::Center)) {
    const double r = (a.innerRadius + a.outerRadius) / 2.0;
    return core::Point(roundPixel(a.centerX + std::cos(mid) * r), roundPixel(a.centerY - std::sin(mid) * a.yScale * r));
  }
  if (where < static_cast<int32_t>(LabelLocation::Auto) || where > static_cast<int32_t>(LabelLocation::EmptySpace))
    return core::Point(0, 0);
  core::Point p;
  if (m_xOverride) {
    p.x = roundPixel(*m_xOverride);
  } else {
    const double side = a.isRightHalf() ? 1.0 : -1.0;
    p.x = roundPixel(side * (size.width * 0.5 + a.outerRadius * kBesideFactor) + a.centerX);
  }
  p.y = roundPixel(a.centerY - std::sin(mid) * a.outerRadius * kBesideFactor * a.yScale - size.height * 0.5);
  const core::Rect& l = limits();
  const int32_t k = (size.height * 3) / 4;
  if (p.y > l.bottom - k)
    p.y = l.bottom - k;
  else if (p.y < l.top + k)
    p.y = l.top + k;
  return p;
}

void SliceLeaderLabelView::setX(double x) {
  m_xOverride = grphcs::saturatedFloat(x);
  invalidate();
}

void SliceLeaderLabelView::clearX() {
  m_xOverride.reset();
  invalidate();
}

}  // namespace chart
