#include "paint/IsometricElement.h"
#include "painters/scales/DataTableAxisElement.h"
#include "painters/scales/HorizontalAxisElement.h"
#include "painters/scales/RadarAxisElement.h"
#include "painters/scales/VerticalAxisElement.h"

namespace chart {

std::shared_ptr<IsometricElement> createScaleElement(ScaleElementKind kind) {
  switch (kind) {
    case ScaleElementKind::Vertical:
      return std::make_shared<VerticalAxisElement>();
    case ScaleElementKind::Horizontal:
      return std::make_shared<HorizontalAxisElement>();
    case ScaleElementKind::Radar:
      return std::make_shared<RadarAxisElement>();
    case ScaleElementKind::DataTable:
      return std::make_shared<DataTableAxisElement>();
    default:
      // The oblique 3-D element is not built; the layout keeps no label room for that scale
      // rather than guessing it.
      return nullptr;
  }
}

}  // namespace chart
