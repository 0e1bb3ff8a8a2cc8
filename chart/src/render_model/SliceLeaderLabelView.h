#pragma once
// The label of a pie slice placed at its middle (Center) or beside the pie (Auto and the other
// box locations).
#include <optional>

#include "render_model/PointLabelView.h"
#include "render_model/SliceAnchor.h"

namespace chart {

/// The pie point view writes the slice's anchor before it lays the label out again; a label layer
/// may force its centre across (setX) and the limits it stays inside. The leader line that joins
/// the box to its slice is not drawn yet.
class SliceLeaderLabelView : public PointLabelView {
 public:
  using PointLabelView::PointLabelView;

  /// Center: half-way between the radii along the mid angle. Auto to EmptySpace: beside the
  /// pie, 1.1 radii out, on the slice's side; an x a layer forced wins; the centre stays
  /// three quarters of the label's height inside the limits. Any other location (0, 0).
  core::Point position(const RenderTransform& context, const core::Size& size) override;

  void setAnchor(const SliceAnchor& anchor) { m_anchor = anchor; }
  const SliceAnchor& anchor() const { return m_anchor; }
  void setX(double x);
  void clearX();

 private:
  int32_t location() const;

  SliceAnchor m_anchor;
  std::optional<float> m_xOverride;
};

}  // namespace chart
