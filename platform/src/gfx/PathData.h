#pragma once
// The geometry of a path: figures of lines and cubic curves in float coordinates, plus the calls
// that built it (for logs and replay). Shapes of the drawing target are built here too, so that
// every target draws the same curves.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/grphcs/DrawOperations.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

enum class PathVerb : uint8_t { Move, Line, Cubic, Close };

class PathData {
 public:
  /// Largest nesting of addPath snapshots, so that formatting and replay stay shallow.
  static constexpr int32_t kMaxNesting = 16;
  static constexpr std::size_t kFirstFigureVerbs = 8;
  static constexpr std::size_t kFirstFigurePoints = 4;

  int32_t fillMode() const { return m_fillMode; }
  void setFillMode(int32_t mode) { m_fillMode = mode; }

  const std::vector<PathVerb>& verbs() const { return m_verbs; }
  /// One point per Move and Line, three per Cubic (two controls, then the end), none per Close.
  const std::vector<PointF>& points() const { return m_points; }
  bool isEmpty() const { return m_verbs.empty(); }
  std::size_t elementCount() const { return m_verbs.size(); }

  const std::vector<PathCall>& calls() const { return m_calls; }
  /// Records a call, built in place (a path of a dense line takes one per segment).
  template <class Call>
  void appendCall(Call&& call) {
    m_calls.emplace_back(std::forward<Call>(call));
  }
  int32_t nesting() const { return m_nesting; }
  void setNesting(int32_t nesting) { m_nesting = nesting; }

  /// Empties the path as a new one is, keeping its storage.
  void clear();
  /// Makes room for that many more verbs and points, so that a shape of known size is built
  /// without growing its arrays step by step.
  void reserve(std::size_t verbs, std::size_t points) {
    m_verbs.reserve(m_verbs.size() + verbs);
    m_points.reserve(m_points.size() + points);
  }
  /// Continues the open figure with a line to p when it stands elsewhere, or starts a figure at p.
  // Inline, as lineTo: a polyline takes both once per segment.
  void joinTo(const PointF& p) {
    if (m_figureOpen) {
      if (!(m_current == p)) lineTo(p);
      return;
    }
    if (m_verbs.empty()) {
      // Most paths are one small figure, a marker's or a box's: room for it at once, the room
      // such a figure ends with anyway, rather than growing a point at a time.
      m_verbs.reserve(kFirstFigureVerbs);
      m_points.reserve(kFirstFigurePoints);
    }
    m_verbs.push_back(PathVerb::Move);
    m_points.push_back(p);
    m_figureOpen = true;
    m_figureStart = p;
    m_current = p;
  }
  void lineTo(const PointF& p) {
    if (!m_figureOpen) {
      joinTo(p);
      return;
    }
    m_verbs.push_back(PathVerb::Line);
    m_points.push_back(p);
    m_current = p;
  }
  void cubicTo(const PointF& c1, const PointF& c2, const PointF& p);
  /// Closes the open figure; nothing when none is open.
  void closeFigure();
  /// Ends the open figure without closing it.
  void endFigure() { m_figureOpen = false; }
  /// The arc of the ellipse inscribed in (x, y, width, height), joined to the open figure.
  void arc(double x, double y, double width, double height, double startDegrees,
           double sweepDegrees);
  /// Appends the figures of other as figures of their own.
  void append(const PathData& other);
  void transform(const Matrix& m);

  /// The tight bounds of the curves; (0, 0, 0, 0) when empty.
  RectF bounds() const;
  /// Whether p lies inside under the fill rule.
  bool contains(const PointF& p) const;

 private:
  /// Calls visit(a, b) for every edge of the filled outline, curves cut into lines within
  /// tolerance pixels and every figure closed.
  template <class EdgeVisitor>
  void forEachEdge(float tolerance, EdgeVisitor&& visit) const;

  int32_t m_fillMode = kFillModeAlternate;
  std::vector<PathVerb> m_verbs;
  std::vector<PointF> m_points;
  std::vector<PathCall> m_calls;
  int32_t m_nesting = 0;
  bool m_figureOpen = false;
  PointF m_figureStart;
  PointF m_current;
};

/// Shapes of the drawing target as paths (device-independent user coordinates).
namespace shapes {
PathData rectangle(const core::Rect& rect);
/// Replaces path's contents with the rectangle's outline.
void rectangle(PathData& path, const core::Rect& rect);
PathData polygon(const std::vector<core::Point>& points, bool isClosed);
/// Replaces path's contents with the polygon (outlines built by the thousand keep their storage).
void polygon(PathData& path, const std::vector<core::Point>& points, bool isClosed);
PathData line(float x1, float y1, float x2, float y2);
/// Replaces path's contents with the line.
void line(PathData& path, float x1, float y1, float x2, float y2);
PathData ellipse(double x, double y, double width, double height);
/// Replaces path's contents with the ellipse.
void ellipse(PathData& path, double x, double y, double width, double height);
/// The points of the ellipse's outline as ellipse() makes them: a start, then two controls and an
/// end for each of its four cubics.
constexpr std::size_t kEllipsePoints = 13;
void ellipsePoints(double x, double y, double width, double height,
                   PointF (&points)[kEllipsePoints]);
PathData arc(double x, double y, double width, double height, double startDegrees,
             double sweepDegrees);
PathData pie(double x, double y, double width, double height, double startDegrees,
             double sweepDegrees);
}  // namespace shapes

}  // namespace grphcs
