#pragma once
// The label of a pie slice placed at its middle (Center) or beside the pie (Auto and the other
// box locations), joined to its slice by a leader line.
#include <optional>

#include "paint/DrawStyle.h"
#include "render_model/PointLabelView.h"
#include "render_model/SliceAnchor.h"
#include "render_model/SliceLeaderLine.h"

namespace chart {

/// The pie point view writes the slice's anchor before it lays the label out again. A label layer
/// keeps the label inside its limits, may force its centre across (setX) and move it up or down
/// (moveY); the forced coordinates stay until cleared. The leader line is appended after the
/// label's own elements and drawn only beside the pie.
class SliceLeaderLabelView : public PointLabelView {
 public:
  SliceLeaderLabelView(IChartLabelArea* labelArea, ViewContext* context);

  /// Also the leader line and the marker and text draw nothing (or are shown again).
  void hide() override;
  void show() override;
  /// Nothing without a text; else the label's elements and then the leader line.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setGeometryTiming(const AnimationTiming& timing) override;
  void setStyleTiming(const AnimationTiming& timing) override;
  void setZValue(int32_t z) override;
  /// As a point label's, but measured for the room of the context's whole area: a leader label
  /// stands beside the pie rather than within limits of its own.
  void layoutAtAnchor(const RenderTransform& context,
                      const std::vector<ShapeElement*>& sorted) override;

  /// Center: half-way between the radii along the mid angle. Auto to EmptySpace: a coordinate a
  /// layer forced wins; otherwise beside the pie, 1.1 radii out on the slice's side, the centre
  /// three quarters of the label's height inside the limits (when there are any). Any other
  /// location (0, 0).
  core::Point position(const RenderTransform& context, const core::Size& size) override;
  /// The box of the measured size (limited to maxSize) at position.
  core::Rect labelRect(const RenderTransform& context) override;
  /// How far the prepared label reaches past each side of area; parts below one pixel count 0.
  core::Rect overhang(const RenderTransform& context, const core::Rect& area);
  double roomAbove(const RenderTransform& context) { return labelRect(context).top - limits().top; }
  double roomBelow(const RenderTransform& context) {
    return limits().bottom - labelRect(context).bottom;
  }
  /// Starts from the natural vertical position unless one is forced already; the delta is
  /// truncated toward zero to whole pixels.
  void moveY(const RenderTransform& context, double delta);
  bool isRightHalf() const { return m_anchor.isRightHalf(); }
  bool isLowerHalf() const { return m_anchor.isLowerHalf(); }
  /// Leader labels are measured without a limit.
  static core::Size maxSize() { return core::Size(1000000, 1000000); }

  void setAnchor(const SliceAnchor& anchor) { m_anchor = anchor; }
  const SliceAnchor& anchor() const { return m_anchor; }
  /// The style whose pen, darkened, the leader line takes.
  void setLeaderStyle(const DrawStyle& style);
  const DrawStyle& leaderStyle() const { return m_leaderStyle; }
  void setX(double x);
  void clearX();
  void clearY();
  std::optional<float> forcedX() const { return m_xOverride; }
  std::optional<float> forcedY() const { return m_yOverride; }
  /// The label area's location as stored, not resolved; Center without a label area.
  int32_t location() const;
  SliceLeaderLine& leader() { return m_leader; }
  const SliceLeaderLine& leader() const { return m_leader; }

 protected:
  /// EmptySpace labels only join the free-space set. Otherwise the label is placed at position
  /// and, when it reaches past a side of the limits, moved in by half the overflow and narrowed by
  /// all of it; the leader line follows.
  void layout(const RenderTransform& context) override;
  /// The text's rectangle in the box (limited to maxSize) centred at p, after the marker and a
  /// gap when there is a marker, inside the frame's border margins; the text is turned by angle
  /// within it, the rectangle itself is not turned about p. A box narrowed to its limits wraps
  /// the text in the narrower rectangle.
  TextGeometry textFrame(const RenderTransform& context, const core::Point& p, const Measure& sizes,
                         float angle) const override;

 private:
  SliceAnchor m_anchor;
  SliceLeaderLine m_leader;
  DrawStyle m_leaderStyle;
  std::optional<float> m_xOverride;
  std::optional<float> m_yOverride;
};

}  // namespace chart
