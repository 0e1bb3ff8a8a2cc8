#pragma once
// The point view of pie and donut series: one annular slice per point, exploded, grown and
// animated, and one label per point.
#include <memory>
#include <optional>
#include <vector>

#include "render_model/PointViewBase.h"
#include "render_model/SliceAnchor.h"
#include "render_model/SliceShape.h"
#include "render_model/SparsePointSlots.h"

namespace chart {

class AngularScaleElement;
class LabelViewBase;
class RadialScaleElement;
class SliceEdgeLabelView;

/// The series view's value scale is the angular scale (a point's start and end value give its
/// angles), its point scale the radial one (a point's ring position gives its radii), so
/// consecutive series views lie side by side around the circle and the points of one series view
/// in rings one inside the other. Slices take the point z order on 12000, labels 16000 (19000
/// while edited). Without a radial or angular scale the view stays not laid out; a point that
/// loses its value keeps its slice faded to the empty style and its label with an empty text.
class PiePointView : public PointViewBase {
 public:
  explicit PiePointView(SeriesView* owner);
  ~PiePointView() override;

  /// Lays out first when needed; the slices, then with withChildren the labels' elements (leader
  /// and edge labels), then the trend lines'.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  void layout(const RenderTransform& context) override;
  /// Not anchored; the anchor the empty rectangle at the point, the placement as it was.
  void anchor(const core::Point& point, HitTestResult& result, int32_t index) override;
  /// The base test; on a circular value scale the drag runs around it (mode 2) in its plot.
  bool valueEditTarget(int32_t index, const PointF& position, ValueEditTarget& out) override;
  int32_t baseZOrder() const override { return kSliceZ; }
  /// Also the edge labels and the label classes follow their points.
  void remapPoints(const std::vector<int32_t>& order) override;

  /// The last point's slice moves away from the centre: a pie slice by 17 % of the radius along
  /// its mid angle, a donut ring's radii by as much. A change lays the view out anew.
  void setExploded(bool exploded);
  bool isExploded() const { return m_exploded; }
  /// The point the presenter chose for exploding; kept for it, not read here.
  void setExplodedPoint(std::optional<int32_t> point);
  std::optional<int32_t> explodedPoint() const { return m_explodedPoint; }
  /// The end angle (start + sweep) of the point's slice; none without one.
  std::optional<float> sliceEndAngle(int32_t index) const;
  SliceShape* slice(int32_t index) const;
  /// The anchors by point of the last layout, held for the points that may take a label (every
  /// point up to 150, then one in as many as keep to 150, and the points being edited): a pie of
  /// a million points labels 150 of them. Empty for the others and for a point without a slice.
  const SparsePointSlots<SliceAnchor>& anchors() const { return m_anchors; }
  /// The edge labels by point (null where the point has a leader label or none); the leader
  /// labels are the base's label views.
  const SparsePointSlots<std::shared_ptr<SliceEdgeLabelView>>& edgeLabels() const {
    return m_edgeLabels;
  }
  /// 1 where the point's label is an edge label, 0 a leader label, 2 none made yet.
  const std::vector<uint8_t>& labelKinds() const { return m_labelKinds; }
  /// The lighting of the 3-D pie, which darkens its walls and faces; not read here.
  void setLight(bool light) { m_light = light; }
  bool hasLight() const { return m_light; }

  static constexpr int32_t kSliceZ = 12000;

 protected:
  std::shared_ptr<PointLabelView> makeLabel(int32_t index) override;
  /// Lays out the slice of every point with a ring, a value and a start value; false (nothing
  /// placed) when a scale lacks its circular element.
  virtual bool layoutSlices(const RenderTransform& context, const RadialScaleElement& radial,
                            const AngularScaleElement& angular);
  /// Lays out point i's slice at g (yScale 1): applySliceGeometry.
  virtual void setSliceGeometry(const RenderTransform& context, int32_t index,
                                const SliceGeometry& g);
  /// Moves the slice to g: a new slice first takes g with zero sweep at growStartAngle, so that it
  /// grows out of its neighbour's edge. Records the anchor.
  void applySliceGeometry(int32_t index, const SliceGeometry& g, bool* created);
  /// The point's slice, made when missing, bound, styled, visible and z-ordered.
  virtual SliceShape& sliceElement(int32_t index, bool& created);
  /// A point without a value: its slice fades to the empty style.
  virtual void hideSlice(int32_t index);
  /// The end angle of the same ring's slice in the nearest preceding pie series view of the value
  /// scale; the angle of 0 when there is none.
  float growStartAngle(int32_t index) const;
  void layoutLabels();

 private:
  /// 0 a leader label, 1 an edge label, 2 none, by the label location.
  int32_t labelKind(int32_t index) const;
  /// Of n points, every step-th may take a label: at most kMaxLabels of them.
  static int32_t labelStep(int32_t n);
  /// Whether point i of the last layout may take a label, and so keeps its anchor.
  bool mayTakeLabel(int32_t index) const;
  /// The point's label of the class the kind needs (an edge label for 1, else a leader label),
  /// made anew, in place of the other class, when the point has none of that class; an existing
  /// one takes the point's label settings again.
  LabelViewBase& sliceLabel(int32_t index, int32_t kind);

  bool m_light = true;
  std::vector<uint8_t> m_labelKinds;
  SparsePointSlots<std::shared_ptr<SliceEdgeLabelView>> m_edgeLabels;
  SparsePointSlots<SliceAnchor> m_anchors;
  bool m_exploded = false;
  std::optional<int32_t> m_explodedPoint;
};

}  // namespace chart
