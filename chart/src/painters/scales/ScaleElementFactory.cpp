#include "paint/IsometricElement.h"
#include "painters/scales/HorizontalAxisElement.h"
#include "painters/scales/VerticalAxisElement.h"

namespace chart {

std::shared_ptr<IsometricElement> createScaleElement(ScaleElementKind kind) {
  switch (kind) {
    case ScaleElementKind::Vertical:
      return std::make_shared<VerticalAxisElement>();
    case ScaleElementKind::Horizontal:
      return std::make_shared<HorizontalAxisElement>();
    default:
      // The data table, the oblique 3-D and the radar elements are not built; the layout keeps
      // no label room for those scales rather than guessing it.
      return nullptr;
  }
}

}  // namespace chart
