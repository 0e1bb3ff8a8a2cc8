#pragma once
// The pie slice label of the rim locations (Edge, EdgeInside, EdgeAuto).
#include "render_model/SliceLabelView.h"

namespace chart {

/// The band along the slice's outer edge that the text needs; an EmptySpace label only joins
/// the free-space set when laid out.
class SliceEdgeLabelView final : public SliceLabelView {
 public:
  using SliceLabelView::SliceLabelView;

  /// The size of the band's bounding rectangle for the text.
  core::Size measure(const RenderTransform& context);
  /// How far the prepared text band reaches past each side of area; parts below one pixel, and
  /// everything of a hidden label, count 0.
  core::Rect overhang(const RenderTransform& context, const core::Rect& area);
  /// The slice's arc on the ellipse one font height inside (mode 0) or outside (mode 1) the
  /// rim, about the origin; radii 0 for any other mode.
  BoxGeometry edgeGeometry(const RenderTransform& context, int32_t mode);
  bool isRightHalf() const { return anchor().isRightHalf(); }
  bool isLowerHalf() const { return anchor().isLowerHalf(); }

 protected:
  void layout(const RenderTransform& context) override;
};

}  // namespace chart
