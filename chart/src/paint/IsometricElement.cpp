#include "paint/IsometricElement.h"

namespace chart {

std::shared_ptr<IsometricElement> createScaleElement(ScaleElementKind) {
  // The scale elements belong to the scale painters, which this component does not have yet; the
  // layout keeps no label room rather than guessing it.
  return nullptr;
}

}  // namespace chart
