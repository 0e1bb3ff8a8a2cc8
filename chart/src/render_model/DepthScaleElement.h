#pragma once
// The straight scale elements of a 3-D plot: the back of the chart is its front moved by the depth
// vector, so the scale reserves that room, outlines its depth and runs its grid lines along the
// side and back walls.
#include <vector>

#include "render_model/HorizontalScaleElement.h"
#include "render_model/PolylineShape.h"
#include "render_model/VerticalScaleElement.h"

namespace chart {

/// Flat is the vertical or the horizontal element. The depth vector is ScaleElement's (setDepth);
/// with depth 0 the element draws like the flat one, its depth outline lying on the axis line.
template <class Flat>
class DepthScaleElement final : public Flat {
 public:
  using Flat::Flat;

  /// The flat element's margins (none while the scale is hidden), widened in every case by the
  /// scaled depth: a positive dx at the right, a negative one at the left, a negative dy (the usual
  /// upward depth) at the top, a positive one at the bottom.
  core::Rect requiredMargins(const RenderTransform& context) override;
  /// The flat element's shapes, then the depth outline once the element is prepared and while the
  /// scale is visible.
  void collectShapes(const RenderTransform& context, std::vector<ShapeElement*>& out) override;
  /// The open line from the front end of the axis back, along the axis's back copy, and forward to
  /// its other end; z 2000, behind the series.
  const PolylineShape& depthOutline() const { return m_depthOutline; }

  static constexpr int32_t kDepthOutlineZ = 2000;

 protected:
  void placeAxisLine(const RenderTransform& context, double crossPosition, double fromValue,
                     double toValue) override;
  /// Three points: from the front edge back along the side wall, then across the back wall.
  void placeGridLine(PolylineShape& element, const RenderTransform& context, double value,
                     double from, double to) override;

 private:
  /// The depth vector times the context's line-width scale, in single precision.
  std::pair<float, float> scaledDepth(const RenderTransform& context) const;

  PolylineShape m_depthOutline;
};

using VerticalScaleElement3D = DepthScaleElement<VerticalScaleElement>;
using HorizontalScaleElement3D = DepthScaleElement<HorizontalScaleElement>;

extern template class DepthScaleElement<VerticalScaleElement>;
extern template class DepthScaleElement<HorizontalScaleElement>;

}  // namespace chart
