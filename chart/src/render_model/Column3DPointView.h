#pragma once
// The point view of 3-D column and bar series: every column's front with a side and a top face
// that show its depth in an oblique projection.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "render_model/ColumnPointView.h"
#include "render_model/DepthFaceRun.h"
#include "render_model/PaintedRuns.h"
#include "render_model/PolygonShape.h"
#include "render_model/RunLengthTable.h"
#include "render_model/WholeLineCover.h"

namespace grphcs {
struct GraphicsPixelReader;
}  // namespace grphcs

namespace chart {

class PolygonRowSpans;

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
///
/// A view that animates nothing and has at least paintedFacesFrom points holds no faces: each
/// face would only follow its front, so the faces are drawn from the fronts when painted, by
/// runs of one z value (DepthFaceRun), in the order held faces would take; from
/// paintedColumnsFrom points such a view keeps records of its fronts as the column view does.
/// A view that animates holds a pair of faces per point, which animate on their own.
class Column3DPointView final : public ColumnPointView {
 public:
  explicit Column3DPointView(SeriesView* owner);
  ~Column3DPointView() override;

  /// The column view's elements, then, while the series is shown, each point's side and top face
  /// (or the runs that draw them).
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  /// Chooses whether the faces are held, then lays the columns out.
  void layout(const RenderTransform& context) override;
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
  /// The pair of point i; an empty pair outside the points and while the faces are not held.
  const FacePair& faces(int32_t index) const;
  /// Whether the last layout drew the faces from the fronts rather than holding them.
  bool paintsFaces() const { return m_faceRuns.isPainting(); }
  void setPaintedFacesFrom(int32_t points) { m_faceRuns.setFrom(points); }
  /// Gives part point i's side (or top) face as a held one would be, at z, from the front's
  /// geometry and style; a hidden front's face is hidden and plain as well.
  void placeFace(int32_t index, bool top, int32_t z, DepthFacePart& part) const;
  /// Paints the face placed in part, leaving out what the fronts, painted after it, hide wholly
  /// on the context's target: the face, or the rows below its head. The clip of a face cut so is
  /// held for the faces after it while they fit it, until endFaces. Called while painting, after
  /// the elements were collected.
  void paintFace(const RenderTransform& context, DepthFacePart& part) const;
  /// Gives back the clip the faces painted last held; due after the last face of a run.
  void endFaces() const;
  /// Whether point i's side (or top) face, painted next, is left out on the context's target:
  /// the fronts hide it, or the fronts and the faces painted after it. Otherwise
  /// tells paintFace what of the face those hide. Called while painting, before paintFace.
  bool leavesOut(const RenderTransform& context, int32_t index, bool top) const;
  /// Faces left out, and faces drawn only over their heads, so far.
  int64_t facesLeftOut() const { return m_facesLeftOut; }
  int64_t facesCut() const { return m_facesCut; }
  /// Of the faces left out, those that faces painted after them hide.
  int64_t facesBehindFaces() const { return m_facesBehindFaces; }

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
  /// From this many points a view that animates nothing draws its faces from the fronts.
  static constexpr int32_t kPaintedFacesFrom = 2048;

 protected:
  /// Held faces follow held fronts; faces drawn from the fronts let the fronts be drawn from
  /// their records too.
  bool mayPaintColumns() const override { return m_faceRuns.isPainting(); }
  void resizePoints(int32_t n) override;
  /// The base's restyling, then the faces' styles; a point beyond the list lays the view out anew.
  void refreshPoint(int32_t index) override;
  void layoutColumn(const RenderTransform& context, int32_t index, float across1, float across2,
                    float start, float end, bool endCut, bool startCut, bool bars) override;
  /// The column view's front, then the point's faces, made when missing and configured.
  ColumnShape& columnElement(int32_t index, bool& created) override;
  /// Resets the front and both faces without freeing them.
  void hidePoint(int32_t index) override;

 private:
  FacePair& ensureFaces(int32_t index);
  std::pair<float, float> scaledDepth(const RenderTransform& context) const;

