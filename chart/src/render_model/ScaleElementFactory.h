#pragma once
// Which drawing element a scale view gets for its kind.
#include <cstdint>
#include <memory>

namespace chart {

class ScaleDrawElement;
class ScaleView;

/// Kind 0 (vertical) gets a VerticalScaleElement, kind 2 an AngularScaleElement, kind 3 a
/// RadialScaleElement (their tilted variants for a 3-D scale), every other kind a
/// HorizontalScaleElement. The straight 3-D elements are not built here yet: straight 3-D scales
/// get the flat element of their kind.
std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool is3D);

}  // namespace chart
