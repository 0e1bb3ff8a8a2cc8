#pragma once
// The line, or the filled band, of one whole series of a line, step or area presentation.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsPath.h"
#include "render_model/GeometryShapeElement.h"

namespace chart {

/// The series line (the pixel of each point's value) and its base line (the pixel of each point's
/// base value, the lower edge of an area band); both hold one entry per series point.
struct SeriesPathGeometry {
  std::vector<PointF> base;
  std::vector<PointF> line;

  friend bool operator==(const SeriesPathGeometry&, const SeriesPathGeometry&) = default;
};

/// Equal point for point; empty when both lists are; a point that the start lacks moves from the
/// start's last point.
template <>
struct GeometryTraits<SeriesPathGeometry> {
  static bool same(const SeriesPathGeometry& a, const SeriesPathGeometry& b) { return a == b; }
  static bool isEmpty(const SeriesPathGeometry& g) { return g.base.empty() && g.line.empty(); }
  static void interpolate(const SeriesPathGeometry& from, const SeriesPathGeometry& to, double t,
                          SeriesPathGeometry& out);
};

/// How one point list becomes path segments.
struct SeriesCurve {
  enum Kind : int32_t { Straight = 0, Smooth = 1, Step = 2 };

  int32_t kind = Straight;
  /// The smoothing method of a smooth curve (0 to 3).
  int32_t method = 3;
  double smoothingX = 0.0;
  double smoothingY = 0.0;
};

/// Draws the line with the style's pen and the band between line and base with its brush; each
/// path is built only while its pen or brush is visible. Invisible points (the mask) split the
/// line into runs, joined by the connection mode: 1 separate runs (a lone point is a dot), 2 one
/// line across the gaps, 3 each run dropping to the base at the gap's edges. A point hits within
/// 5 pixels of the line through the visible points, whether or not a path was built.
class SeriesPathShape final : public GeometryShapeElement<SeriesPathGeometry> {
 public:
  enum ConnectionMode : int32_t { SeparateRuns = 1, JoinRuns = 2, DropToBase = 3 };

  SeriesPathShape() = default;

  /// A series of more points lets its paths go after each paint.
  static constexpr std::size_t kKeptPathPoints = 2048;

  /// Fills the area path, then strokes the line path; builds both afresh first when one that the
  /// style draws is missing, or both are (nothing without a target).
  void paint(const RenderTransform& context) override;
  void geometryChanged() override;
  bool hitTestShape(const PointF& point) const override;
  /// A segment between each pair of consecutive visible points of the line, as the point test
  /// takes them.
  void appendHitShapes(std::vector<HitShape>& out) const override;
  bool shapeIntersects(const grphcs::RectF& rect) const override {
    return geometryIntersects(geometry(), rect);
  }
  /// A segment between visible points has an end strictly inside the rectangle or crosses it.
  bool geometryIntersects(const SeriesPathGeometry& geometry,
                          const grphcs::RectF& rect) const override;

  /// Bit i set: point i is visible. An empty mask shows every point; points beyond it take its
  /// last bit.
  void setVisiblePoints(const std::vector<bool>& mask);
  bool isPointVisible(std::size_t i) const;
  /// Drops the paths when the mode changes.
  void setConnectionMode(int32_t mode);
  int32_t connectionMode() const { return m_connectionMode; }
  /// The curves take effect with the next change of geometry or mask (paths are kept).
  void setBaseCurve(int32_t kind, int32_t method, double smoothingX, double smoothingY);
  void setLineCurve(int32_t kind, int32_t method, double smoothingX, double smoothingY);
  const SeriesCurve& baseCurve() const { return m_baseCurve; }
  const SeriesCurve& lineCurve() const { return m_lineCurve; }

  /// Painting is clipped to rect (an empty rect clips nothing); kind and flags are kept with it
  /// for the owner.
  void setClip(int32_t kind, int32_t flags, const core::Rect& rect);
  const core::Rect& clipRect() const { return m_clipRect; }
  int32_t clipKind() const { return m_clipKind; }
  int32_t clipFlags() const { return m_clipFlags; }

  /// Answers for a straight line between two points whether what the owner paints over the
  /// series line hides its stroke wholly, antialiased edges, caps and joins included.
  using HiddenLines = std::function<bool(const PointF& from, const PointF& to)>;
  /// The lines of a straight series line that hidden answers true for are left out of the line
  /// path, its figure broken there: every pixel the change touches lies within the pen's reach of
  /// a line left out, so none that shows changes. The bounds still hold them. Empty: every line
  /// drawn. A change of geometry or of the visible points drops it.
  void setHiddenLines(HiddenLines hidden);

  /// Rebuilds both paths and takes the bounds from them.
  void updatePaths(grphcs::IGraphics* target);

 private:
  /// A half-open range of consecutive visible points.
  struct Run {
    std::size_t start;
    std::size_t end;
  };

  std::vector<Run> visibleRuns() const;
  void buildLinePath(grphcs::IGraphics* target);
  void buildAreaPath(grphcs::IGraphics* target);
  /// Calls visit(a, b) for each segment between consecutive visible points of geometry's line
  /// until it answers true; true then.
  template <class Visit>
  bool anyVisibleSegment(const SeriesPathGeometry& geometry, Visit visit) const;

  /// Drops the answers of the hidden lines kept from the last build of the line path.
  void forgetHiddenAnswers();

  /// What the markers hide of the line, held only while something hides lines: most series of a
  /// chart of many have nothing that does.
  struct HiddenLineState {
    HiddenLines lines;
    /// The answers for the lines of the last build, in order, once hasAnswers: a bit a line,
    /// where a dense series' path (tens of bytes a point) is let go after each paint.
    std::vector<bool> answers;
    bool hasAnswers = false;
    /// The box of the lines the line path leaves out.
    grphcs::RectF bounds;
  };
  std::unique_ptr<HiddenLineState> m_hidden;
  int32_t m_connectionMode = SeparateRuns;
  SeriesCurve m_baseCurve;
  SeriesCurve m_lineCurve;
  std::vector<bool> m_visiblePoints;
  com::ComPtr<grphcs::GraphicsPath> m_linePath;
  com::ComPtr<grphcs::GraphicsPath> m_areaPath;
  core::Rect m_clipRect = core::kEmptyRect;
  int32_t m_clipKind = 0;
  int32_t m_clipFlags = 0;
};

}  // namespace chart
