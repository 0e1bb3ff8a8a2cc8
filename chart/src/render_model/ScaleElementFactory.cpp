#include "render_model/ScaleElementFactory.h"

#include "render_model/HorizontalScaleElement.h"
#include "render_model/ScaleView.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {

std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool) {
  if (kind == ScaleView::kVertical) return std::make_shared<VerticalScaleElement>(owner);
  return std::make_shared<HorizontalScaleElement>(owner);
}

}  // namespace chart
