#pragma once
// Which drawing element a scale view gets for its kind.
#include <cstdint>
#include <memory>

namespace chart {

class ScaleDrawElement;
class ScaleView;

/// Kind 0 (vertical) gets a VerticalScaleElement, every other kind a HorizontalScaleElement. The
/// 3-D and the circular elements (kinds 2 and 3) are not built here yet: those scales get the flat
/// straight element, which draws them as a straight scale.
std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool is3D);

}  // namespace chart
