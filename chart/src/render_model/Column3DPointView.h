#pragma once
// The point view of 3-D column and bar series: every column's front with a side and a top face
// that show its depth in an oblique projection.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "render_model/ColumnPointView.h"
#include "render_model/PolygonShape.h"

namespace chart {

/// The two faces of one point; empty until the point's front is first made.
struct FacePair {
  std::shared_ptr<PolygonShape> sideFace;
  std::shared_ptr<PolygonShape> topFace;
};

/// The depth vector (depth, -depth) puts the back right of and above the front: the side face is
/// the front's edge toward dx pushed back, the top face its edge toward dy. Fronts take the point
/// z order on 6000, faces 5000 to 6000 by their place across the plot (those nearer the side the
/// depth points to later). With the chart's light on the side face is 25 % darker and the top
/// face 25 % lighter than the front. Depth and light are read at each invalidation.
class Column3DPointView final : public ColumnPointView {
 public:
  explicit Column3DPointView(SeriesView* owner) : ColumnPointView(owner) {}

  /// The column view's elements, then, while the series is shown, each point's side and top face.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  /// The base's invalidation, then the depth vector from the depth and the light from the chart.
  void invalidate() override;
  /// Faces follow their points; a new point (-1) has none until it is laid out.
  void remapPoints(const std::vector<int32_t>& order) override;
  int32_t baseZOrder() const override { return kFrontZ; }

  /// Pixels at scale 1; the presenter gives the chart's 3-D depth, or kDefaultDepth.
  void setDepth(double depth) { m_depth = static_cast<float>(depth); }
  float depth() const { return m_depth; }
  std::pair<float, float> depthVector() const { return m_depthVector; }
  bool light() const { return m_light; }
  DrawStyle sideFaceStyle(int32_t index) const;
  DrawStyle topFaceStyle(int32_t index) const;
  /// The pair of point i; an empty pair outside the points.
  const FacePair& faces(int32_t index) const;

  /// The faces of the front rectangle (x1, y1, x2, y2) for the context's line-width scale.
  PathGeometry sideFaceGeometry(const RenderTransform& context, const ParamGeometry& rect) const;
  PathGeometry topFaceGeometry(const RenderTransform& context, const ParamGeometry& rect) const;
  /// 0 for a face on the edge of the area toward which the depth points, 1000 on the far edge;
  /// 0 for an area without extent across the faces.
  int32_t faceZOrder(const RenderTransform& context, const PathGeometry& face,
                     bool horizontal) const;

  static constexpr int32_t kFrontZ = 6000;
  static constexpr int32_t kFaceZ = 5000;
  static constexpr int32_t kDefaultDepth = 10;

 protected:
  void resizePoints(int32_t n) override;
  /// The base's restyling, then the faces' styles; a point beyond the list lays the view out anew.
  void refreshPoint(int32_t index) override;
  void layoutColumn(const RenderTransform& context, int32_t index, float across1, float across2,
                    float start, float end, bool endCut, bool startCut, bool bars,
                    std::vector<core::Rect>& rectangles) override;
  /// The column view's front, then the point's faces, made when missing and configured.
  ColumnShape& columnElement(int32_t index, bool& created) override;
  /// Resets the front and both faces without freeing them.
  void hidePoint(int32_t index) override;

 private:
  FacePair& ensureFaces(int32_t index);
  std::pair<float, float> scaledDepth(const RenderTransform& context) const;

  std::pair<float, float> m_depthVector{0.0f, 0.0f};
  bool m_light = true;
  std::vector<FacePair> m_faces;
  float m_depth = 0.0f;
};

}  // namespace chart