  /// The z values of a point's side and top face, for faces drawn from the fronts.
  struct FaceOrder {
    int32_t side = 0;
    int32_t top = 0;
    bool operator==(const FaceOrder&) const = default;
  };
  /// Columns laid out one after another share their orders in long stretches: kept as runs.
  using FaceRuns =
      PaintedRuns<FaceOrder, DepthFaceRun, const Column3DPointView, RunLengthTable<FaceOrder>>;
  /// Places every point's faces in the runs of their z values.
  void buildFaceRuns(FaceRuns& runs) const;
  /// What the fronts cover, on a target that keeps pixels and draws untransformed.
  void buildFrontCover(grphcs::IGraphics* target) const;
  void forgetFrontCover() const { m_coverBuilt = false; }
  /// The pixels a face of these corners (x, y pairs) and style may touch; false for none known.
  static bool faceReach(std::span<const double> corners, const DrawStyle& style, core::Rect& reach);
  /// The corners of a face of the front rectangle r (x1, y1, x2, y2) under the depth vector.
  static std::array<float, 8> faceCorners(const ParamGeometry& r, bool top,
                                          std::pair<float, float> depth);
  /// The style of a face of a front of style frontStyle.
  DrawStyle faceStyle(const DrawStyle& frontStyle, bool top) const;
  /// On a pixel target, from the last face painted back: for bars which faces the fronts hide,
  /// and of each other face the columns from which the fronts and the faces painted after it
  /// hide it; for columns which faces the fronts and the faces painted after them hide.
  void buildFaceCover() const;
  /// For a column's face of these spans and reach, as buildFaceCover goes back through them:
  /// marked at at in m_behindFaces where mayLeaveOut and the fronts and later cover every pixel
  /// it may touch, its whole pixels added to later where it is shown; looked and found count
  /// the faces tried and those left out.
  void coverColumnFace(const PolygonRowSpans& spans, const core::Rect& reach,
                       const DrawStyle& style, bool mayLeaveOut, WholeLineCover& later,
                       std::size_t at, int64_t& looked, int64_t& found) const;
  /// Boxes of whole pixels outside of which the fronts hide a face.
  struct FaceClip {
    core::Rect boxes[2];
    std::size_t count = 0;
    bool operator==(const FaceClip& other) const;
    /// Whether one box holds every pixel of reach.
    bool holds(const core::Rect& reach) const;
  };
  /// The clip outside of which the fronts hide the face in part (of reach), under which Cairo
  /// draws the face's pixels inside as it draws them whole; false for none.
  bool faceClip(const DepthFacePart& part, const core::Rect& reach, FaceClip& clip) const;
  /// Draws the face in part (of reach) as its pieces above what upright fronts hide, or left and
  /// right of what level fronts hide in all its rows; false, having drawn nothing, where that
  /// cannot leave the pixels as they were.
  bool paintPieces(const RenderTransform& context, const DepthFacePart& part,
                   const core::Rect& reach, int32_t hiddenFrom) const;
  /// Paints the face in part whole, on a pixel target through its corners in Cairo's fixed point.
  void paintWhole(const RenderTransform& context, DepthFacePart& part) const;
  /// The image of a target the reader reads: from (0, 0) to its last readable column and row.
  static core::Rect imageOf(grphcs::GraphicsPixelReader& reader);
  /// Saves the target's state and narrows its clip to clip, held until endFaces; false, having
  /// changed nothing held, when the target refuses.
  bool holdClip(grphcs::IGraphics* target, const FaceClip& clip) const;

  std::pair<float, float> m_depthVector{0.0f, 0.0f};
  bool m_light = true;
  std::vector<FacePair> m_faces;
  float m_depth = 0.0f;
  /// The faces' orders and the runs that draw them from the fronts, made again after a change of
  /// the orders.
  FaceRuns m_faceRuns{kPaintedFacesFrom};
  /// The pixels the fronts hide wholly, made once a paint asks, and the lowest z of the fronts
  /// that hide them: only faces below it are painted before all of them.
  mutable WholeLineCover m_cover;
  mutable bool m_coverBuilt = false;
  /// The target's image while the cover is built; empty for none known.
  mutable core::Rect m_image;
  /// A piece of the face being painted.
  mutable DepthFacePart m_piece;
  mutable int32_t m_coverZ = 0;
  /// The clip held by paintFace for the faces after, on the target it was set on (null for none).
  mutable FaceClip m_heldClip;
  mutable grphcs::IGraphics* m_clipTarget = nullptr;
  mutable int64_t m_facesLeftOut = 0;
  mutable int64_t m_facesCut = 0;
  mutable int64_t m_facesBehindFaces = 0;
  /// Whether the last layout laid out bars, whose faces are wider than tall.
  bool m_bars = false;
  /// Per face (2 i for point i's side face, 2 i + 1 for its top face), as buildFaceCover found
  /// it: left out (kBehindFronts, kBehindFaces), or the column from which what is painted after
  /// it hides it (kShown for none); empty when none was looked at.
  mutable std::vector<int32_t> m_hiddenFrom;
  /// For columns, per face as m_hiddenFrom, whether the faces painted after it hide it; empty
  /// when none was looked at.
  mutable std::vector<bool> m_behindFaces;
  /// What leavesOut found for the face paintFace paints next.
  mutable int32_t m_nextHiddenFrom = kShown;
  static constexpr int32_t kShown = std::numeric_limits<int32_t>::max();
  static constexpr int32_t kBehindFronts = std::numeric_limits<int32_t>::min();
  static constexpr int32_t kBehindFaces = std::numeric_limits<int32_t>::min() + 1;
};

}  // namespace chart
