#include "render_model/ScaleElementFactory.h"

#include "render_model/CircularScaleElement.h"
#include "render_model/HorizontalScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {

std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool is3D) {
  if (kind == ScaleView::kVertical) return std::make_shared<VerticalScaleElement>(owner);
  if (kind == ScaleView::kAngular) {
    if (is3D) return std::make_shared<AngularScaleElement3D>(owner);
    return std::make_shared<AngularScaleElement>(owner);
  }
  if (kind == ScaleView::kRadial) {
    if (is3D) return std::make_shared<RadialScaleElement3D>(owner);
    return std::make_shared<RadialScaleElement>(owner);
  }
  return std::make_shared<HorizontalScaleElement>(owner);
}

}  // namespace chart
