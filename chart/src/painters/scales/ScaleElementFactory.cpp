/*
 * Turns a scale element kind into a newly made object of the matching class, handed out through
 * the shared IsometricElement base.
 */
#include "paint/IsometricElement.h"
#include "painters/scales/DataTableAxisElement.h"
#include "painters/scales/HorizontalAxisElement.h"
#include "painters/scales/IsometricAxisElement.h"
#include "painters/scales/RadarAxisElement.h"
#include "painters/scales/VerticalAxisElement.h"

namespace chart {

// The element comes back unbound, so init has to run before it is measured or drawn.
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
    case ScaleElementKind::Depth:
      return std::make_shared<IsometricAxisElement>();
    default:
      // Callers have to test for null.
      return nullptr;
  }
}

}  // namespace chart
