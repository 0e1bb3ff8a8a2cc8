/*
 * Turns a scale's kind and 3-D flag into a concrete drawing element, and later gives such an
 * element its depth. The two steps are tied only by the element's dynamic type: the second finds
 * out by casting what the first has made.
 */
#include "render_model/ScaleElementFactory.h"

#include "render_model/CircularScaleElement.h"
#include "render_model/DepthScaleElement.h"
#include "render_model/HorizontalScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {

std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool is3D) {
  if (kind == ScaleView::kVertical) {
    if (is3D) return std::make_shared<VerticalScaleElement3D>(owner);
    return std::make_shared<VerticalScaleElement>(owner);
  }
  if (kind == ScaleView::kAngular) {
    if (is3D) return std::make_shared<AngularScaleElement3D>(owner);
    return std::make_shared<AngularScaleElement>(owner);
  }
  if (kind == ScaleView::kRadial) {
    if (is3D) return std::make_shared<RadialScaleElement3D>(owner);
    return std::make_shared<RadialScaleElement>(owner);
  }
  // Reached by every kind not matched above, so an unknown kind still yields an element and never
  // null.
  if (is3D) return std::make_shared<HorizontalScaleElement3D>(owner);
  return std::make_shared<HorizontalScaleElement>(owner);
}

void applyChartDepth(ScaleDrawElement& element, const std::optional<int32_t>& chartDepth) {
  // A flat element fails all four casts and passes through untouched. The default replaces only an
  // absent setting: a stored depth of 0 stays 0.
  if (auto* vertical = dynamic_cast<VerticalScaleElement3D*>(&element))
    vertical->setDepth(chartDepth.value_or(kDefaultStraightDepth));
  else if (auto* horizontal = dynamic_cast<HorizontalScaleElement3D*>(&element))
    horizontal->setDepth(chartDepth.value_or(kDefaultStraightDepth));
  else if (auto* angular = dynamic_cast<AngularScaleElement3D*>(&element))
    angular->setDepth(chartDepth.value_or(kDefaultCircularDepth));
  else if (auto* radial = dynamic_cast<RadialScaleElement3D*>(&element))
    radial->setDepth(chartDepth.value_or(kDefaultCircularDepth));
}

}  // namespace chart
