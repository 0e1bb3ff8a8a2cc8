#pragma once
// Which drawing element a scale view gets for its kind.
#include <cstdint>
#include <memory>
#include <optional>

namespace chart {

class ScaleDrawElement;
class ScaleView;

/// Kind 0 (vertical) gets a VerticalScaleElement, kind 2 an AngularScaleElement, kind 3 a
/// RadialScaleElement, every other kind a HorizontalScaleElement; a 3-D scale gets the 3-D
/// variant of its kind (the straight ones with a depth, the circular ones tilted).
std::shared_ptr<ScaleDrawElement> makeScaleElement(ScaleView& owner, int32_t kind, bool is3D);

/// Gives a 3-D element the chart's 3-D depth, or without the setting 10 (straight elements) or
/// 50 (circular ones); a flat element is left as it is.
void applyChartDepth(ScaleDrawElement& element, const std::optional<int32_t>& chartDepth);

inline constexpr int32_t kDefaultStraightDepth = 10;
inline constexpr int32_t kDefaultCircularDepth = 50;

}  // namespace chart
